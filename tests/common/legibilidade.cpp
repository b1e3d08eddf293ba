#include "tests/common/legibilidade.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>

namespace testing_fakes {
namespace {

QString Nome(const QWidget& w) {
    const QString nome = w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className())
                                                  : w.objectName();
    return nome;
}

QString Falha(const QWidget& form, const QWidget& w, const QString& texto, const QString& o_que) {
    return QStringLiteral("%1: %2 \"%3\" %4").arg(Nome(form), Nome(w), texto, o_que);
}

// The text as drawn: a mnemonic's "&" is not.
QString SemMnemonico(QString texto) {
    texto.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    texto.remove(u'&');
    texto.replace(u'\x01', u'&');
    return texto;
}

int LarguraDasLinhas(const QFontMetrics& medida, const QString& texto) {
    int largura = 0;
    for (const QString& linha : texto.split(u'\n'))
        largura = std::max(largura, medida.horizontalAdvance(linha));
    return largura;
}

// What a caption needs beside its text in its control, by the control's kind.
int MargemDoControle(const QAbstractButton& botao) {
    const QStyle& estilo = *botao.style();
    if (qobject_cast<const QCheckBox*>(&botao))
        return estilo.pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &botao) +
               estilo.pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &botao);
    if (qobject_cast<const QRadioButton*>(&botao))
        return estilo.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &botao) +
               estilo.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &botao);
    const int icone = botao.icon().isNull() ? 0 : botao.iconSize().width() + 4;
    return icone + estilo.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &botao) +
           2 * estilo.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &botao);
}

void LegendaDoRotulo(const QWidget& form, const QLabel& rotulo, QStringList& falhas) {
    if (rotulo.text().isEmpty() || Qt::mightBeRichText(rotulo.text())) return;
    if (rotulo.wordWrap()) {
        if (rotulo.heightForWidth(rotulo.width()) > rotulo.height())
            falhas.append(Falha(form, rotulo, rotulo.text(), QStringLiteral("is cut")));
        return;
    }
    const QString texto = rotulo.buddy() ? SemMnemonico(rotulo.text()) : rotulo.text();
    if (!texto.contains(QRegularExpression(QStringLiteral("\\w")))) return;  // marks, not words
    const QFontMetrics medida(rotulo.font());
    const QRect area = rotulo.contentsRect();
    const int linhas = int(texto.count(u'\n')) + 1;
    if (LarguraDasLinhas(medida, texto) > area.width() || linhas * medida.height() > area.height())
        falhas.append(Falha(form, rotulo, texto, QStringLiteral("is cut")));
}

void LegendaDoBotao(const QWidget& form, const QAbstractButton& botao, QStringList& falhas) {
    if (botao.text().isEmpty()) return;
    if (const auto* ferramenta = qobject_cast<const QToolButton*>(&botao);
        ferramenta && !botao.icon().isNull() &&
        ferramenta->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return;
    const QString texto = SemMnemonico(botao.text());
    const QFontMetrics medida(botao.font());
    if (LarguraDasLinhas(medida, texto) + MargemDoControle(botao) > botao.width() ||
        medida.height() > botao.height())
        falhas.append(Falha(form, botao, texto, QStringLiteral("is cut")));
}

void LegendaDoGrupo(const QWidget& form, const QGroupBox& grupo, QStringList& falhas) {
    const QString texto = SemMnemonico(grupo.title());
    if (texto.isEmpty()) return;
    const int margem = grupo.isCheckable() ? 24 : 8;
    if (QFontMetrics(grupo.font()).horizontalAdvance(texto) + margem > grupo.width())
        falhas.append(Falha(form, grupo, texto, QStringLiteral("is cut")));
}

void LegendasDoCabecalho(const QWidget& form, const QHeaderView& cabecalho, QStringList& falhas) {
    if (cabecalho.orientation() != Qt::Horizontal || !cabecalho.model()) return;
    const QFontMetrics medida(cabecalho.font());
    const int margem =
        2 * cabecalho.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &cabecalho);
    for (int i = 0; i < cabecalho.count(); ++i) {
        if (cabecalho.isSectionHidden(i)) continue;
        const QString texto =
            cabecalho.model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        if (!texto.isEmpty() && medida.horizontalAdvance(texto) + margem > cabecalho.sectionSize(i))
            falhas.append(Falha(form, cabecalho, texto, QStringLiteral("is cut")));
    }
}

// A grid's first column holds captions; one too long for its column must
// be shown whole some other way, as the cell's tooltip.
void LegendasDaGrade(const QWidget& form, const QTableWidget& grade, QStringList& falhas) {
    if (grade.horizontalHeader()->isHidden()) return;  // a grid of cells, not of rows
    const int margem =
        2 * (grade.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grade) + 1);
    for (int linha = 0; linha < grade.rowCount(); ++linha) {
        const QTableWidgetItem* item = grade.item(linha, 0);
        if (!item || item->text().isEmpty() || item->toolTip().contains(item->text())) continue;
        const QFontMetrics medida(item->font());
        if (medida.horizontalAdvance(item->text()) + margem > grade.columnWidth(0))
            falhas.append(Falha(form, grade, item->text(), QStringLiteral("is cut")));
    }
}

bool TomaCliques(const QWidget& w) {
    if (qobject_cast<const QLineEdit*>(&w) && qobject_cast<const QAbstractSpinBox*>(w.parent()))
        return false;  // the spin box's own field: the box is checked
    if (qobject_cast<const QLineEdit*>(&w) && qobject_cast<const QComboBox*>(w.parent()))
        return false;
    return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
           qobject_cast<const QComboBox*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
           qobject_cast<const QAbstractSlider*>(&w) || qobject_cast<const QAbstractItemView*>(&w) ||
           qobject_cast<const QTabBar*>(&w) || qobject_cast<const QTextEdit*>(&w) ||
           qobject_cast<const QPlainTextEdit*>(&w);
}

// The centre and points in from each edge must reach the control itself:
// another widget there, or the parent's edge, takes the click.
void Alcance(QWidget& form, QWidget& w, QStringList& falhas) {
    const QRect r = w.rect();
    const int dx = std::min(3, r.width() / 4), dy = std::min(3, r.height() / 4);
    const QPoint c = r.center();
    for (const QPoint p : {c, QPoint(r.left() + dx, c.y()), QPoint(r.right() - dx, c.y()),
                           QPoint(c.x(), r.top() + dy), QPoint(c.x(), r.bottom() - dy)}) {
        const QPoint noForm = w.mapTo(&form, p);
        QWidget* achado = form.rect().contains(noForm) ? form.childAt(noForm) : nullptr;
        if (achado == &w || (achado && w.isAncestorOf(achado))) continue;
        const QString por = achado ? Nome(*achado) : QStringLiteral("the form's edge");
        const auto* botao = qobject_cast<const QAbstractButton*>(&w);
        falhas.append(Falha(form, w, botao ? SemMnemonico(botao->text()) : QString(),
                            QStringLiteral("is covered by %1").arg(por)));
        return;
    }
}

void VerificarVisiveis(QWidget& form, const QWidget& raiz, QStringList& falhas) {
    for (QWidget* w : raiz.findChildren<QWidget*>()) {
        // Windows of their own (the grid beside the main window) are walked
        // as forms of their own.
        if (!w->isVisibleTo(&form) || w->window() != form.window()) continue;
        if (auto* rotulo = qobject_cast<QLabel*>(w)) LegendaDoRotulo(form, *rotulo, falhas);
        if (auto* botao = qobject_cast<QAbstractButton*>(w)) LegendaDoBotao(form, *botao, falhas);
        if (auto* grupo = qobject_cast<QGroupBox*>(w)) LegendaDoGrupo(form, *grupo, falhas);
        if (auto* cabecalho = qobject_cast<QHeaderView*>(w))
            LegendasDoCabecalho(form, *cabecalho, falhas);
        if (auto* grade = qobject_cast<QTableWidget*>(w)) LegendasDaGrade(form, *grade, falhas);
        if (TomaCliques(*w) && w->width() > 0 && w->height() > 0) Alcance(form, *w, falhas);
    }
}

}  // namespace

QStringList FalhasDeLegibilidade(QWidget& form) {
    QStringList falhas;
    VerificarVisiveis(form, form, falhas);
    // Each page of a tab set is walked in turn, then the first one comes back.
    for (QTabWidget* abas : form.findChildren<QTabWidget*>()) {
        if (!abas->isVisibleTo(&form)) continue;
        const int atual = abas->currentIndex();
        for (int i = 0; i < abas->count(); ++i) {
            if (i == atual || !abas->isTabEnabled(i)) continue;
            abas->setCurrentIndex(i);
            VerificarVisiveis(form, *abas->widget(i), falhas);
        }
        abas->setCurrentIndex(atual);
    }
    falhas.removeDuplicates();
    return falhas;
}

}  // namespace testing_fakes

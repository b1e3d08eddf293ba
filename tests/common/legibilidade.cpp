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
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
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

// A label draws its text inside its frame, its margin and, beside a frame,
// an indent of half an "x" on the side it is aligned to.
QRect AreaUtilDoRotulo(const QLabel& rotulo) {
    const int m = rotulo.margin();
    QRect area = rotulo.contentsRect().adjusted(m, m, -m, -m);
    const int recuo =
        rotulo.indent() >= 0
            ? rotulo.indent()
            : (rotulo.frameWidth() > 0 ? QFontMetrics(rotulo.font()).horizontalAdvance(u'x') / 2
                                       : 0);
    const Qt::Alignment lado =
        QStyle::visualAlignment(rotulo.layoutDirection(), rotulo.alignment());
    if (lado & Qt::AlignLeft) area.setLeft(area.left() + recuo);
    if (lado & Qt::AlignRight) area.setRight(area.right() - recuo);
    return area;
}

// Marks (a ruler's ticks, a separator line), not words to read.
bool SoMarcas(const QString& texto) {
    return !texto.contains(QRegularExpression(QStringLiteral("\\w")));
}

void LegendaDoRotulo(const QWidget& form, const QLabel& rotulo, QStringList& falhas) {
    if (rotulo.text().isEmpty() || Qt::mightBeRichText(rotulo.text())) return;
    if (rotulo.wordWrap()) {
        if (rotulo.heightForWidth(rotulo.width()) > rotulo.height())
            falhas.append(Falha(form, rotulo, rotulo.text(), QStringLiteral("is cut")));
        return;
    }
    const QString texto = rotulo.buddy() ? SemMnemonico(rotulo.text()) : rotulo.text();
    if (SoMarcas(texto)) return;
    const QFontMetrics medida(rotulo.font());
    const QRect area = AreaUtilDoRotulo(rotulo);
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

// A list to choose from shows the chosen entry in its field: every entry
// must fit there, or, where a list holds entries too long for any field,
// its dropped list must widen to them and the field's hint name the chosen
// one. A field the author types into scrolls like an edit.
void ItensDaLista(const QWidget& form, const QComboBox& lista, QStringList& falhas) {
    if (lista.isEditable()) return;
    QStyleOptionComboBox opcao;
    opcao.initFrom(&lista);
    opcao.frame = lista.hasFrame();
    opcao.subControls = QStyle::SC_All;
    if (lista.style()->styleHint(QStyle::SH_ComboBox_Popup, &opcao, &lista) &&
        !lista.currentText().isEmpty() && lista.toolTip().contains(lista.currentText()))
        return;
    const int campo =
        lista.style()
            ->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, &lista)
            .width();
    const QFontMetrics medida(lista.font());
    for (int i = 0; i < lista.count(); ++i) {
        const int icone = lista.itemIcon(i).isNull() ? 0 : lista.iconSize().width() + 4;
        if (medida.horizontalAdvance(lista.itemText(i)) + icone > campo)
            falhas.append(Falha(form, lista, lista.itemText(i), QStringLiteral("is cut")));
    }
}

// Where a control draws its caption, in its own coordinates; empty for
// one that draws none.
QRect AreaDoTextoDoRotulo(const QLabel& rotulo) {
    if (rotulo.text().isEmpty() || Qt::mightBeRichText(rotulo.text())) return {};
    const QFontMetrics medida(rotulo.font());
    const QString texto = rotulo.buddy() ? SemMnemonico(rotulo.text()) : rotulo.text();
    const QRect area = AreaUtilDoRotulo(rotulo);
    const QSize tamanho = rotulo.wordWrap()
                              ? QSize(area.width(), rotulo.heightForWidth(rotulo.width()))
                              : QSize(LarguraDasLinhas(medida, texto),
                                      (int(texto.count(u'\n')) + 1) * medida.height());
    return QStyle::alignedRect(rotulo.layoutDirection(), rotulo.alignment(), tamanho, area) & area;
}

QRect AreaDoTextoDoBotao(const QAbstractButton& botao) {
    const QString texto = SemMnemonico(botao.text());
    if (texto.isEmpty() || qobject_cast<const QToolButton*>(&botao)) return {};
    const QSize tamanho(QFontMetrics(botao.font()).horizontalAdvance(texto),
                        QFontMetrics(botao.font()).height());
    const bool marca = qobject_cast<const QCheckBox*>(&botao);
    const bool radio = qobject_cast<const QRadioButton*>(&botao);
    if (!marca && !radio)
        return QStyle::alignedRect(botao.layoutDirection(), Qt::AlignCenter, tamanho,
                                   botao.rect()) &
               botao.rect();
    QStyleOptionButton opcao;
    opcao.initFrom(&botao);
    opcao.text = texto;
    const QRect conteudo = botao.style()->subElementRect(
        marca ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opcao, &botao);
    return QStyle::alignedRect(botao.layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, tamanho,
                               conteudo) &
           botao.rect();
}

QRect AreaDoTextoDoGrupo(const QGroupBox& grupo) {
    if (grupo.title().isEmpty()) return {};
    QStyleOptionGroupBox opcao;
    opcao.initFrom(&grupo);
    opcao.text = grupo.title();
    opcao.lineWidth = 1;
    opcao.textAlignment = grupo.alignment();
    opcao.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (grupo.isCheckable()) opcao.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (grupo.isFlat()) opcao.features |= QStyleOptionFrame::Flat;
    return grupo.style()->subControlRect(QStyle::CC_GroupBox, &opcao, QStyle::SC_GroupBoxLabel,
                                         &grupo) &
           grupo.rect();
}

QRect AreaDoTexto(const QWidget& w) {
    if (const auto* rotulo = qobject_cast<const QLabel*>(&w)) return AreaDoTextoDoRotulo(*rotulo);
    if (const auto* botao = qobject_cast<const QAbstractButton*>(&w))
        return AreaDoTextoDoBotao(*botao);
    if (const auto* grupo = qobject_cast<const QGroupBox*>(&w)) return AreaDoTextoDoGrupo(*grupo);
    return {};
}

QString Legenda(const QWidget& w) {
    if (const auto* rotulo = qobject_cast<const QLabel*>(&w)) return rotulo->text();
    if (const auto* botao = qobject_cast<const QAbstractButton*>(&w))
        return SemMnemonico(botao->text());
    if (const auto* grupo = qobject_cast<const QGroupBox*>(&w)) return SemMnemonico(grupo->title());
    return {};
}

// What is on top at a point of the form: the form's edge outside it.
QString QuemEstaEm(QWidget& form, QPoint noForm, const QWidget& dono) {
    QWidget* achado = form.rect().contains(noForm) ? form.childAt(noForm) : nullptr;
    if (achado == &dono) return {};
    return achado ? Nome(*achado) : QStringLiteral("the form's edge");
}

// A caption must be read where it is drawn: every point of its text shows
// its own control, not a widget laid over it nor the space past its
// parent's edge.
void TextoDescoberto(QWidget& form, const QWidget& w, QStringList& falhas) {
    const QRect texto = AreaDoTexto(w).adjusted(1, 1, -1, -1);
    if (texto.isEmpty() || SoMarcas(Legenda(w))) return;
    constexpr int PassoPx = 2;
    for (int y = texto.top(); y <= texto.bottom(); y += PassoPx)
        for (int x = texto.left(); x <= texto.right(); x += PassoPx) {
            const QString por = QuemEstaEm(form, w.mapTo(&form, QPoint(x, y)), w);
            if (por.isEmpty()) continue;
            falhas.append(Falha(form, w, Legenda(w), QStringLiteral("is covered by %1").arg(por)));
            return;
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
        if (auto* lista = qobject_cast<QComboBox*>(w)) ItensDaLista(form, *lista, falhas);
        TextoDescoberto(form, *w, falhas);
        if (TomaCliques(*w) && w->width() > 0 && w->height() > 0) Alcance(form, *w, falhas);
    }
}

// A tab set's page is shown through its tab, as the author would, so that
// the form hears of it; a page of a disabled tab is not reached.
bool MostrarPagina(QStackedWidget& paginas, int i) {
    auto* abas = qobject_cast<QTabWidget*>(paginas.parentWidget());
    if (!abas) {
        paginas.setCurrentIndex(i);
        return true;
    }
    if (!abas->isTabEnabled(i)) return false;
    abas->setCurrentIndex(i);
    return true;
}

}  // namespace

QStringList FalhasDeLegibilidade(QWidget& form) {
    QStringList falhas;
    VerificarVisiveis(form, form, falhas);
    // Each page of a page set (a tab set's or one a list chooses) is walked
    // in turn, then the first one comes back.
    for (QStackedWidget* paginas : form.findChildren<QStackedWidget*>()) {
        if (!paginas->isVisibleTo(&form)) continue;
        const int atual = paginas->currentIndex();
        for (int i = 0; i < paginas->count(); ++i) {
            if (i == atual || !MostrarPagina(*paginas, i)) continue;
            VerificarVisiveis(form, *paginas->widget(i), falhas);
        }
        MostrarPagina(*paginas, atual);
    }
    falhas.removeDuplicates();
    return falhas;
}

}  // namespace testing_fakes

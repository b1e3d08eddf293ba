#include "core/kinds/mObjcontroles.h"

#include "core/mObjstore.h"

#include <QAbstractScrollArea>
#include <QCollator>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

const QString QuebraDeLinha = QStringLiteral("\r\n");

// Qt's collation is ICU's, which carries its own tables for Spanish, so
// the order holds under any LANG, the C locale included.
bool VemAntes(const QString& a, const QString& b) {
    static const QCollator ordem = [] {
        QCollator espanhol{QLocale(QLocale::Spanish)};
        espanhol.setCaseSensitivity(Qt::CaseInsensitive);
        return espanhol;
    }();
    return ordem.compare(a, b) < 0;
}

// The list box sorts and places its items through their comparison.
class TItemDaLista : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem& outro) const override {
        return VemAntes(text(), outro.text());
    }
};

QStringList LinhasDoTexto(const QString& texto) {
    QString normalizado = texto;
    normalizado.replace(QuebraDeLinha, QStringLiteral("\n"));
    return normalizado.split(QLatin1Char('\n'));
}

}  // namespace

void TControlesDoTipo::Adicionar(QWidget* controle, const QString& objeto,
                                 const QString& campoVisivel) {
    Controles.append(controle);
    Objetos.append(objeto);
    Visibilidades += campoVisivel;
}

void TControlesDoTipo::RelerVisibilidades(
    const std::function<QString(const QString& objeto)>& campoVisivel) {
    Visibilidades.clear();
    for (const QString& objeto : Objetos)
        Visibilidades += QLatin1Char(campoVisivel(objeto) == QLatin1String("1") ? '1' : '0');
}

void TControlesDoTipo::Exibir(const QString& entradaDaPagina) {
    if (!entradaDaPagina.contains(Palavra, Qt::CaseInsensitive)) return;
    for (int i = 0; i < Controles.size(); ++i) {
        if (!Controles[i]) continue;
        Controles[i]->setVisible(i < Visibilidades.size() && Visibilidades[i] == QLatin1Char('1'));
    }
}

void TControlesDoTipo::Excluir() {
    for (int i = int(Controles.size()) - 1; i >= 0; --i) delete Controles[i].data();
    Controles.clear();
    Objetos.clear();
    Visibilidades.clear();
}

QWidget* TControlesDoTipo::Controle(const QString& nome) const {
    for (const QPointer<QWidget>& controle : Controles)
        if (controle && controle->objectName().compare(nome, Qt::CaseInsensitive) == 0)
            return controle;
    return nullptr;
}

void TControlesDaPagina::Excluir() {
    for (TControlesDoTipo* tipo : {&Memo, &Rtf, &Edit, &List, &Gif, &Flash, &Pan, &Viewer})
        tipo->Excluir();
}

void TControlesDaPagina::Exibir(const QString& entradaDaPagina) {
    for (TControlesDoTipo* tipo : {&Memo, &Rtf, &Edit, &List, &Gif}) tipo->Exibir(entradaDaPagina);
}

void TControlesDaPagina::RelerVisibilidades(
    const std::function<QString(const QString& objeto)>& campoVisivel) {
    for (TControlesDoTipo* tipo : {&Memo, &Rtf, &Edit, &List, &Gif})
        tipo->RelerVisibilidades(campoVisivel);
}

QString TControlesDaPagina::TextoDoControle(const QString& nome) const {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(Memo.Controle(nome))) {
        return memo->toPlainText().replace(QLatin1Char('\n'), QuebraDeLinha);
    }
    if (auto* edit = qobject_cast<QLineEdit*>(Edit.Controle(nome))) return edit->text();
    if (auto* lista = qobject_cast<QListWidget*>(List.Controle(nome))) {
        QStringList itens;
        for (int i = 0; i < lista->count(); ++i) itens.append(lista->item(i)->text());
        return itens.join(QuebraDeLinha);
    }
    return {};
}

void TControlesDaPagina::DefinirTextoDoControle(const QString& nome, const QString& texto) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(Memo.Controle(nome))) {
        memo->setPlainText(LinhasDoTexto(texto).join(QLatin1Char('\n')));
    } else if (auto* edit = qobject_cast<QLineEdit*>(Edit.Controle(nome))) {
        edit->setText(texto);
    } else if (auto* lista = qobject_cast<QListWidget*>(List.Controle(nome))) {
        DefinirItensDaLista(*lista, texto.isEmpty() ? QStringList() : LinhasDoTexto(texto));
    }
}

QRect LimitesDoObjeto(const TCamposDoObjeto& campos) {
    return QRect(AjustarEsquerdaNaTela(campos.Inteiro(1)), AjustarTopoNaTela(campos.Inteiro(2)),
                 campos.Inteiro(3), campos.Inteiro(4));
}

void PrepararControle(QWidget& controle, const QString& nome) {
    controle.setObjectName(nome);
    controle.setGeometry(QRect());
    controle.hide();
}

void ColorirControle(QWidget& controle, const QColor& fundo, const QColor* texto) {
    QPalette paleta = controle.palette();
    paleta.setColor(QPalette::Base, fundo);
    paleta.setColor(QPalette::Window, fundo);
    if (texto) {
        paleta.setColor(QPalette::Text, *texto);
        paleta.setColor(QPalette::WindowText, *texto);
    }
    controle.setPalette(paleta);
    controle.setAutoFillBackground(true);
}

void DefinirBarrasDeEnrolado(QAbstractScrollArea& area, int barras) {
    const auto politica = [barras](int bit) {
        return barras & bit ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    };
    area.setHorizontalScrollBarPolicy(politica(1));
    area.setVerticalScrollBarPolicy(politica(2));
}

void DefinirContorno(QFrame& quadro, bool contorno) {
    quadro.setFrameStyle(contorno ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

void OrdenarLista(QListWidget& lista, bool ordenar) {
    lista.setSortingEnabled(ordenar);
    if (ordenar) lista.sortItems();
}

void DefinirItensDaLista(QListWidget& lista, const QStringList& itens) {
    // Sorted once when all are in, not placed one by one.
    const bool ordenada = lista.isSortingEnabled();
    lista.setSortingEnabled(false);
    lista.clear();
    for (const QString& item : itens) lista.addItem(new TItemDaLista(item));
    OrdenarLista(lista, ordenada);
}

void InserirItemNaLista(QListWidget& lista, int linha, const QString& item) {
    lista.insertItem(linha, new TItemDaLista(item));
}

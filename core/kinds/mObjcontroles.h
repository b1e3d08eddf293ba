#pragma once
// The controls of a page: the memo, rtf, edit, list and gif objects become
// real controls on the presentation window, created hidden while the page
// is composed and shown after the transition. Each kind keeps its own list
// of the controls it made for the current page, so only those are found,
// never a widget that lives inside another control.

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <utility>

class TCamposDoObjeto;
class QFrame;
class QListWidget;

// The controls of one kind on the current page, in creation order, with
// their visibility string: one "0" or "1" per control, as its object's
// Visible field held it.
struct TControlesDoTipo {
    explicit TControlesDoTipo(QString palavra) : Palavra(std::move(palavra)) {}
    QString Palavra;  // the kind word looked for in the page's entry
    QString Visibilidades;
    QList<QPointer<QWidget>> Controles;
    QStringList Objetos;  // the object of each control

    void Adicionar(QWidget* controle, const QString& objeto, const QString& campoVisivel);
    // When the page's entry names the kind, each control takes the next
    // character of the string as its visibility; one beyond its end stays
    // hidden.
    void Exibir(const QString& entradaDaPagina);
    // The string made again from each object's Visible field as it is now
    // ("1" shown, anything else hidden), which a script may have changed.
    void RelerVisibilidades(const std::function<QString(const QString& objeto)>& campoVisivel);
    // Frees the controls, from the last to the first, and empties the string.
    void Excluir();
    QWidget* Controle(const QString& nome) const;
};

// The page's controls by kind.
struct TControlesDaPagina {
    TControlesDoTipo Memo{QStringLiteral("memo")};
    TControlesDoTipo Rtf{QStringLiteral("rtf")};
    TControlesDoTipo Edit{QStringLiteral("edit")};
    TControlesDoTipo List{QStringLiteral("list")};
    TControlesDoTipo Gif{QStringLiteral("gif")};
    // Made from the queues after the transition, visible as made.
    TControlesDoTipo Flash{QStringLiteral("flash")};
    TControlesDoTipo Pan{QStringLiteral("pan")};
    TControlesDoTipo Viewer{QStringLiteral("viewer")};

    void Excluir();
    // The memo, rtf, edit, list and gif controls take their visibility.
    void Exibir(const QString& entradaDaPagina);
    void RelerVisibilidades(const std::function<QString(const QString& objeto)>& campoVisivel);
    // The typed text of a memo, edit or list object's control (memo lines
    // and list items joined by CR LF), and putting one back.
    QString TextoDoControle(const QString& nome) const;
    void DefinirTextoDoControle(const QString& nome, const QString& texto);
};

// The bounds of fields 1 to 4 of CamposDoObjetoAtual, the position through
// the full-screen adjustment.
QRect LimitesDoObjeto(const TCamposDoObjeto& campos);
// A new control of the window: named after its object, with zero bounds,
// hidden.
void PrepararControle(QWidget& controle, const QString& nome);
// Background colour of a control, and its text colour where it has one.
void ColorirControle(QWidget& controle, const QColor& fundo, const QColor* texto = nullptr);
// 0 none, 1 horizontal, 2 vertical, 3 both.
void DefinirBarrasDeEnrolado(class QAbstractScrollArea& area, int barras);
void DefinirContorno(QFrame& quadro, bool contorno);

// The items of a page's list. A sorted list (its Ordenar field) keeps them
// in the order a Spanish reader looks for them in, letter case and accents
// aside and ñ after n, whatever adds them, and whatever the machine's
// locale.
void OrdenarLista(QListWidget& lista, bool ordenar);
// Replaces the items.
void DefinirItensDaLista(QListWidget& lista, const QStringList& itens);
// Before the item of the row (count() appends), or in its place in a
// sorted list.
void InserirItemNaLista(QListWidget& lista, int linha, const QString& item);

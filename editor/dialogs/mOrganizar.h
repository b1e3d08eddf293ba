#pragma once
// The page organiser: every page of the project as a small picture with
// its number, put in a new order with the move buttons or by dragging in
// the list. The order is applied on OK as one undoable change
// (editor/mOperacoesDePaginas.h).

#include "editor/mEstado.h"

#include <QDialog>
#include <QList>

class QListWidget;
class QPushButton;

namespace editor {

class TfrmOrganizar : public QDialog {
public:
    explicit TfrmOrganizar(QWidget* parent = nullptr);

    QListWidget* lstPaginas;
    QPushButton* btnSubir;
    QPushButton* btnBajar;
    QPushButton* bbtOk;
    QPushButton* bbtCancel;

    // The present page numbers in the order the list shows them.
    QList<int> NovaOrdem() const;
    // Moves the chosen page one place up (-1) or down (1).
    void MoverPagina(int passo);

private:
    void PreencherLista();
    void AtualizarBotoes();
};

// Shows the organiser; true when the pages were put in a new order (the
// caller then shows the current page again).
bool ExibirOrganizadorDePaginas(TEstadoDoEditor& estado);

}  // namespace editor

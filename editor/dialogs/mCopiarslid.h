#pragma once
// The small dialog of the page commands: which page or range of pages the
// selected objects or the current page are copied onto, which pages are
// deleted, or which pages are sent to another project file. It carries
// the operation out on OK (editor/mOperacoesDePaginas.h).

#include "editor/mEstado.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace editor {

enum TModoDaCopia : int {
    CopiarObjetos = 0,
    CopiarPagina = 1,
    BorrarPaginas = 2,
    EnviarPaginas = 3
};

class TfrmCopiarSlid : public QDialog {
public:
    // A mode above EnviarPaginas sends pages too.
    TfrmCopiarSlid(TEstadoDoEditor& estado, int modo, QWidget* parent = nullptr);

    QLabel* lblMensagem;
    QRadioButton* rbtInicio;
    QLineEdit* edtInicio;
    QRadioButton* rbtFinal;
    QLineEdit* edtFinal;
    QCheckBox* chkCompartilhar;
    QProgressBar* PBar1;
    QPushButton* bbtOk;
    QPushButton* bbtCancel;
    // "slide" once an operation was carried out.
    QString Resultado;

    void FormShow();
    void RadioButtonClick(QRadioButton* botao);
    void bbtOkClick();

protected:
    void showEvent(QShowEvent* evento) override;
    void reject() override;

private:
    // The page typed into the edit, 1-based, when it lies in 1..page count;
    // otherwise the edit is selected and focused.
    bool LerPagina(QLineEdit* edit, int& pagina);
    QString Executar(int primeira, int ultima);
    QString EnviarSlidesParaOutroProjeto(int primeira, int ultima);

    TEstadoDoEditor& estado_;
    int modo_;
};

// Shows the dialog in the mode; "slide" when the pages or the page must be
// redrawn, "" when nothing was done.
QString ExibirCopiaDePaginas(TEstadoDoEditor& estado, int modo);

}  // namespace editor

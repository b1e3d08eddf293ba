#pragma once
// The plain-text editor of the editor program: the text of a texto, label
// or list object (its field 0), or the text file of a memo object (in the
// data folder, field 0 naming it), with the font, size, style, alignment
// and colours these kinds keep in their fields. It works on one state
// record filled from the object before the window opens; saving writes the
// text (or the memo's file) and the state into the object under one undo
// snapshot for the whole session.

#include "core/mObjstore.h"
#include "editor/mEstado.h"

#include <QDialog>
#include <QString>
#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QToolBar;
class QToolButton;

namespace editor {

// The file a memo names while it has none of its own yet.
inline constexpr char ArquivoDoMemoNovo[] = "nuevo_memo.txt";
// Texts of texto, label and list objects are at most this long.
inline constexpr int TamanhoMaximoDoTextoEditado = 800;

struct TMemoEditorDefs {
    QString NomeDoObjeto;  // its kind word decides the behaviour
    // As typed; the size rule applies when it is shown and when it is saved.
    int TamanhoDaFonte = 10;
    int EstiloDaFonte = 0;  // font styles vocabulary
    int Alinhamento = 0;    // 0 left, 1 right, 2 centre
    QString NomeDaFonte;
    QString CorDaFonte;
    QString CorDeFundo;          // of the memo area
    QString TextoOuArquivo;      // the text, or the memo's file path
    bool QuebraDeLinha = false;  // memo objects only
    bool MemoNovo = false;       // created just now, no file yet
};
extern TMemoEditorDefs DefsDoEditorDeTexto;

// The size rule: 4 to 250 are kept, anything else becomes 10.
int TamanhoDeFonteValido(int tamanho);
// A typed size as a whole number; 10 when the text is not one.
int TamanhoDigitado(const QString& texto);

// The state for a new object of the named kind.
void DefinirAtributosTextoPadrao(const QString& nome);
// The state from the current page's object; false when there is none.
bool ObterAtributosTexto(const QString& nome);
// The fields with the state written into them by the kind's table (the
// size rule applied, "|" made "!" in the texts of texto, label and list).
TCamposDoObjeto SalvarAtributosTexto(TCamposDoObjeto campos);

class TfrmMemoEdt : public QDialog {
public:
    explicit TfrmMemoEdt(TEstadoDoEditor& estado, QWidget* parent = nullptr);

    QToolBar* ToolBar1;
    QLabel* panMemoPos;
    QToolButton* tbtSalvar;
    QToolButton* tbtSair;
    QToolButton* tbtDesfazer;
    QToolButton* tbtRecortar;
    QToolButton* tbtCopiar;
    QToolButton* tbtColar;
    QToolButton* tbtApagar;
    QToolButton* tbtCorFonte;
    QToolButton* tbtCorMemo;
    QToolButton* tbtQuebraLinha;
    QToolButton* tbtInserirChar;
    QToolButton* tbtInserirVar;
    QToolBar* ToolBar2;
    QComboBox* cbxNomeFont;
    QComboBox* cbxTamFont;
    QComboBox* cbxEstiloFont;
    QComboBox* cbxAlinharFont;
    QPlainTextEdit* Memo1;

    void FormShow();
    void AjusteAtributos();
    bool SalvarMemo();
    // Closing: true when the window may close (saved, or not to be saved).
    bool FormCloseQuery();

    void cbxNomeFontChange();
    void cbxTamFontChange();
    void cbxEstiloFontChange();
    void cbxAlinharFontChange();
    void tbtCorClick(bool fundo);
    void tbtQuebraLinhaClick();
    void tbtInserirCharClick();
    void tbtInserirVarClick();
    void tbtDesfazerClick();

    bool TextoModificado = false;
    // At least one save reached the object.
    bool Salvo() const { return salvo_; }

protected:
    void showEvent(QShowEvent* evento) override;
    void reject() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CriarBarras();
    void DefinirDicas();
    void CarregarMemo();
    bool MemoKeyDown(const QKeyEvent& tecla);
    void AtualizarPosicao();
    void LimitarTexto();
    void InserirNoCursor(const QString& texto);
    std::optional<QString> EscolherArquivoDoMemo();
    bool PodeGravarEm(const QString& arquivo);
    bool GravarNoObjeto();
    void RegistrarUmaVez();

    TEstadoDoEditor& estado_;
    int limite_ = 0;  // characters; 0 sets no limit
    bool umaLinha_ = false;
    bool carregando_ = false;
    bool salvo_ = false;
    bool registrado_ = false;
    QString foraConfirmado_;  // a file outside the data folder the author agreed to
};

// Shows the editor on the state modally, captioned "Editor de Texto [%s]"
// with the argument; true when the text was saved.
bool ExibirEditorTexto(TEstadoDoEditor& estado, const QString& legenda);

}  // namespace editor

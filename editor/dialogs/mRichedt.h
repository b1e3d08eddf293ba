#pragma once
// The editor's window for two kinds of file: the RTF document of a
// rich-text object (the rich-text memo) and the script file of an action
// (the action inspector). It edits the text in a rich-edit control, saves
// it into the project's data folder under a generated or chosen name and
// gives the file's path back to the caller, which stores it in the
// object's field. For scripts it also colours the language, inserts
// statements from the action catalogue, comments lines out and prints; the
// font and colours used for scripts are editor preferences that it reads
// and writes.

#include "editor/mEstado.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QToolButton;
class QWidget;
class TVexRichEdit;
class TVexTextAttributes;

namespace editor {

class TRealceDeScript;

enum class TModoDoEditorRtf : int { MemoRtf = 0, Script = 1 };

// Object names are cut to this many characters for the caption.
inline constexpr int TamanhoDoNomeNoEditorRtf = 10;

struct TMemoRtfEditorDefs {
    QString NomeDoObjeto;
    // Given, and given back: the last save's path, or the name opened.
    QString Arquivo;
    TModoDoEditorRtf Modo = TModoDoEditorRtf::MemoRtf;
};

// What the window asks of the pickers that other dialogs own: the statement
// the action catalogue and its parameter editor produce (nothing when the
// author cancelled), and a symbol of a font (empty: none chosen). Unset,
// F6 and F8 do nothing.
using TOrigemDeAcao = std::function<std::optional<QString>()>;
using TOrigemDeSimbolo = std::function<QString(const QString& fonte)>;
struct TOrigensDoEditorRtf {
    TOrigemDeAcao Acao;
    TOrigemDeSimbolo Simbolo;
};
// The pickers every window gets unless its caller names others (the tests
// name fakes).
extern TOrigensDoEditorRtf OrigensDoEditorRtf;

// The comment toggle of a script line: a line whose first non-blank is not
// "#" gets "#  " in front; otherwise that "#" and at most two blanks right
// after it go, so the toggle gives back what it commented out and never
// eats the text of a line commented by hand.
QString AlternarComentario(const QString& linha);
// A statement from the action picker laid out for the caret's column: the
// column's blanks after every line break, the whole trimmed. The lines are
// joined by CR LF.
QString IndentarAcaoInserida(const QString& texto, int coluna);

class TfrmRichEdt : public QDialog {
public:
    TfrmRichEdt(TEstadoDoEditor& estado, const TMemoRtfEditorDefs& defs,
                TOrigensDoEditorRtf origens = OrigensDoEditorRtf, QWidget* parent = nullptr);
    ~TfrmRichEdt() override;

    const TMemoRtfEditorDefs& Defs() const { return defs_; }
    bool Modificado() const { return modificado_; }

    QWidget* ToolBar1;
    QLabel* panMemoPos;
    QToolButton* tbtSalvar;
    QToolButton* tbtSalvarComo;
    QToolButton* tbtPrintSetup;
    QToolButton* tbtImprimir;
    QToolButton* tbtSair;
    QToolButton* tbtDesfazer;
    QToolButton* tbtRecortar;
    QToolButton* tbtCopiar;
    QToolButton* tbtColar;
    QToolButton* tbtApagar;
    QToolButton* tbtLocalizar;
    QToolButton* tbtSubstituir;
    QToolButton* tbtCorFonte;
    QToolButton* tbtCorMemo;
    QToolButton* tbtMarcadores;
    QToolButton* tbtInserirChar;
    QToolButton* tbtInserirImg;
    QToolButton* tbtInserirAcao;
    QToolButton* tbtComentarLin;
    QWidget* ToolBar2;
    QComboBox* cbxNomeFont;
    QComboBox* cbxTamFont;
    QComboBox* cbxEstiloFont;
    QComboBox* cbxAlinharFont;
    QWidget* Ruler;
    QLabel* RulerLine;
    QLabel* FirstInd;
    QLabel* LeftInd;
    QLabel* RightInd;
    TVexRichEdit* RTFEd;

    void FormShow();
    // Asks about unsaved changes; false keeps the window open.
    bool FormCloseQuery();
    void InicializarEditorRTF();
    // An empty name with a plain save generates or asks for one; the save-as
    // flag always asks.
    bool SalvarMemoRtf(const QString& arquivo, bool salvarComo);
    TVexTextAttributes& TextoCorrente();
    void MudarTextoSelecionado();
    void SetupRuler();
    void SetEditRect();

    void tbtSalvarClick();
    void tbtSalvarComoClick();
    void tbtPrintSetupClick();
    void tbtImprimirClick();
    void tbtDesfazerClick();
    void tbtRecortarClick();
    void tbtColarClick();
    void tbtApagarClick();
    void tbtLocalizarClick();
    void tbtSubstituirClick();
    void tbtCorFonteClick();
    void tbtCorMemoClick();
    void tbtMarcadoresClick();
    void tbtInserirCharClick();
    void tbtInserirImgClick();
    void tbtInserirAcaoClick();
    void tbtComentarLinClick();
    void cbxNomeFontChange();
    void cbxTamFontChange();
    void cbxEstiloFontChange();
    void cbxAlinharFontChange();

    void FirstIndMouseUp();
    void LeftIndMouseUp();
    void RightIndMouseUp();

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void reject() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CriarBarras();
    void CriarRegua();
    void LigarControle();
    void RTFEdKeyDown(int& tecla);
    bool Roteiro() const { return defs_.Modo == TModoDoEditorRtf::Script; }
    QString Legenda(const QString& arquivo) const;
    bool SalvarNoArquivo(const QString& arquivo);
    void InserirFigura(const QString& arquivo);
    void MostrarPosicao();
    bool ArrastarMarcador(QLabel* marcador, QEvent* evento);
    // Changes that only show the text differently (a script's font and
    // colours): the modified flag stays as it was.
    void SemMarcarModificado(const std::function<void()>& mudanca);

    TEstadoDoEditor& estado_;
    TMemoRtfEditorDefs defs_;
    TOrigensDoEditorRtf origens_;
    // The name a plain save writes to: empty for a new text, and for one
    // whose file could not be read, so that file is never overwritten.
    QString arquivoAtual_;
    bool modificado_ = false;
    bool atualizando_ = false;
    bool carregando_ = false;
    bool arrastando_ = false;
    int deslocamento_ = 0;
    TRealceDeScript* realce_ = nullptr;  // owned by the document
};

// Shows the window on the file (blank: a new text) for the object and
// gives back the file to store: the last save's path, else the path it was
// opened with (its macros expanded), also when that file could not be read.
QString ExibirEditorRTF(TEstadoDoEditor& estado, const QString& arquivo, const QString& objeto,
                        TModoDoEditorRtf modo,
                        const TOrigensDoEditorRtf& origens = OrigensDoEditorRtf);

// The property grid's edit button for a rich-text file field (edit kind 3)
// and an action field (edit kind 4): the window on the field's value for
// the object; true, with the new value, when the file to store changed.
// Other kinds do nothing and give false.
bool EditarPropriedadeNoEditorRtf(TEstadoDoEditor& estado, int tipoDeEdicao, QString& valor,
                                  const QString& objeto);

}  // namespace editor

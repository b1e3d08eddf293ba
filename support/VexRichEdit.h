#pragma once
// The system's rich-text control, over QTextEdit: formatted text with
// automatic web-address detection and link clicks, printing, and editing
// rules for program text (indentation with blanks on Tab, automatic
// indentation of new lines, un-indenting Backspace, Ctrl with the arrow or
// page keys scrolling the view).
//
// Detected addresses are only shown as links, never stored in the
// document. Nothing embedded in a document is ever run: pictures are shown,
// and that is all. The find and replace dialogs belong to the editor: the
// control offers them only once its owner allows searching
// (setBuscaPermitida), so the player never shows one.

#include "support/VexRichAttr.h"
#include "support/VexRichControle.h"

#include <QRect>
#include <QSizeF>
#include <QString>
#include <QTextEdit>
#include <functional>
#include <memory>

class TBuscaNoRichEdit;
class TRealceDeEnderecos;

struct TIntervaloDeTexto {
    int Inicio = -1;
    int Tamanho = 0;
    bool operator==(const TIntervaloDeTexto&) const = default;
    bool Vazio() const { return Inicio < 0; }
};

class TPVexCustomRichEdit : public TControleDeTextoRico {
public:
    explicit TPVexCustomRichEdit(QWidget* parent = nullptr);
    ~TPVexCustomRichEdit() override;

    // Indent step in characters; 0 turns the Tab and Backspace rules off.
    int IndentSpace() const { return IndentSpace_; }
    void setIndentSpace(int passo);  // negative values are ignored
    bool AutoIndent = false;         // Enter copies the indentation above
    bool BackSpaceUnIndent = false;  // Backspace after blanks goes back to an indent stop
    bool AutoURLDetect() const { return AutoURLDetect_; }
    void setAutoURLDetect(bool detectar);
    bool PlainText() const override { return PlainText_; }
    // Switching keeps the text; a control in plain-text mode keeps no formatting.
    void SetPlainText(bool simples);
    bool WordWrap() const { return lineWrapMode() != NoWrap; }
    void setWordWrap(bool quebrar);
    TAlignment Alignment() const { return Alignment_; }
    void setAlignment(TAlignment alinhamento);  // of the whole text
    bool WantTabs() const { return !tabChangesFocus(); }
    void setWantTabs(bool querer) { setTabChangesFocus(!querer); }
    // Characters the user may type or paste in; 0 is no limit.
    int MaxLength() const { return MaxLength_; }
    void setMaxLength(int maximo) { MaxLength_ = qMax(0, maximo); }
    // 0 turns undo off; any other value leaves it on.
    int UndoLimit() const { return UndoLimit_; }
    void setUndoLimit(int limite);
    // Printer pixels; empty prints on the whole printable page.
    QRect PageRect;

    // The editor's find and replace dialogs; off by default.
    bool BuscaPermitida() const { return BuscaPermitida_; }
    void setBuscaPermitida(bool permitir);

    TVexTextAttributes& DefAttributes() { return DefAttributes_; }
    TVexTextAttributes& SelAttributes() { return SelAttributes_; }
    TVexTextAttributes& WordAttributes() { return WordAttributes_; }
    TVexParaAttributes& Paragraph() { return Paragraph_; }
    TRichEditStrings& Lines() { return Lines_; }

    int SelStart() const;
    void SetSelStart(int inicio);
    int SelLength() const;
    void SetSelLength(int tamanho);
    QString SelText() const;
    // Replaces the selection and selects what was put in, so a caller that
    // reads the selection afterwards reads what it inserted.
    void SetSelText(const QString& texto) override;
    // Clears the text, the undo steps and the modified flag.
    void Clear() override;

    // Zero-based, by paragraph.
    int LinhaDoCursor() const;
    int ColunaDoCursor() const;
    int PrimeiraLinhaVisivel() const;
    int LinhasVisiveis() const;
    void MoverCursorParaColuna(int coluna);

    // The whole text on the current printer (platform/printer.h); false
    // when the printer reports an error.
    bool Print(const QString& titulo);

    void ShowFindDialog(const QString& texto = QString());
    void ShowReplaceDialog(const QString& texto = QString(), const QString& substituto = QString());
    // Repeats the last search; false before any search or when nothing is found.
    bool FindNext();
    // The dialogs' state, once a dialog was asked for (nullptr before).
    TBuscaNoRichEdit* Busca() const;

    // The detected web address at a document position (empty: none).
    TIntervaloDeTexto EnderecoEm(int posicao) const;

    std::function<void()> OnChange;
    std::function<void()> OnSelectionChange;
    // The link's text and the button: 0 left, 1 right.
    std::function<void(const QString& texto, int botao)> OnURLClick;
    std::function<void(const QString& texto)> OnTextNotFound;
    std::function<void()> OnCloseFindDialog;
    std::function<void(QSizeF tamanho)> OnResizeRequest;
    // A handler that sets the key (or character) to 0 swallows it.
    std::function<void(int& tecla, Qt::KeyboardModifiers modificadores)> OnKeyDown;
    std::function<void(QChar& caractere)> OnKeyPress;
    std::function<void(int& tecla, Qt::KeyboardModifiers modificadores)> OnKeyUp;

    // Raised by the find machinery.
    void TextNotFound(const QString& texto) override;
    void CloseFindDialog() override;
    // Announces a change of text or selection made while events were held.
    void Change() override;
    void SelectionChange() override;
    // While held, neither OnChange nor OnSelectionChange is raised.
    void SuspenderEventos(bool suspender) override { eventosSuspensos_ = suspender; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
    // Draws the list marks of the writer's own over what Qt draws.
    void paintEvent(QPaintEvent* evento) override;
    void insertFromMimeData(const QMimeData* origem) override;

private:
    bool RolarComCtrl(int tecla);
    bool TabParaBlancos();
    void IndentarNovaLinha();
    void DesindentarComBackspace();
    int EspacoLivre() const;
    TIntervaloDeTexto EnderecoNoPonto(QPoint pontoNoViewport) const;

    int IndentSpace_ = 0;
    bool AutoURLDetect_ = true;
    bool PlainText_ = false;
    TAlignment Alignment_ = TAlignment::LeftJustify;
    int MaxLength_ = 0;
    int UndoLimit_ = 100;
    bool BuscaPermitida_ = false;

    TVexTextAttributes DefAttributes_;
    TVexTextAttributes SelAttributes_;
    TVexTextAttributes WordAttributes_;
    TVexParaAttributes Paragraph_;
    TRichEditStrings Lines_;
    TRealceDeEnderecos* realce_ = nullptr;  // owned by the document
    std::unique_ptr<TBuscaNoRichEdit> busca_;

    TIntervaloDeTexto linkPendente_;
    Qt::MouseButton botaoPendente_ = Qt::NoButton;
    bool desindentarPendente_ = false;
    bool engolirProximaSoltura_ = false;
    bool eventosSuspensos_ = false;
};

// Publishes the properties and events; adds no behaviour.
class TPVexRichEdit : public TPVexCustomRichEdit {
public:
    using TPVexCustomRichEdit::TPVexCustomRichEdit;
};

// The class that forms place and the system creates at run time.
class TVexRichEdit : public TPVexRichEdit {
public:
    using TPVexRichEdit::TPVexRichEdit;
};

// Opens a clicked address with the desktop's browser or mail program. Only
// http, https, mailto and ftp addresses are opened ("www." is taken as
// http); anything else, a local file or a program above all, is refused
// (false).
bool AbrirEnderecoClicado(const QString& endereco);

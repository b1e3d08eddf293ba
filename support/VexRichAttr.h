#pragma once
// The companions of the rich-edit control (VexRichEdit.h): the character
// and paragraph attribute objects through which callers read and change
// formatting, and the lines adapter that shows the text as a list of lines
// (one a paragraph) and loads and saves it as RTF or plain text.
//
// Units follow the rich-edit control's: font sizes, indents and tab stops
// in whole points.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <functional>
#include <optional>

class QIODevice;
class QTextCursor;
class TControleDeTextoRico;

enum class TAttributeKind {
    Default,    // what new text gets
    Selection,  // the selection's format (the caret's when nothing is selected)
    Word,       // the word at the caret
};

enum TFontStyle : int { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = int;  // TFontStyle flags

enum class TFontPitch { Default, Fixed, Variable };

class TVexTextAttributes {
public:
    TVexTextAttributes(TControleDeTextoRico& dono, TAttributeKind tipo);

    // Automatic colour reads as the control's window-text colour; writing
    // that colour or an invalid one sets automatic colour.
    QColor Color() const;
    void setColor(const QColor& cor);
    QString Name() const;
    void setName(const QString& nome);  // at most 32 characters
    TFontStyles Style() const;
    void setStyle(TFontStyles estilo);
    int Size() const;  // points
    void setSize(int pontos);
    int Charset() const;
    void setCharset(int conjunto);
    TFontPitch Pitch() const;
    void setPitch(TFontPitch passo);

    void Assign(const QFont& fonte);
    void Assign(const TVexTextAttributes& outros);  // the whole format
    void AssignTo(QFont& fonte) const;

private:
    QTextCharFormat Formato() const;
    void Mudar(const std::function<void(QTextCharFormat&)>& mudanca);

    TControleDeTextoRico& dono_;
    TAttributeKind tipo_;
};

enum class TAlignment { LeftJustify, RightJustify, Center, Justify };

// The paragraph format of the selected paragraphs (read from the first).
class TVexParaAttributes {
public:
    static constexpr int MaximoDeTabulacoes = 32;

    explicit TVexParaAttributes(TControleDeTextoRico& dono) : dono_(dono) {}

    TAlignment Alignment() const;
    void setAlignment(TAlignment alinhamento);
    // 0 none, 1 bullet. Switching bullets off sets the left indent to 0;
    // switching them on raises a left indent below 10 points to 10.
    int Numbering() const;
    void setNumbering(int numeracao);
    // The first line's indent from the left edge; the left indent is where
    // the other lines stand from the first line's indent.
    int FirstIndent() const;
    void setFirstIndent(int pontos);
    int LeftIndent() const;
    void setLeftIndent(int pontos);
    int RightIndent() const;
    void setRightIndent(int pontos);
    int TabCount() const;
    void setTabCount(int quantas);
    int Tab(int indice) const;
    void setTab(int indice, int pontos);  // raises the tab count to the index when needed

private:
    struct TRecuos {
        double Primeira;  // pixels, as fRtfFormato.h holds them
        double Esquerda;
    };
    static TRecuos Recuos(const QTextBlockFormat& formato, bool emLista);
    static void PorRecuos(QTextBlockFormat& formato, bool emLista, TRecuos recuos);
    QTextBlockFormat Formato() const;
    void Mudar(const std::function<void(QTextBlockFormat&, bool emLista)>& mudanca);

    TControleDeTextoRico& dono_;
};

// Justifies the selected paragraphs (all of them when nothing is
// selected), turns word wrap on and leaves the caret where it was.
void JustificarParagrafos(TControleDeTextoRico& controle);

enum class TStreamFormat { RichText, PlainText };

enum TStreamMode : int {
    smSelection = 1,  // load replaces the selection, save writes only it
    smPlainRtf = 2,   // our RTF has only keywords every reader knows anyway
    smNoObjects = 4,  // pictures are left out
    smUnicode = 8,    // plain text is UTF-16 in place of CP1252
};
using TStreamModes = int;

// The control's text as lines: each paragraph is a line. Edits made
// through the adapter never select what they insert.
class TRichEditStrings {
public:
    explicit TRichEditStrings(TControleDeTextoRico& dono) : dono_(dono) {}

    // The lines, less the empty one after a final line break.
    int Count() const;
    QString Get(int indice) const;
    void Put(int indice, const QString& texto);  // the text, not the line break
    // Before line indice; past the last line, after it.
    void Insert(int indice, const QString& texto);
    void Add(const QString& texto) { Insert(Count(), texto); }
    void Delete(int indice);
    void Clear();
    // Every line followed by CR LF.
    QString Text() const;
    void SetText(const QString& texto);
    void AddStrings(const QStringList& linhas);
    // While updating the control is not redrawn; the end redraws it and
    // announces a change.
    void BeginUpdate();
    void EndUpdate();

    // The format follows the file's extension: "txt" plain, "rtf" rich, any
    // other what PlainText says. A rich load of data that are no RTF loads
    // them as plain text. Loading first justifies the control's paragraphs
    // and turns word wrap on. False when the file cannot be read or written;
    // a file to load must be a regular file of at most DocumentoMaximoRtf
    // bytes (support/fRtfLeitor.h), so a FIFO, a device or a file too large
    // for a control leaves the control as it was.
    bool LoadFromFile(const QString& caminho);
    bool SaveToFile(const QString& caminho);
    bool LoadFromStream(QIODevice& origem);
    bool SaveToStream(QIODevice& destino);

    // Set: every load and save uses it; unset, the control's PlainText decides.
    std::optional<TStreamFormat> FormatOverride;
    TStreamModes StreamMode = 0;

private:
    TStreamFormat FormatoEfetivo() const;
    void CarregarTextoSimples(const QByteArray& dados);
    void SubstituirTudo(const QString& texto);

    TControleDeTextoRico& dono_;
    int atualizacoes_ = 0;
};

// The plain text of a document as the lines adapter saves it: paragraphs
// and line breaks as CR LF, pictures left out.
QString TextoSimplesDoDocumento(const QTextCursor& trecho);
// Line ends of any kind (CR LF, LF, CR) as the '\n' that QTextCursor makes
// paragraphs of.
QString ComQuebrasDeParagrafo(QString texto);

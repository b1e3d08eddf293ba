#pragma once
// Our own RTF reader: RTF as rich-edit controls and word processors write
// it, put into a QTextDocument as fRtfFormato.h describes.
//
// Read: the font and colour tables, character formatting (font, size, bold,
// italic, underline, strike-out, colour, highlight, super- and subscript,
// hidden text left out), paragraph formatting (alignment, indents, spacing,
// line spacing, tab stops), bullets and numbering in both the \pn form and
// the list tables, special characters, \'hh through the code page of the
// font's character set, \u with \uc skipping, pictures (PNG, JPEG and DIB
// shown; metafiles and device-dependent bitmaps as a grey placeholder of
// their size), an \object through its \result (nothing embedded is ever run),
// a field through its \fldrslt (a MACROBUTTON without one through the text it
// shows; a HYPERLINK's result as a link to its target), all capitals, and
// tables as their cell texts, a tab between cells and a paragraph a row.
// What has no place inside a paragraph stands in paragraphs of its own: the
// text box of a shape (a word processor's frame) in its place when it opens
// its paragraph, else after that paragraph; of a section's header variants
// the one its first page shows, before the text; after the text, the same
// page's footer, footnotes and comments, then endnotes. Footnotes and
// endnotes number apart, each in the format the document gives them
// (endnotes in lower-case Roman when it gives none; an automatic mark shows
// the note's mark, in the text and before the note). A header's or
// footer's paragraph that shows a page number shows nothing, its label
// neither; a page number elsewhere shows nothing. A font that names no
// \fcharset is ANSI; a list level of no number format (\levelnfc255)
// numbers nothing, and one whose text holds no number shows that text as
// its mark. Everything else is skipped: no word of the text is, but the
// header and footer variants no first page shows.
//
// The reader trusts nothing of its input: groups nested deeper than
// ProfundidadeMaximaRtf are skipped whole, a picture larger than
// ImagemMaximaRtf bytes is left out, \bin never reads past the data, and
// only the first DocumentoMaximoRtf bytes of a document are read. A
// damaged document loads as far as it can be read; nothing in it can make
// the reader crash or hang.

#include "support/fArquivoDeControle.h"

#include <QByteArray>

class QTextCursor;
class QTextDocument;

inline constexpr int ProfundidadeMaximaRtf = 256;
inline constexpr qsizetype ImagemMaximaRtf = qsizetype(32) << 20;
inline constexpr qsizetype DocumentoMaximoRtf = ArquivoDeControleMaximoBytes;

enum class OpcoesDeLeituraRtf {
    Tudo,
    SemImagens,  // pictures are left out, as for RTF without objects
};

// True when the data begin (after blanks) with "{\rtf": other data are no
// RTF and are better loaded as plain text.
bool PareceRtf(const QByteArray& dados);

// Replaces the document's content with the RTF document. Gives false, and
// leaves the document as it was, when the data are not RTF.
bool LerRtf(const QByteArray& dados, QTextDocument& documento,
            OpcoesDeLeituraRtf opcoes = OpcoesDeLeituraRtf::Tudo);
// The same, at the cursor: its selection is replaced by the document read.
bool InserirRtf(const QByteArray& dados, QTextCursor& cursor,
                OpcoesDeLeituraRtf opcoes = OpcoesDeLeituraRtf::Tudo);

#pragma once
// Our own RTF writer: a QTextDocument held as fRtfFormato.h describes,
// written as RTF that fRtfLeitor reads back with every attribute that the
// rich-edit control shows: fonts, sizes, styles, colours (automatic colour
// stays automatic), highlight, super- and subscript, paragraph alignment,
// indents, spacing, line spacing and tab stops, bullets (each with its mark)
// and numbering (a list of the list table for each list), and pictures (as
// PNG; a picture the reader kept as it came is written back as it came).
//
// Text goes out as CP1252 where that holds it and its font reads it so (an
// ANSI or a symbol font) and as \u otherwise, so the RTF is plain ASCII.

#include <QByteArray>

class QTextCursor;
class QTextDocument;

enum class OpcoesDeEscritaRtf {
    Tudo,
    SemImagens,  // RTF without objects
};

QByteArray EscreverRtf(const QTextDocument& documento,
                       OpcoesDeEscritaRtf opcoes = OpcoesDeEscritaRtf::Tudo);
// Only the cursor's selection.
QByteArray EscreverSelecaoRtf(const QTextCursor& selecao,
                              OpcoesDeEscritaRtf opcoes = OpcoesDeEscritaRtf::Tudo);

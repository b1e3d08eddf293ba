#pragma once
// The most of a file that a page control takes: the text of a memo, the
// document of a rich-text object, the items of a list, and what the editor's
// memo and rich-text editors open for them. A script takes as much of a file,
// its own or one it reads (core/script/mPlaycmd.h).
//
// A page control shows a screenful of a text that the viewer scrolls;
// 8 MiB is some four thousand pages of plain text, or a document with a
// few photographs (pictures are written as hexadecimal text, twice their
// size), and a control comes up with it in about half a second and some
// 100 MB (bench/bench_controles). Past that the wait and the memory grow
// with the file: a file of hundreds of MB blacked the page out for half a
// minute, and one of a GB took the player down.
//
// A larger file is refused whole rather than cut: half a document read as
// all of it, or saved back by the editor, would lose the rest.

#include <QString>

inline constexpr qsizetype ArquivoDeControleMaximoBytes = qsizetype(8) << 20;

// Whether the file holds more than a page control takes.
bool ArquivoGrandeDemaisParaControle(const QString& caminho);
// Whether a page control can take the file the author names: a regular file
// that opens, within the bound. A FIFO (whose open would wait for a writer),
// a device or a folder it cannot.
bool ArquivoCabeNoControle(const QString& caminho);
// What the editor says of a file a page control cannot take: that it is too
// big, or that it cannot be opened.
QString ErroDoArquivoDeControle(const QString& caminho);

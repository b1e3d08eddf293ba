#pragma once
// How a rich-text document is held in a QTextDocument, shared by the RTF
// reader, the RTF writer and the rich-edit attribute objects, so that what
// one of them puts in the others find.
//
// Lengths: RTF counts twips (1/1440 inch), the attribute objects points,
// and the document's margins, indents and tab stops are pixels at 96 per
// inch, the resolution that every text of the system is laid out at. Font
// sizes stay in points.

#include <QTextFormat>
#include <cmath>

inline constexpr double TwipsPorPixel = 15.0;  // 1440 / 96
inline constexpr double PixelsPorPonto = 96.0 / 72.0;

inline double PixelsDeTwips(int twips) { return twips / TwipsPorPixel; }
inline int TwipsDePixels(double pixels) { return int(std::lround(pixels * TwipsPorPixel)); }
inline double PixelsDePontos(double pontos) { return pontos * PixelsPorPonto; }
inline double PontosDePixels(double pixels) { return pixels / PixelsPorPonto; }

// Properties that QTextFormat has no member for.
enum PropriedadeRtf : int {
    // Character format: the font's character set and pitch (0 default,
    // 1 fixed, 2 variable) as the font table gave them.
    PropConjuntoDeCaracteres = QTextFormat::UserProperty + 1,
    PropPassoDaFonte,
    // Block format of a list item: where its text stands to the right of
    // its bullet or number, in pixels. The bullet stands at the block's left
    // margin less this, where a rich-edit paragraph puts its first line.
    PropRecuoDoMarcador,
    // Image format of a picture the document cannot show (a metafile, a
    // device-dependent bitmap): its RTF group as read, written back as it
    // was, while the document shows a grey placeholder of its size.
    PropImagemOriginal,
    // List format: a mark of the writer's own that no list style draws (a
    // dash, an arrow). The list's style is then none, and the rich-edit
    // control draws the mark where a style's bullet stands.
    PropMarcaDaLista,
};

// The bullet that each list style Qt draws is written as.
struct TMarcadorDoEstilo {
    QTextListFormat::Style Estilo;
    char16_t Marca;
};

inline constexpr TMarcadorDoEstilo MarcadoresDosEstilos[] = {
    {QTextListFormat::ListDisc, u'\u2022'},
    {QTextListFormat::ListCircle, u'\u25e6'},
    {QTextListFormat::ListSquare, u'\u25aa'},
};

// Document resources that the reader makes for its pictures are named
// with this scheme and a running number.
inline constexpr char EsquemaDasImagensRtf[] = "vexrtf";

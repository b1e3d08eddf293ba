#pragma once
// The "shape" kind: one of 55 figures (lines, rectangles, an ellipse, a
// table grid and polygons made from fixed point lists) painted into a
// picture with an outline pen, an optional fill and an optional drop shadow.
//
// The pen and brush rules live here and the image kind's border uses them
// too. A fill covers the pixels whose centre lies inside the figure (the one
// region rule of the system), so a rectangle from (left, top) to (right,
// bottom) fills up to, not including, right and bottom. A pen goes along a
// path from point to point, through the pixel right of and below each point,
// and paints a disc as wide as itself around every pixel it passes: wide pens
// have round ends and joins. Polygon outlines thus reach one pixel past the
// fill on the right and at the bottom. Rectangles, rounded rectangles and
// ellipses keep their outline on their last pixels inside the edges, a band
// as wide as the pen centred there.

#include "core/mObjdef.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRgb>
#include <QString>
#include <optional>

class TCamposDoObjeto;

// Fields of a "shape" line.
namespace CampoShape {
enum : int {
    Tipo = 0,  // figure number
    Esquerda = 1,
    Topo = 2,
    Largura = 3,
    Altura = 4,
    Transparente = 5,  // no fill; polygons become open outlines
    Espessura = 6,     // pen width in pixels, the shadow's too
    CorDoContorno = 7,
    CorDoShape = 8,
    Sombra = 9,
    TamanhoDaSombra = 10,
    CorDaSombra = 11,
    Colunas = 12,  // of the table figure
    Linhas = 13,
    Visivel = 14,
};
}

inline constexpr int QuantidadeDeFormas = 55;

// The canvas's pen and brush: a solid pen, and a solid brush or none.
struct TCanetaEPincel {
    int Espessura = 1;  // pixels; 0 is as thin as 1
    QRgb CorDaCaneta = 0xFF000000u;
    std::optional<QRgb> CorDoPincel;  // empty: a clear brush
};

// One figure and where it goes.
struct TFigura {
    int Numero = 0;
    int Esquerda = 0;
    int Topo = 0;
    int Largura = 0;
    int Altura = 0;
    int Colunas = 1;  // of the table figure
    int Linhas = 1;
    bool SemPreenchimento = false;  // polygons as open outlines, unfilled
};

// The points of a polygon figure scaled into its rectangle (each percent
// coordinate through MulDiv), its first point repeated at the end; empty for
// a figure that is no polygon.
QList<QPoint> PontosDaForma(int numero, int esquerda, int topo, int largura, int altura);

// Draws one figure with the pen and brush; a number outside 0..54 draws
// nothing.
void DesenharForma(QImage& tela, const TCanetaEPincel& caneta, const TFigura& figura);

// The table figure: the normalised rectangle, then columns - 1 vertical and
// rows - 1 horizontal inner lines, spaced by the truncated share of a column
// or row, so a width that does not divide leaves the last column wider.
void DesenharTabela(QImage& tela, const TCanetaEPincel& caneta, TRetangulo retangulo, int colunas,
                    int linhas);

// A rectangle, with its corners cut by quarters of an ellipse of the given
// size (none: square corners; the rectangle's own size: an ellipse).
void DesenharRetangulo(QImage& tela, const TCanetaEPincel& caneta, TRetangulo retangulo,
                       int larguraDaElipse = 0, int alturaDaElipse = 0);

struct TModoDoShape {
    bool Forcar = false;  // paint it even when hidden
};

// Paints a "shape" object from its fields: its shadow, then the figure.
void DesenharObjetoShape(const TCamposDoObjeto& objeto, QImage& tela, TModoDoShape modo = {});

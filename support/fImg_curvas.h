#pragma once
// The transitions that reveal the new picture, unmoved and unscaled, through
// a region of curves or bars: curved and elliptical wipes, interleaved,
// zig-zag and crossing bars, ragged fragments and sprays.

#include "support/fImg_effect.h"
#include "support/fImg_regiao.h"

#include <span>

// The rows of effects 58 to 109 and 123 to 126.
std::span<const TLinhaDeTransicao> TransicoesDeCurvasEBarras();

// The rectangle [esquerda, direita) x [topo, base) with each corner cut by a
// quarter of an ellipse larguraDaElipse wide and alturaDaElipse high. An
// ellipse larger than the rectangle is cut down to the rectangle's size, so
// the largest corners make the rectangle's own ellipse; a corner ellipse of
// no size leaves a square corner.
struct TRetanguloArredondado {
    int Esquerda, Topo, Direita, Base;
    int LarguraDaElipse, AlturaDaElipse;
};

// Covers the pixels whose centre lies inside the shape, as polygons do: a
// centre on the left or top edge is inside, one on the right or bottom edge
// outside. An empty or inverted rectangle adds nothing.
void AdicionarRetanguloArredondado(TComplexRegion& regiao, const TRetanguloArredondado& forma);

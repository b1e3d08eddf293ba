#pragma once
// The shape, grid and sweep transitions: the new picture, unmoved, shows
// through a region of triangles, V and X shapes, diamonds, stars, blocks,
// blinds, grids of small shapes or a clock sweep that grows with the
// progress.

#include "support/fImg_effect.h"

#include <span>

// The rows of effects 110 to 117, 127 and 136 to 167.
std::span<const TLinhaDeTransicao> TransicoesDeFormas();

#pragma once
// The block-copy transitions: wipes, slides, expansions, shrinks, doors,
// corners, rolls, builds and pushes, each one to four block copies or
// stretches of the new picture (or, for the pushes, of the display itself).

#include "support/fImg_effect.h"

#include <span>

// The rows of effects 1 to 57 and 128 to 135.
std::span<const TLinhaDeTransicao> TransicoesDeBlocos();

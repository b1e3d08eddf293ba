#pragma once
// The pixel transitions: a cross-fade, four swings of the new picture about
// a corner, a zoom through the middle of the page and three random
// dissolves (pixels, rows, columns).

#include "support/fImg_effect.h"

#include <cstdint>
#include <span>

// The rows of effects 118 to 122 and 168 to 171.
std::span<const TLinhaDeTransicao> TransicoesDePixels();

// Sets the seed of the process random generator for as long as it lives and
// puts the previous seed back when it goes: a dissolve draws the same numbers
// at every step of a run, so what it has shown stays shown, and every other
// user of the generator carries on as if it had never run.
class TSementeTemporaria {
public:
    explicit TSementeTemporaria(uint32_t semente);
    ~TSementeTemporaria();
    TSementeTemporaria(const TSementeTemporaria&) = delete;
    TSementeTemporaria& operator=(const TSementeTemporaria&) = delete;

private:
    uint32_t anterior_;
};

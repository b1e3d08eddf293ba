#pragma once
// Runs one transition routine straight from the table, as the engine would
// at progress p, on a copy of the origin picture.

#include "support/fImg_effect.h"
#include "support/fImg_fx.h"

#include <QImage>

inline QImage Desenhar(int efeito, const QImage& origem, const QImage& nova, int p) {
    QImage exibicao = origem.copy();
    const auto [sw, sh] = TamanhoEscalado(nova.width(), nova.height(), p);
    RotinasDeTransicao()[efeito - 1](exibicao, nova, nova.width(), nova.height(), sw, sh, p);
    return exibicao;
}

#pragma once
// The transition routines and the pixel toolkit they share. A routine paints
// into the display bitmap, which holds the origin picture at the call, what
// its effect shows at progress p (1..100), reading the destination bitmap and
// never changing it. Every bitmap is QImage::Format_RGB32 of W x H pixels;
// stretched copies pick the nearest pixel and never blend.

#include "support/fGraphdraw.h"  // TFaixa, the stretch rule

#include <QImage>
#include <QPoint>
#include <array>
#include <span>

using TRotinaDeTransicao = void (*)(QImage& exibicao, const QImage& destino, int W, int H, int sw,
                                    int sh, int p);

constexpr int NumeroDeRotinasDeTransicao = 171;

// One row of a family of routines: its effect number and its routine. The
// engine (support/fImg_fx.h) assembles the families into its table.
struct TLinhaDeTransicao {
    int Efeito;
    TRotinaDeTransicao Rotina;
};

// The page scaled by p percent, keeping its aspect ratio: the longer side is
// scaled and the other follows it.
struct TTamanhoEscalado {
    int Largura;
    int Altura;
};
TTamanhoEscalado TamanhoEscalado(int W, int H, int p);

// The span copied unscaled to the same place.
constexpr TFaixa FaixaNoLugar(int inicio, int tamanho) {
    return {inicio, tamanho, inicio, tamanho};
}

// Copies the block of `fonte` that the two mappings name into `exibicao`,
// stretching it by the rule of MapearEixo where the sizes differ. Display pixels
// outside the display, and those whose source pixel lies outside `fonte`,
// are left alone. `fonte` may be `exibicao` itself: the block is then read
// whole before anything is written.
void TransferirBloco(QImage& exibicao, const QImage& fonte, TFaixa colunas, TFaixa linhas);

// Shades a band of columns (rows) like a rolled cylinder: profundidade at the
// band's edges, fading to about nothing in its middle. Nothing happens for a
// band of one column or a depth of 0.
void SombrearColunas(QImage& bitmap, int profundidade, int x0, int n);
void SombrearLinhas(QImage& bitmap, int profundidade, int y0, int n);

// Blends the destination into a rectangle of the display by percentual
// (0..100; beyond, the nearer end).
void MesclarRetangulo(QImage& exibicao, const QImage& destino, int percentual, int x, int y,
                      int largura, int altura);

// Draws the destination turned by angulo (radians; positive turns it
// counter-clockwise on the screen) about the pivot column a and row b, rows
// counted from the bottom row upwards. Display pixels whose source falls
// outside the destination keep their own colour.
void DesenharImagemGirada(QImage& exibicao, const QImage& destino, int a, int b, double angulo);

// Turns the points in place about (cx, cy); with y growing downwards a
// positive angle turns clockwise on the screen.
void GirarPontos(std::span<QPoint> pontos, int cx, int cy, double angulo);

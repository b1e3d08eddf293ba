#pragma once
// Drawing routines shared by the page background, the image and button
// objects, the shaped presentation window, the page dialog's preview, the
// album wizard and the splash window.
//
// A canvas is a QImage, Format_RGB32 (or ARGB32 for a picture being composed
// with its alpha); a canvas in another format is converted to one of these.
// Its clip rectangle is the whole image. Where a pixel rule is ours to choose
// (stretching, ellipses, pie slices) a canvas pixel takes what lies under its
// centre. Colours are platform colours (0x00BBGGRR).

#include <QImage>
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <vector>

#include "support/fGraphlib.h"  // LadoMaximoPx

// The one stretch rule of the drawing routines and the transitions, one axis
// at a time: the source span [Origem, Origem + TamanhoOrigem) is stretched
// onto the display span [Destino, Destino + TamanhoDestino), and each display
// pixel takes the source pixel under its centre. A mirrored span puts the
// source's first pixel at the display span's far end.
struct TFaixa {
    int Origem;
    int TamanhoOrigem;
    int Destino;
    int TamanhoDestino;
    bool Espelhada = false;
};

// The display positions of one axis that a mapping reaches, each with its
// source position. A mapping is monotonic, so the positions whose source lies
// inside the source bitmap form one run.
struct TMapaDoEixo {
    int Primeiro = 0;
    std::vector<int> Fontes;
    // Sources run up one by one: an unscaled, unmirrored copy.
    bool Continuo() const { return Fontes.back() - Fontes.front() == int(Fontes.size()) - 1; }
};

// The positions of a display tamanhoExibicao long that the mapping reaches
// with a source inside [0, tamanhoFonte); none for a span of no size.
TMapaDoEixo MapearEixo(const TFaixa& faixa, int tamanhoExibicao, int tamanhoFonte);

// How the pixels of a picture reach the canvas.
enum class ModoDeCopia {
    Simples,          // colour values copied as they are
    CorTransparente,  // as Simples, except pixels of the transparent colour
    Alfa,             // blended by the picture's alpha
};

// Nearest-neighbour stretch of `origem` into `retangulo` of `destino`,
// clipped to `destino`. A rectangle with no area draws nothing, and so does
// an empty picture. `corTransparente` counts only with CorTransparente.
void EsticarImagem(QImage& destino, const QRect& retangulo, const QImage& origem,
                   ModoDeCopia modo = ModoDeCopia::Simples, QRgb corTransparente = 0);

// The area (0, 0, |width|, |height|) of the rectangle without the pixels of
// the bitmap, stretched into the rectangle, that have the colour: a shape
// for QWidget::setMask.
QRegion CriarRegiaoDaImagem(const QImage& bitmap, const QRect& retangulo, uint32_t cor);

void DesenharImagemEsticada(QImage& tela, const QRect& retangulo, const QImage& bitmap,
                            bool usarTransparencia, uint32_t corTransparente);

// Styles 0..15 of the wallpaper vocabulary; any other style tiles. Pictures
// with an alpha channel are drawn with it.
void DesenharPapelDeParede(QImage& tela, const QImage& figura, int estilo);

// Styles 0..11 of the gradient vocabulary (any other paints as style 0),
// composed on a work bitmap of largura by altura drawn at (0, 0).
void DesenharDegrade(QImage& tela, int estilo, int largura, int altura, uint32_t corInicial,
                     uint32_t corFinal, int faixas);

// Blends `origem` into `destino` at (x, y), each colour channel weighted by
// the same channel of the mask; without a mask (nullptr) draws `origem`
// plainly. A mask smaller than `origem` either way is refused.
void MesclarComMascara(int x, int y, const QImage& origem, QImage& destino, const QImage* mascara);

// The picture stretched into the rectangle, or tiled in it from its top-left
// corner, drawn with its alpha.
void DesenharImagemPng(QImage& tela, const QRect& retangulo, const QImage& png, bool ladrilhar);

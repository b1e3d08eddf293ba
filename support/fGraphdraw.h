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

#include "support/fGraphlib.h"  // kLadoMaximoPx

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

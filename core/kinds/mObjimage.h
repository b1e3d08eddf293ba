#pragma once
// The "image" kind: a picture file stretched into a rectangle of the page,
// after an optional effect, an alpha mask that lets the page show through, a
// turn in steps of 45 degrees, a transparent colour, a dot-screen watermark
// and a border. PNG pictures keep their own alpha and take only the effect,
// the inversion and the watermark.
//
// Pictures are read by their contents (bitmap, JPEG, PNG, icon; the first
// frame of a GIF). A picture that is missing or cannot be read paints
// nothing, and nothing is reported.

#include <QImage>
#include <QString>

class TCamposDoObjeto;

// Fields of an "image" line. 10 to 13 (hint and highlight switch) and 21 to
// 23 (actions) belong to the active objects.
namespace CampoImage {
enum : int {
    Arquivo = 0,  // folder macros and script variables are expanded
    Esquerda = 1,
    Topo = 2,
    Largura = 3,
    Altura = 4,
    Efeito = 5,
    Transparente = 6,  // also lets the watermark be drawn
    CorTransparente = 7,
    MarcaDAgua = 8,  // 1 light, 2 dense
    CorDaMarcaDAgua = 9,
    Contorno = 14,  // 0 none, 1 rectangle, other values a rounded rectangle
    EspessuraDoContorno = 15,
    CorDoContorno = 16,
    Rotacao = 17,      // 45 degrees a step, counter-clockwise
    MascaraAlfa = 18,  // white shows the page, black the picture
    // "0": the mask is reduced to black and white (only pure white stays
    // white, as the platform's monochrome bitmaps take colours); any other
    // value keeps its grey levels.
    MascaraTransparente = 19,
    Visivel = 20,
};
}

struct TModoDaImagem {
    bool Forcar = false;     // paint it even when hidden
    bool Invertida = false;  // inverted colours (the hover highlight)
    // The page the alpha mask lets show through; the canvas itself when
    // none. An object painted alone on the window's picture takes the page
    // bitmap, not the hint balloon or typed text that may lie over it there.
    const QImage* Pagina = nullptr;
};

// Paints an "image" object from its fields. The alpha mask blends in the
// page's pixels under the rectangle.
void DesenharObjetoImage(const TCamposDoObjeto& objeto, QImage& tela, TModoDaImagem modo = {});

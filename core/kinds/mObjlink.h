#pragma once
// The "link" kind: a hot-spot rectangle over the page. It tints what lies
// under it with a checkerboard of its colour (or leaves it untouched when
// transparent) and may draw a frame; what it is for is being clicked, which
// the active objects handle.

#include <QImage>
#include <QStringList>

class TCamposDoObjeto;

// Fields of a "link" line. 6 to 9 (hint and highlight switch) and 15 to 17
// (actions) belong to the active objects.
namespace CampoLink {
enum : int {
    Cor = 0,
    Esquerda = 1,
    Topo = 2,
    Largura = 3,
    Altura = 4,
    Transparente = 5,  // exactly "0" tints the rectangle
    CorDeDestaque = 10,
    Contorno = 11,
    EspessuraDoContorno = 12,
    CorDoContorno = 13,
    Visivel = 14,
};
}

struct TModoDoLink {
    bool Forcar = false;     // paint it even when hidden (the design view)
    bool Destacado = false;  // tinted in the highlight colour, transparent or not
};

// Paints the link whose fields are given onto the picture.
void DesenharObjetoLink(const TCamposDoObjeto& campos, QImage& tela, TModoDoLink modo = {});

#pragma once
// The "button" kind: a picture stretched into a rectangle with a centred
// caption and its shadow. Pressed, the picture's colours are inverted; the
// caption looks the same. A button whose picture is missing or unreadable
// paints nothing at all, caption included, and nothing is reported (its
// rectangle still takes part in hit testing).

#include <QImage>
#include <QStringList>

class TCamposDoObjeto;

// Fields of a "button" line. 15 to 18 (hint and highlight switch) and 20 to
// 22 (actions) belong to the active objects.
namespace CampoButton {
enum : int {
    Arquivo = 0,  // folder macros and script variables are expanded
    Esquerda = 1,
    Topo = 2,
    Largura = 3,
    Altura = 4,
    Transparente = 5,
    CorTransparente = 6,
    Texto = 7,  // folder macros and script variables are expanded
    Fonte = 8,  // then its size and style
    CorDaFonte = 11,
    Sombra = 12,  // direction 1 to 4, then distance and colour
    TamanhoDaSombra = 13,
    CorDaSombra = 14,
    Visivel = 19,
};
}

struct TModoDoButton {
    bool Forcar = false;       // paint it even when hidden (the design view)
    bool Pressionado = false;  // the pressed look (held, or highlighted)
};

// Paints the button whose fields are given onto the picture.
void DesenharObjetoButton(const TCamposDoObjeto& campos, QImage& tela, TModoDoButton modo = {});

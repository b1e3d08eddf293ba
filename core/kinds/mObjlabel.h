#pragma once
// The "label" kind: one line of text turned about its origin, with a shadow
// and an outline, painted into a picture or typed onto the presentation
// window's visible picture one character at a time.

#include <QImage>
#include <QString>

class QWidget;
class TCamposDoObjeto;

// Fields of a "label" line.
namespace CampoLabel {
enum : int {
    Texto = 0,
    Esquerda = 1,  // the origin, also the pivot of the rotation
    Topo = 2,
    Fonte = 3,
    Tamanho = 4,
    Estilo = 5,
    Cor = 6,
    Sombra = 7,
    TamanhoDaSombra = 8,
    CorDaSombra = 9,
    Angulo = 10,  // degrees, counter-clockwise
    Contorno = 11,
    CorDoContorno = 12,
    Visivel = 13,
};
}

// The editor's origin marker of a label is this box at the origin.
inline constexpr int LadoDoMarcadorDoLabelPx = 20;

struct TModoDoLabel {
    bool Forcar = false;      // paint it even when hidden
    bool ModoEdicao = false;  // the stored text, and the origin marker
};

// Paints a "label" object from its fields.
void DesenharObjetoLabel(const TCamposDoObjeto& objeto, QImage& tela, TModoDoLabel modo = {});

// Types a "label" object of the current page onto the picture that the
// control shows, prefix after prefix, pausing atrasoMs after each character;
// Esc stops it.
void DatilografarObjetoLabel(const QString& nome, QWidget& controle, QImage& imagem, int atrasoMs);

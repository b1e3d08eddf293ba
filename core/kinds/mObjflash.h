#pragma once
// The "flash" kind: a Flash movie control made from the page's queue after
// the transition.

#include <QStringList>

class QWidget;
struct TControlesDoTipo;

namespace CampoFlash {
enum : int {
    Arquivo = 0,
    AutoReproducao = 5,
    Repetir = 6,
    MenuLargo = 7,
    UsarCorDeFundo = 8,
    CorDeFundo = 9,  // RRGGBB
    QuadroInicial = 10,
    AltaQualidade = 11,
    Visivel = 12,  // the movie is loaded only then
};
}

// The queue's controls, from its last entry to its first; an entry whose
// file is missing, or a program that plays no Flash movies, makes none.
void CriarObjetosFlash(QWidget& janela, const QStringList& fila, TControlesDoTipo& controles);

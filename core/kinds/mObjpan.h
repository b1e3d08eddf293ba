#pragma once
// The "pan" kind: a picture larger than its frame that the viewer drags
// about, made from the page's queue after the transition.

#include <QStringList>

class QWidget;
struct TControlesDoTipo;

namespace CampoPan {
enum : int {
    Arquivo = 0,
    Transparente = 5,
    Cor = 6,
    Contorno = 7,
    Visivel = 8,
};
}

// From the queue's last entry to its first; an entry whose file is missing
// makes no control.
void CriarObjetosPan(QWidget& janela, const QStringList& fila, TControlesDoTipo& controles);

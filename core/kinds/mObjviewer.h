#pragma once
// The "viewer" kind: a local file (a web page, a picture, a PDF document)
// shown in a web control made from the page's queue after the transition.

#include <QStringList>

class QWidget;
struct TControlesDoTipo;

namespace CampoViewer {
enum : int {
    Arquivo = 0,
    Visivel = 5,
};
}

// From the queue's last entry to its first; an entry whose file is missing
// makes no control.
void CriarObjetosViewer(QWidget& janela, const QStringList& fila, TControlesDoTipo& controles);

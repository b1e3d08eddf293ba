#pragma once
// The "video" kind and the media operations: a page's video object places
// and loads the presentation window's single video panel, and every media
// device of the window (the video and the three sound channels) is driven
// through ExecutarOperacaoDeMidia.

#include "platform/media.h"

#include <QRect>
#include <QString>

class TCamposDoObjeto;
class QWidget;

namespace CampoVideo {
enum : int {
    Arquivo = 0,
    AutoReproducao = 5,
    Repetir = 6,
    Visivel = 7,
};
}

// The page's video, as its object's fields gave it.
struct TEstrutObjFilme {
    QString Arquivo;  // folder macros and variables expanded
    QRect Limites;    // position through the full-screen adjustment
    bool AutoReproducao = false;
    bool Repetir = false;  // read by the page loop when the video ends
    bool Exibir = false;
};

// The video object whose fields are in CamposDoObjetoAtual.
TEstrutObjFilme LerObjetoVideo(const TCamposDoObjeto& campos);

enum TOperacaoDeMidia : int {
    MidiaFechar = 0,
    MidiaAbrir = 1,  // a bare file name is looked for in the data folder
    MidiaTocar = 2,
    MidiaAbrirETocar = 3,
    MidiaRecomecar = 4,     // rewind, then play
    MidiaPausar = 5,        // a paused device resumes
    MidiaVoltarEParar = 6,  // rewind, then stop
    MidiaRecuar = 7,        // 2 frames back
    MidiaAvancar = 8,       // and above: 2 frames on
};

// One operation on a device. With posicionar (opening only), the panel
// takes the rectangle and shows the device's pictures over the whole of it.
// Failures are quiet: the operation then has no effect.
void ExecutarOperacaoDeMidia(QWidget* painel, platform::MediaPlayer& midia, int operacao,
                             const QString& arquivo, bool posicionar = false, QRect retangulo = {});

// Fills the record from the field list and, when it is to be shown, opens
// its file in the panel, which stays hidden.
void PrepararObjetoVideo(QWidget& painel, platform::MediaPlayer& midia,
                         const TCamposDoObjeto& campos, TEstrutObjFilme& video);
// After the transition: when the page has a video to show and its device is
// open, shows the panel and, with autoplay, plays; without, shows the first
// frame, stopped.
void ExibirObjetoVideo(QWidget& painel, platform::MediaPlayer& midia, const TEstrutObjFilme& video,
                       const QString& entradaDaPagina);

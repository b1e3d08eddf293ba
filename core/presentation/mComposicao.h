#pragma once
// Page composition: one page of the document drawn into a picture, either as
// a presentation shows it or as the editor's design view does. The
// presentation window and the design view both draw pages through here.
//
// Only painting happens here: the hit areas, the page controls and the
// transition are the callers'.

#include <QImage>
#include <QStringList>

enum class TModoDeComposicao {
    // The background, then the visible painted objects (texto, label, shape,
    // image, link, button) with their texts as the presentation shows them.
    Apresentacao,
    // Every painted object whether visible or not, with its stored text, the
    // parts a shaped window cuts away blacked out and, as the options say,
    // the labels' origin markers, a hatched box for each windowed object and
    // the markers of the key-bound scripts, all in drawing order.
    Edicao,
};

// The kind words of the 17 object kinds.
QStringList TiposDeObjeto();

struct TOpcoesDaComposicao {
    // The kinds (kind words) drawn besides the background.
    QStringList Tipos = TiposDeObjeto();
    // Design mode: the hatched boxes and the script markers.
    bool Marcadores = true;
    // Design mode: labels with their stored text and origin marker.
    bool OrigemDosLabels = true;
};

// Draws the page (an index of the page list) over the whole picture: its
// background, then its objects of the asked kinds in drawing order. A page
// that does not exist leaves the picture as it is.
void ComporPagina(QImage& imagem, int pagina, TModoDeComposicao modo,
                  const TOpcoesDaComposicao& opcoes = {});

#pragma once
// The page's own object, "slide": the background that every page is drawn
// on (a gradient, optionally covered by a wallpaper with its effects), the
// design view's placeholder of windowed objects, and the go-to-page prompt.
//
// Both drawing routines paint into the picture they are given, from the
// fields they are given.

#include "core/mPagina.h"

#include <QImage>
#include <QString>

class TCamposDoObjeto;

// Left, top, width and height of every windowed kind.
namespace CampoJanelado {
enum : int {
    Esquerda = 1,
    Topo = 2,
    Largura = 3,
    Altura = 4,
};
}

// Replaces the whole picture with the background of the page whose "slide"
// fields are given, drawn at the page size in use and stretched to the
// picture. With the window frame (the editor's design view) the page is
// blacked out where a window shaped by a picture (styles 2 and 3, not kept
// on top) will be cut away. A missing or unreadable picture leaves its part
// out; nothing is reported.
void DesenharFundoDaPagina(QImage& pagina, const TCamposDoObjeto& slide, bool comMolduraDaJanela);

// The design view's stand-in for a windowed object: a cross-hatched box
// with the caption centred on it in white on black.
void DesenharCaixaHachurada(QImage& pagina, const TCamposDoObjeto& objeto, const QString& rotulo);

// Asks for a page number (counted from 1) in the system's input box; a
// number of an existing page makes that page current, remembering the one
// left as the marked page, and gives true.
bool PerguntarNumeroDaPagina(const QString& titulo, const QString& prompt);

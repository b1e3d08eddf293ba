#pragma once
// Pictures of the current page taken out of the editor: printed, exported
// as a JPEG file, or made the desktop's wallpaper. Each draws the page's
// painted content without the design view's placeholders into the page
// bitmap, so the caller redraws its canvas afterwards.

#include <QImage>
#include <QString>

namespace editor {

// The current page without the placeholders of windowed objects and
// scripts.
QImage FiguraDaPaginaAtual();

// The print dialog, then the copies asked for; the number printed.
int ImprimirPaginaAtual();

// Asks for a JPEG file (the project's folder and the page's number as the
// proposed name) and writes the page at its size. False when cancelled or
// not written.
bool ExportarPaginaAtual();

// The page as "papel_tapiz.jpg" in the editor's own data folder, stretched
// over the desktop. False when it could not be written or set.
bool DefinirPaginaComoPapelDeParede();

}  // namespace editor

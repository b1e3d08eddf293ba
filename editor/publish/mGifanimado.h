#pragma once
// The animated GIF of a project's pages: one frame a page, each held for
// the same time, optionally looping for ever.

#include "editor/publish/mExportpag.h"

#include <QString>

namespace editor {

// Writes the GIF at the size of the first page. With `repetir` the first
// page also opens the file as a frame of no delay that carries the loop, as
// players take the loop from the first frame. A GIF frame delay is counted
// in hundredths, so the duration is cut to whole hundredths, at least one.
ResultadoDaExportacao CriarGifAnimado(const PaginasParaExportar& paginas, int duracaoDoQuadroMs,
                                      bool repetir, const QString& arquivoGif);

}  // namespace editor

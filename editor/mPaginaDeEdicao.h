#pragma once
// The design view of a page: the current page drawn into the page bitmap
// by the page composition (core/presentation/mComposicao.h),
// as the author works on it. Every object is drawn whether visible or not,
// texts as typed; windowed objects, which only a presentation makes into
// controls, appear as labelled hatched boxes in their place of the drawing
// order, and key-bound scripts as name markers.

namespace editor {

// Draws the current page into Modelo.Vista.ImagemDaPagina. semMarcadores leaves
// out the hatched boxes and the script markers (a clean picture of the
// painted content); marcarLabels shows the labels' origin markers.
void DesenharPaginaDeEdicao(bool semMarcadores, bool marcarLabels);

// Rebuilds the current page's hit-test table and draws the page with every
// mark, as the canvas shows it.
void DesenharPaginaNaImagem();

}  // namespace editor

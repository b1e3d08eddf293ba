#pragma once
// What the page exports (SWF movie, animated GIF, AVI video, page images)
// share: where their page pictures come from and how they report the
// outcome. The exports draw each page when they need it, so a long run
// holds one page picture at a time.

#include <QImage>
#include <QString>
#include <functional>

namespace editor {

// Draws page `indice` (from 0) into `imagem`; false when it cannot be drawn.
using DesenharPagina = std::function<bool(int indice, QImage& imagem)>;

struct PaginasParaExportar {
    int Quantidade = 0;
    DesenharPagina Desenhar;
};

// Empty when the export was written, else the message that ends the run.
struct ResultadoDaExportacao {
    QString Erro;
    bool ok() const { return Erro.isEmpty(); }
};

// Draws one page for an export. A page that cannot be drawn stops the export
// with the message returned, since a blank frame in its place would pass
// unnoticed; empty when the picture is ready.
QString DesenharPaginaParaExportar(const PaginasParaExportar& paginas, int indice, QImage& imagem);

// The editor's one drawing of a page for a file (thumbnails, page images,
// the exports): the current page composed into the page bitmap as a clean
// design view, every painted object shown whether visible or not, no
// placeholder for the windowed kinds.
void ComporPaginaAtual();
// Page `indice` of the open project becomes the current page and is
// composed; `imagem` gets a copy at the page size. False when there is no
// such page.
bool DesenharPaginaDoProjeto(int indice, QImage& imagem);
// Every page of the open project, drawn on demand.
PaginasParaExportar PaginasDoProjeto();

}  // namespace editor

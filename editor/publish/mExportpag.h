#pragma once
// What the page exports (SWF movie, animated GIF, AVI video) share: where
// their page pictures come from and how they report the outcome. The
// exports draw each page when they need it, so a long run holds one page
// picture at a time.

#include <QImage>
#include <QString>
#include <functional>

namespace editor {

// Draws page `indice` (from 0) into `imagem`; false when it cannot be drawn.
using DesenharPagina = std::function<bool(int indice, QImage& imagem)>;

struct PaginasParaExportar {
    int quantidade = 0;
    DesenharPagina desenhar;
};

// Empty when the export was written, else the message that ends the run.
struct ResultadoDaExportacao {
    QString erro;
    bool ok() const { return erro.isEmpty(); }
};

// Draws one page for an export. A page that cannot be drawn stops the export
// with the message returned, since a blank frame in its place would pass
// unnoticed; empty when the picture is ready.
QString DesenharPaginaParaExportar(const PaginasParaExportar& paginas, int indice, QImage& imagem);

}  // namespace editor

/*
 * Supplies the exports with page pictures: PaginasDoProjeto hands them a callback that makes the
 * asked page current in the shared Modelo, composes it there and copies the bitmap out.
 */
#include "editor/publish/mExportpag.h"

#include "core/mObjdef.h"
#include "editor/mPaginaDeEdicao.h"

namespace editor {

QString DesenharPaginaParaExportar(const PaginasParaExportar& paginas, int indice, QImage& imagem) {
    imagem = QImage();
    if (paginas.Desenhar && paginas.Desenhar(indice, imagem) && !imagem.isNull()) return {};
    return QStringLiteral("No se pudo dibujar la página %1.").arg(indice + 1);
}

void ComporPaginaAtual() { DesenharPaginaDeEdicao(true, false); }

bool DesenharPaginaDoProjeto(int indice, QImage& imagem) {
    if (indice < 0 || indice >= Modelo.Documento.ListaDePaginas.size()) return false;
    Modelo.Vista.PaginaAtual = indice;
    ComporPaginaAtual();
    // A copy, since the next page is composed into the same bitmap.
    imagem = Modelo.Vista.ImagemDaPagina.copy();
    return !imagem.isNull();
}

PaginasParaExportar PaginasDoProjeto() {
    return {int(Modelo.Documento.ListaDePaginas.size()), DesenharPaginaDoProjeto};
}

}  // namespace editor

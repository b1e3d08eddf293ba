/*
 * Composes the current page into the page bitmap with the author's marks; the canvas entry
 * rebuilds the hit-test table first, so that clicks and picture come from the same page state.
 */
#include "editor/mPaginaDeEdicao.h"

#include "core/mObjdef.h"
#include "core/presentation/mComposicao.h"
#include "core/presentation/mObjativo.h"
#include "platform/pointer.h"

namespace editor {

void DesenharPaginaDeEdicao(bool semMarcadores, bool marcarLabels) {
    platform::BusyCursor ampulheta;
    ComporPagina(Modelo.Vista.ImagemDaPagina, Modelo.Vista.PaginaAtual, TModoDeComposicao::Edicao,
                 {.Marcadores = !semMarcadores, .OrigemDosLabels = marcarLabels});
}

void DesenharPaginaNaImagem() {
    MontarAreasDosObjetos();
    DesenharPaginaDeEdicao(false, true);
}

}  // namespace editor

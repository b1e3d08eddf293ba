#include "editor/mPaginaDeEdicao.h"

#include "core/kinds/mObjimage.h"
#include "core/kinds/mObjlabel.h"
#include "core/kinds/mObjprog.h"
#include "core/kinds/mObjshape.h"
#include "core/kinds/mObjslide.h"
#include "core/kinds/mObjtexto.h"
#include "core/mObjdef.h"
#include "core/mObjstore.h"
#include "core/presentation/mObjativo.h"
#include "platform/pointer.h"

namespace editor {

namespace {

// The windowed kinds, which only a presentation turns into controls.
bool TipoEmJanela(int tipo) {
    switch (tipo) {
        case TipoMemo:
        case TipoRtf:
        case TipoVideo:
        case TipoEdit:
        case TipoFlash:
        case TipoPan:
        case TipoList:
        case TipoBrowser:
        case TipoGif:
        case TipoViewer:
            return true;
        default:
            return false;
    }
}

// The object whose fields are loaded, as the design view draws it.
void DesenharObjetoDeEdicao(const QString& nome, bool semMarcadores, bool marcarLabels) {
    QImage& tela = Modelo.ImagemDaPagina;
    const int tipo = ObterTipoDoObjeto(nome);
    switch (tipo) {
        case TipoSlide:
            DesenharFundoDaPagina(true);
            return;
        case TipoTexto:
            DesenharObjetoTexto(nome, tela, {.Forcar = true, .TextoCru = true});
            return;
        case TipoLabel:
            DesenharObjetoLabel(nome, tela, {.Forcar = true, .ModoEdicao = marcarLabels});
            return;
        case TipoShape:
            DesenharObjetoShape(nome, tela, {.Forcar = true});
            return;
        case TipoImage:
            DesenharObjetoImage(nome, tela, {.Forcar = true});
            return;
        case TipoProg:
            if (!semMarcadores) DesenharMarcadorProg(nome);
            return;
        default:
            if (!semMarcadores && TipoEmJanela(tipo)) DesenharCaixaHachurada(nome);
    }
}

}  // namespace

void DesenharPaginaDeEdicao(bool semMarcadores, bool marcarLabels) {
    platform::BusyCursor ampulheta;
    const QStringList nomes =
        Modelo.ListaDePaginas.value(Modelo.PaginaAtual).split(u';', Qt::SkipEmptyParts);
    for (const QString& nome : nomes)
        if (LerCamposDoObjeto(nome)) DesenharObjetoDeEdicao(nome, semMarcadores, marcarLabels);
}

void DesenharPaginaNaImagem() {
    MontarAreasDosObjetos();
    DesenharPaginaDeEdicao(false, true);
}

}  // namespace editor

#include "editor/publish/mExportpag.h"

#include "core/kinds/mObjimage.h"
#include "core/kinds/mObjlabel.h"
#include "core/kinds/mObjshape.h"
#include "core/kinds/mObjslide.h"
#include "core/kinds/mObjtexto.h"
#include "core/mObjdef.h"
#include "core/mObjstore.h"
#include "platform/pointer.h"

namespace editor {
namespace {

using TDesenhoDoTipo = void (*)(const QString& nome);
struct TTipoDesenhado {
    TTipoDeObjeto Tipo;
    TDesenhoDoTipo Desenhar;
};
// The kinds painted into the page bitmap. The page's own line draws the
// background with the cut-away parts of a shaped window, as the author
// will see them.
constexpr TTipoDesenhado TiposDesenhados[] = {
    {TipoSlide, [](const QString&) { DesenharFundoDaPagina(true); }},
    {TipoTexto,
     [](const QString& nome) {
         DesenharObjetoTexto(nome, Modelo.ImagemDaPagina, {.Forcar = true, .TextoCru = true});
     }},
    {TipoLabel,
     [](const QString& nome) {
         DesenharObjetoLabel(nome, Modelo.ImagemDaPagina, {.Forcar = true});
     }},
    {TipoShape,
     [](const QString& nome) {
         DesenharObjetoShape(nome, Modelo.ImagemDaPagina, {.Forcar = true});
     }},
    {TipoImage,
     [](const QString& nome) {
         DesenharObjetoImage(nome, Modelo.ImagemDaPagina, {.Forcar = true});
     }},
};

}  // namespace

QString DesenharPaginaParaExportar(const PaginasParaExportar& paginas, int indice, QImage& imagem) {
    imagem = QImage();
    if (paginas.desenhar && paginas.desenhar(indice, imagem) && !imagem.isNull()) return {};
    return QStringLiteral("No se pudo dibujar la página %1.").arg(indice + 1);
}

void ComporPaginaAtual() {
    platform::BusyCursor ampulheta;
    const QStringList nomes =
        Modelo.ListaDePaginas.value(Modelo.PaginaAtual).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& nome : nomes) {
        if (!LerCamposDoObjeto(nome)) continue;
        const int tipo = ObterTipoDoObjeto(nome);
        for (const TTipoDesenhado& desenhado : TiposDesenhados)
            if (desenhado.Tipo == tipo) desenhado.Desenhar(nome);
    }
}

bool DesenharPaginaDoProjeto(int indice, QImage& imagem) {
    if (indice < 0 || indice >= Modelo.ListaDePaginas.size()) return false;
    Modelo.PaginaAtual = indice;
    ComporPaginaAtual();
    imagem = Modelo.ImagemDaPagina.copy();
    return !imagem.isNull();
}

PaginasParaExportar PaginasDoProjeto() {
    return {int(Modelo.ListaDePaginas.size()), DesenharPaginaDoProjeto};
}

}  // namespace editor

#include "core/presentation/mComposicao.h"

#include "core/kinds/mObjbutton.h"
#include "core/kinds/mObjimage.h"
#include "core/kinds/mObjlabel.h"
#include "core/kinds/mObjlink.h"
#include "core/kinds/mObjprog.h"
#include "core/kinds/mObjshape.h"
#include "core/kinds/mObjslide.h"
#include "core/kinds/mObjtexto.h"
#include "core/mObjdef.h"
#include "core/mObjstore.h"

#include <QLatin1String>
#include <optional>

namespace {

using O = TCamposDoObjeto;
using TOpcoes = TOpcoesDaComposicao;
using TDesenho = void (*)(QImage& imagem, const O& objeto, const QString& nome,
                          const TOpcoes& opcoes);

void SemDesenho(QImage&, const O&, const QString&, const TOpcoes&) {}

// The windowed kinds become controls in a presentation; the design view
// shows where they lie.
void CaixaHachurada(QImage& imagem, const O& objeto, const QString& nome, const TOpcoes& opcoes) {
    if (opcoes.Marcadores) DesenharCaixaHachurada(imagem, objeto, nome);
}

// How each kind is drawn in each mode; a kind without a row is not drawn.
struct TDesenhoDoTipo {
    TTipoDeObjeto Tipo;
    TDesenho Apresentacao;
    TDesenho Edicao;
};
constexpr TDesenhoDoTipo DesenhosDosTipos[] = {
    {TipoSlide,
     [](QImage& i, const O& o, const QString&, const TOpcoes&) {
         DesenharFundoDaPagina(i, o, false);
     },
     [](QImage& i, const O& o, const QString&, const TOpcoes&) {
         DesenharFundoDaPagina(i, o, true);
     }},
    {TipoTexto,
     [](QImage& i, const O& o, const QString&, const TOpcoes&) { DesenharObjetoTexto(o, i); },
     [](QImage& i, const O& o, const QString&, const TOpcoes&) {
         DesenharObjetoTexto(o, i, {.Forcar = true, .TextoCru = true});
     }},
    {TipoLabel,
     [](QImage& i, const O& o, const QString&, const TOpcoes&) { DesenharObjetoLabel(o, i); },
     [](QImage& i, const O& o, const QString&, const TOpcoes& opcoes) {
         DesenharObjetoLabel(o, i, {.Forcar = true, .ModoEdicao = opcoes.OrigemDosLabels});
     }},
    {TipoShape,
     [](QImage& i, const O& o, const QString&, const TOpcoes&) { DesenharObjetoShape(o, i); },
     [](QImage& i, const O& o, const QString&, const TOpcoes&) {
         DesenharObjetoShape(o, i, {.Forcar = true});
     }},
    {TipoImage,
     [](QImage& i, const O& o, const QString&, const TOpcoes&) { DesenharObjetoImage(o, i); },
     [](QImage& i, const O& o, const QString&, const TOpcoes&) {
         DesenharObjetoImage(o, i, {.Forcar = true});
     }},
    {TipoLink,
     [](QImage& i, const O& o, const QString&, const TOpcoes&) { DesenharObjetoLink(o, i); },
     [](QImage& i, const O& o, const QString&, const TOpcoes&) {
         DesenharObjetoLink(o, i, {.Forcar = true});
     }},
    {TipoButton,
     [](QImage& i, const O& o, const QString&, const TOpcoes&) { DesenharObjetoButton(o, i); },
     [](QImage& i, const O& o, const QString&, const TOpcoes&) {
         DesenharObjetoButton(o, i, {.Forcar = true});
     }},
    {TipoProg, SemDesenho,
     [](QImage& i, const O& o, const QString& nome, const TOpcoes& opcoes) {
         if (opcoes.Marcadores) DesenharMarcadorProg(i, o, nome);
     }},
    {TipoMemo, SemDesenho, CaixaHachurada},
    {TipoRtf, SemDesenho, CaixaHachurada},
    {TipoEdit, SemDesenho, CaixaHachurada},
    {TipoVideo, SemDesenho, CaixaHachurada},
    {TipoFlash, SemDesenho, CaixaHachurada},
    {TipoPan, SemDesenho, CaixaHachurada},
    {TipoList, SemDesenho, CaixaHachurada},
    {TipoBrowser, SemDesenho, CaixaHachurada},
    {TipoGif, SemDesenho, CaixaHachurada},
    {TipoViewer, SemDesenho, CaixaHachurada},
};

TDesenho DesenhoDoTipo(int tipo, TModoDeComposicao modo) {
    for (const TDesenhoDoTipo& desenho : DesenhosDosTipos)
        if (desenho.Tipo == tipo)
            return modo == TModoDeComposicao::Edicao ? desenho.Edicao : desenho.Apresentacao;
    return SemDesenho;
}

bool EPagina(const QString& nome) {
    return nome.compare(QLatin1String("slide"), Qt::CaseInsensitive) == 0;
}

// The page's own object is drawn whatever kinds were asked for; no other
// object counts as the page.
int TipoADesenhar(const QString& nome, const QStringList& tipos) {
    if (EPagina(nome)) return TipoSlide;
    const int tipo = ObterTipoDoObjeto(nome);
    if (tipo <= TipoSlide || !tipos.contains(QLatin1String(NomesDosTiposDeObjeto[tipo]))) return -1;
    return tipo;
}

}  // namespace

QStringList TiposDeObjeto() {
    QStringList tipos;
    for (int tipo = TipoSlide + 1; tipo < QuantidadeDeTipos; ++tipo)
        tipos.append(QLatin1String(NomesDosTiposDeObjeto[tipo]));
    return tipos;
}

void ComporPagina(QImage& imagem, int pagina, TModoDeComposicao modo,
                  const TOpcoesDaComposicao& opcoes) {
    if (pagina < 0 || pagina >= Modelo.Documento.ListaDePaginas.size()) return;
    const QStringList nomes =
        Modelo.Documento.ListaDePaginas[pagina].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& nome : nomes) {
        const int tipo = TipoADesenhar(nome, opcoes.Tipos);
        if (tipo < 0) continue;
        if (const std::optional<TCamposDoObjeto> objeto = LerObjeto(pagina, nome))
            DesenhoDoTipo(tipo, modo)(imagem, *objeto, nome, opcoes);
    }
}

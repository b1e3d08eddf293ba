// The project reader, with the editor's rules and then the player's, on
// any bytes. A refused file must leave the model as it was; an accepted one
// must have every object readable and, in the editor, save, load and save
// again to the same bytes.

#include "core/mObjdef.h"
#include "core/mObjio.h"
#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "tests/core/regrasdoplayer.h"
#include "tests/fuzz/ambiente.h"

#include <QSize>

namespace {

// Everything of the model that a load may change, as text.
QStringList RetratoDoModelo() {
    const TEstrutPropPrj& p = Modelo.Documento.PropriedadesDoProjeto;
    QStringList retrato = Modelo.Documento.ListaDePaginas;
    retrato << "--" << Modelo.Documento.ListaDePropriedades.Linhas() << "--" << p.TituloDaJanela
            << p.ImagemDaJanela << p.CorDaJanela << p.ArquivosDeFontes;
    for (int numero : {p.Largura, p.Altura, p.EstiloDaJanela, Modelo.Vista.LarguraDaPagina,
                       Modelo.Vista.AlturaDaPagina, Modelo.Vista.ImagemDaPagina.width(),
                       Modelo.Vista.ImagemDaPagina.height(), Modelo.Vista.PaginaAtual})
        retrato << QString::number(numero);
    for (bool sinal : {p.AjustarATela, p.PermitirEsc, p.IgnorarAvisos, p.LimparVariaveisAoIniciar,
                       p.PararSomAoFinal, p.SempreVisivel, p.MenuDoBrowser, p.MenuDoFlash})
        retrato << QString::number(sinal);
    return retrato;
}

void LerTodosOsObjetos() {
    for (int pagina = 0; pagina < Modelo.Documento.ListaDePaginas.size(); ++pagina) {
        Modelo.Vista.PaginaAtual = pagina;
        for (const QString& nome :
             Modelo.Documento.ListaDePaginas[pagina].split(u';', Qt::SkipEmptyParts))
            LerCamposDoObjeto(nome);
    }
    Modelo.Vista.PaginaAtual = 0;
}

void SalvarCarregarESalvar(const TAmbienteDoFuzz& ambiente) {
    const QString copia = ambiente.Caminho("copia.vxp");
    Exigir(SalvarProjeto(copia, ambiente.CaixaDeAreia.path()),
           "an accepted project cannot be saved");
    const QByteArray primeira = LerArquivo(copia);
    Exigir(CarregarProjeto(copia), "a saved project cannot be read back");
    Exigir(SalvarProjeto(copia, ambiente.CaixaDeAreia.path()),
           "a read-back project cannot be saved");
    Exigir(LerArquivo(copia) == primeira, "save, load and save wrote different bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    TAmbienteDoFuzz& ambiente = Ambiente();
    const QString arquivo = ambiente.Caminho("entrada.vxp");
    GravarArquivo(arquivo, BytesDaEntrada(dados, tamanho));
    for (bool player : {false, true}) {
        RegrasDoPrograma = RegrasDoPlayerOuDoEditor(player);
        ambiente.Redefinir();
        const QStringList antes = RetratoDoModelo();
        if (!CarregarProjeto(arquivo)) {
            Exigir(RetratoDoModelo() == antes, "a refused project changed the model");
            continue;
        }
        Exigir(Modelo.Vista.ImagemDaPagina.size() ==
                   QSize(Modelo.Vista.LarguraDaPagina, Modelo.Vista.AlturaDaPagina),
               "the page bitmap is not the page's size");
        // The player may fit a page to a screen smaller than any project's
        // page, so only the upper bounds hold for the page in use.
        const int largura = Modelo.Vista.LarguraDaPagina, altura = Modelo.Vista.AlturaDaPagina;
        Exigir(largura <= MaiorLadoDaPaginaPx && altura <= MaiorLadoDaPaginaPx &&
                   qint64(largura) * altura <= MaiorAreaDaPaginaPx,
               "a page larger than any project may have");
        LerTodosOsObjetos();
        if (!player) SalvarCarregarESalvar(ambiente);
    }
    RegrasDoPrograma = {};
    return 0;
}

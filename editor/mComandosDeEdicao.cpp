/*
 * Binds menu item names to editing operations and reports what the window must show afterwards.
 * The window finds an entry by name in one constant table and calls its function, which runs an
 * operation of the edit or insert units and wraps the answer in a TResultadoDoComando. Small
 * helpers build these results, and some also set TEstadoDoEditor::ManterSelecao, which decides
 * whether the selection outlives the redraw. An operation that changed nothing mostly yields an
 * empty result, so nothing is refreshed.
 */
#include "editor/mComandosDeEdicao.h"

#include "core/mObjdef.h"
#include "editor/dialogs/mBotoes.h"
#include "editor/dialogs/mCopiarslid.h"
#include "editor/dialogs/mDefbutton.h"
#include "editor/mEdicao.h"
#include "editor/mInserir.h"

namespace editor {

namespace {

using R = TResultadoDoComando;

// An empty name means that nothing happened and becomes the default result, Nenhuma, so callers
// can pass on an operation's answer unchecked.
R Objeto(const QString& nome) { return nome.isEmpty() ? R{} : R{TAtualizacao::Objeto, nome}; }

R Paginas() { return {TAtualizacao::Paginas, QString()}; }

// A new object is current alone; a dialog that inserted nothing may answer
// with the page.
R Inserido(TEstadoDoEditor& e, const QString& nome) {
    // The page's name is passed on as the object to show, but without the Inserido mark, so the
    // hint on moving a new object stays away.
    if (nome.isEmpty() || EhAPagina(nome)) return Objeto(nome);
    e.ManterSelecao = false;
    return {TAtualizacao::Objeto, nome, true};
}

// The selection survives the redraw after it was restacked, aligned or
// sized.
R SelecaoMantida(TEstadoDoEditor& e, bool mudou) {
    if (!mudou) return R{};
    // Set before the result goes back, because the refresh reads it: left false, the current
    // object would be selected alone and the other selected ones dropped.
    e.ManterSelecao = true;
    return Objeto(Modelo.Vista.ObjetoSelecionado);
}

// The table stores plain function pointers that take the state alone, so the kind of object is a
// template argument; each instance is a function of its own.
template <TTipoDeObjeto Tipo>
R InserirPadrao(TEstadoDoEditor& e) {
    return Inserido(e, InserirObjetoPadrao(e, Tipo));
}

template <int Preset>
R InserirTexto(TEstadoDoEditor& e) {
    return Inserido(e, InserirObjTexto(e, Preset));
}

template <TTipoDeFigura Tipo>
R InserirFigura(TEstadoDoEditor& e) {
    return Inserido(e, InserirObjImagem(e, QString(), Tipo));
}

template <TTipoDeDocumento Tipo>
R InserirDocumento(TEstadoDoEditor& e) {
    return Inserido(e, InserirObjFlash(e, QString(), Tipo));
}

template <TOrdemDosObjetos Ordem>
R Reordenar(TEstadoDoEditor& e) {
    // The flag from the operation decides whether there is anything to show, so restacking that
    // changes nothing causes no redraw.
    return SelecaoMantida(e, AlterarOrdemDosObjetos(e, Ordem));
}

template <TAlinhamento Alinhamento>
R Alinhar(TEstadoDoEditor& e) {
    // Alignment, like sizing below, asks the operation itself to take the snapshot, so none is
    // taken here.
    return SelecaoMantida(e, AlinharObjetosSelecionados(e, Alinhamento, TSnapshot::Guardar));
}

template <TIgualdade Igualdade>
R Igualar(TEstadoDoEditor& e) {
    return SelecaoMantida(e, IgualarTamanhoDosObjetos(e, Igualdade, TSnapshot::Guardar));
}

int QuantidadeDePaginas() { return int(Modelo.Documento.ListaDePaginas.size()); }

R CopiarObjetosSelecionados(TEstadoDoEditor& e) {
    // With the page current there is no object to copy, and the dialog is not opened.
    if (EhAPagina(Modelo.Vista.ObjetoSelecionado)) return R{};
    // The object the dialog names becomes the only selected one; the originals do not stay
    // selected.
    e.ManterSelecao = false;
    return Objeto(ExibirCopiaDePaginas(e, CopiarObjetos));
}

// The page dialog's modes that change the page list: a page refresh when
// they did.
template <TModoDaCopia Modo, int MinimoDePaginas>
R MudarPaginas(TEstadoDoEditor& e) {
    // The minimum is checked before the dialog opens. Deleting needs 2 pages, so with a single
    // page the command does nothing; copying and sending need 1.
    if (QuantidadeDePaginas() < MinimoDePaginas) return R{};
    // The name the dialog answers with only tells whether something was done. The page list may
    // have changed, so the pages are refreshed and not one object.
    return ExibirCopiaDePaginas(e, Modo).isEmpty() ? R{} : Paginas();
}

R ExcluirObjetos(TEstadoDoEditor& e) {
    // The page test comes first, and its short circuit keeps the deletion from running while the
    // page is current.
    if (EhAPagina(Modelo.Vista.ObjetoSelecionado) || !ExcluirObjetosSelecionados(e)) return R{};
    // The deleted objects can no longer be current, so the page takes their place.
    return Objeto(NomeDaPagina);
}

// The tool bar's two buttons act on the page when it is the current object
// and on the selected objects otherwise.
R DuplicarObj(TEstadoDoEditor& e) {
    if (EhAPagina(Modelo.Vista.ObjetoSelecionado)) return MudarPaginas<CopiarPagina, 1>(e);
    return CopiarObjetosSelecionados(e);
}

R ExcluirObj(TEstadoDoEditor& e) {
    // With the page current and just one page left, control falls through to ExcluirObjetos, which
    // refuses the page, so the button has no effect.
    if (EhAPagina(Modelo.Vista.ObjetoSelecionado) && QuantidadeDePaginas() >= 2)
        return MudarPaginas<BorrarPaginas, 2>(e);
    return ExcluirObjetos(e);
}

constexpr TGuarda Salvo = TGuarda::ProjetoSalvo;
constexpr TGuarda Livre = TGuarda::Nenhuma;

// Pasting and inserting objects are marked Salvo, everything else Livre. The functions do not look
// at the guard themselves: whoever calls Executar must honour it first. Names must be unique,
// since the lookup stops at the first match.
const TComandoDeEdicao Comandos[] = {
    {"itmDesfazer", Livre,
     [](TEstadoDoEditor& e) {
         // Undoing may bring back or remove whole pages, so the pages are refreshed whatever was
         // undone.
         DesfazerAlteracao(e);
         return Paginas();
     }},
    {"itmColar", Salvo,
     [](TEstadoDoEditor& e) {
         // Cleared before pasting, so that the pasted object is selected alone.
         e.ManterSelecao = false;
         return Objeto(ColarDaAreaDeTransferencia(e));
     }},
    {"itmExcluirObj", Livre, ExcluirObjetos},
    {"itmCopiarObj", Livre, CopiarObjetosSelecionados},
    {"itmCopiarSlide", Livre, MudarPaginas<CopiarPagina, 1>},
    {"itmEnviarSlide", Livre, MudarPaginas<EnviarPaginas, 1>},
    {"itmDelSlide", Livre, MudarPaginas<BorrarPaginas, 2>},
    {"tbtDuplicar", Livre, DuplicarObj},
    {"tbtExcluir", Livre, ExcluirObj},
    {"itmTrazerParaFrente", Livre, Reordenar<TOrdemDosObjetos::ParaAFrente>},
    {"itmEnviarParaTras", Livre, Reordenar<TOrdemDosObjetos::ParaOFundo>},
    {"itmAvancarObj", Livre, Reordenar<TOrdemDosObjetos::UmPassoAFrente>},
    {"itmRecuarObj", Livre, Reordenar<TOrdemDosObjetos::UmPassoAtras>},
    {"itmAlinharEsquerda", Livre, Alinhar<TAlinhamento::Esquerda>},
    {"itmAlinharDireita", Livre, Alinhar<TAlinhamento::Direita>},
    {"itmAlinharTopo", Livre, Alinhar<TAlinhamento::Topo>},
    {"itmAlinharBaixo", Livre, Alinhar<TAlinhamento::Base>},
    {"itmAlinharCentro", Livre, Alinhar<TAlinhamento::Centro>},
    {"itmAlinharHoriz", Livre, Alinhar<TAlinhamento::CentroHorizontal>},
    {"itmAlinharVerti", Livre, Alinhar<TAlinhamento::CentroVertical>},
    {"itmAlinharSlide", Livre, Alinhar<TAlinhamento::CentroDaPagina>},
    {"itmTamanhoHoriz", Livre, Igualar<TIgualdade::Largura>},
    {"itmTamanhoVerti", Livre, Igualar<TIgualdade::Altura>},
    {"itmTamanhoAmbos", Livre, Igualar<TIgualdade::Ambos>},
    {"itmInsSlide", Livre,
     [](TEstadoDoEditor& e) { return InserirNovaPagina(e, TSnapshot::Guardar) ? Paginas() : R{}; }},
    {"itmAddSlide", Livre,
     [](TEstadoDoEditor& e) {
         return AdicionarNovaPagina(e, TSnapshot::Guardar) ? Paginas() : R{};
     }},
    {"itmObjTexto", Salvo, InserirTexto<0>},
    {"itmObjEdit", Salvo, InserirPadrao<TipoEdit>},
    {"itmObjShape", Salvo, [](TEstadoDoEditor& e) { return Inserido(e, InserirObjShape(e)); }},
    {"itmObjImagem", Salvo, InserirFigura<TTipoDeFigura::Imagem>},
    {"itmObjFilme", Salvo,
     [](TEstadoDoEditor& e) { return Inserido(e, InserirObjFilme(e, QString())); }},
    {"itmObjLink", Salvo, InserirPadrao<TipoLink>},
    {"itmObjFlash", Salvo, InserirDocumento<TTipoDeDocumento::Flash>},
    {"itmObjLabel", Salvo, InserirPadrao<TipoLabel>},
    {"itmObjPanImg", Salvo, InserirFigura<TTipoDeFigura::Panoramica>},
    {"itmObjListBox", Salvo, InserirPadrao<TipoList>},
    {"itmObjProg", Salvo, InserirPadrao<TipoProg>},
    {"itmObjBrowser", Salvo,
     [](TEstadoDoEditor& e) { return Inserido(e, InserirObjBrowser(e, QString())); }},
    {"itmObjGIF", Salvo, InserirFigura<TTipoDeFigura::Gif>},
    {"itmObjMemo", Salvo, [](TEstadoDoEditor& e) { return Inserido(e, InserirObjMemo(e)); }},
    {"itmObjMemoRtf", Salvo, [](TEstadoDoEditor& e) { return Inserido(e, InserirObjMemoRtf(e)); }},
    {"itmObjButton", Salvo,
     [](TEstadoDoEditor& e) { return Inserido(e, ExibirEditorDeBotao(e, QString())); }},
    {"itmObjViewer", Salvo, InserirDocumento<TTipoDeDocumento::Visualizador>},
    {"itmBotoes", Salvo,
     [](TEstadoDoEditor& e) { return Inserido(e, ExibirBotoesPersonalizados(e)); }},
    {"popObjTexto_Normal", Salvo, InserirTexto<0>},
    {"popObjTexto_Titulo1", Salvo, InserirTexto<1>},
    {"popObjTexto_Titulo2", Salvo, InserirTexto<2>},
    {"popObjTexto_Titulo3", Salvo, InserirTexto<3>},
    {"popObjTexto_Corpo", Salvo, InserirTexto<4>},
    {"popObjTexto_Opcao", Salvo, InserirTexto<5>},
    {"popObjTexto_Voltar", Salvo, InserirTexto<6>},
    {"popObjTexto_Url", Salvo, InserirTexto<7>},
    {"popObjTexto_Data1", Salvo, InserirTexto<8>},
    {"popObjTexto_Data2", Salvo, InserirTexto<9>},
    {"popObjTexto_Variavel", Salvo, InserirTexto<10>},
};

}  // namespace

// The span views a table that lives as long as the program, so callers may keep it and the
// pointers into it.
std::span<const TComandoDeEdicao> ComandosDeEdicao() { return Comandos; }

const TComandoDeEdicao* ProcurarComandoDeEdicao(const QString& nome) {
    // The comparison is exact and respects case: "itmcolar" does not find "itmColar".
    for (const TComandoDeEdicao& comando : Comandos)
        if (nome == QLatin1String(comando.Nome)) return &comando;
    return nullptr;
}

}  // namespace editor

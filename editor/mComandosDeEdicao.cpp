#include "editor/mComandosDeEdicao.h"

#include "core/mObjdef.h"
#include "editor/mEdicao.h"
#include "editor/mInserir.h"

namespace editor {

namespace {

using R = TResultadoDoComando;

R Objeto(const QString& nome) { return nome.isEmpty() ? R{} : R{TAtualizacao::Objeto, nome}; }

R Paginas() { return {TAtualizacao::Paginas, QString()}; }

template <TTipoDeObjeto Tipo>
R InserirPadrao(TEstadoDoEditor& e) {
    return Objeto(InserirObjetoPadrao(e, Tipo));
}

R Reordenar(TEstadoDoEditor& e, TOrdemDosObjetos ordem) {
    return AlterarOrdemDosObjetos(e, ordem) ? Objeto(Modelo.Vista.ObjetoSelecionado) : R{};
}

constexpr QKeyCombination Atalho(Qt::Key tecla, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
    return QKeyCombination(mods, tecla);
}
constexpr Qt::KeyboardModifiers CtrlAlt = Qt::ControlModifier | Qt::AltModifier;
constexpr TGuarda Salvo = TGuarda::ProjetoSalvo;
constexpr TGuarda Livre = TGuarda::Nenhuma;

const TComandoDeEdicao Comandos[] = {
    {"itmDesfazer", Atalho(Qt::Key_Z), Livre,
     [](TEstadoDoEditor& e) {
         DesfazerAlteracao(e);
         return Paginas();
     }},
    {"itmColar", Atalho(Qt::Key_V), Livre,
     [](TEstadoDoEditor& e) { return Objeto(ColarDaAreaDeTransferencia(e)); }},
    {"itmTrazerParaFrente", Atalho(Qt::Key_PageUp), Livre,
     [](TEstadoDoEditor& e) { return Reordenar(e, TOrdemDosObjetos::ParaAFrente); }},
    {"itmEnviarParaTras", Atalho(Qt::Key_PageDown), Livre,
     [](TEstadoDoEditor& e) { return Reordenar(e, TOrdemDosObjetos::ParaOFundo); }},
    {"itmAddSlide", Atalho(Qt::Key_Insert), Livre,
     [](TEstadoDoEditor& e) {
         return AdicionarNovaPagina(e, TSnapshot::Guardar) ? Paginas() : R{};
     }},
    {"itmObjTexto", Atalho(Qt::Key_1), Salvo,
     [](TEstadoDoEditor& e) { return Objeto(InserirObjTexto(e, 0)); }},
    {"itmObjEdit", Atalho(Qt::Key_4), Salvo, InserirPadrao<TipoEdit>},
    {"itmObjShape", Atalho(Qt::Key_5), Salvo,
     [](TEstadoDoEditor& e) { return Objeto(InserirObjShape(e)); }},
    {"itmObjImagem", Atalho(Qt::Key_6), Salvo,
     [](TEstadoDoEditor& e) {
         return Objeto(InserirObjImagem(e, QString(), TTipoDeFigura::Imagem));
     }},
    {"itmObjFilme", Atalho(Qt::Key_7), Salvo,
     [](TEstadoDoEditor& e) { return Objeto(InserirObjFilme(e, QString())); }},
    {"itmObjLink", Atalho(Qt::Key_8), Salvo, InserirPadrao<TipoLink>},
    {"itmObjFlash", Atalho(Qt::Key_0), Salvo,
     [](TEstadoDoEditor& e) {
         return Objeto(InserirObjFlash(e, QString(), TTipoDeDocumento::Flash));
     }},
    {"itmObjLabel", Atalho(Qt::Key_1, CtrlAlt), Salvo, InserirPadrao<TipoLabel>},
    {"itmObjPanImg", Atalho(Qt::Key_2, CtrlAlt), Salvo,
     [](TEstadoDoEditor& e) {
         return Objeto(InserirObjImagem(e, QString(), TTipoDeFigura::Panoramica));
     }},
    {"itmObjListBox", Atalho(Qt::Key_3, CtrlAlt), Salvo, InserirPadrao<TipoList>},
    {"itmObjProg", Atalho(Qt::Key_4, CtrlAlt), Salvo, InserirPadrao<TipoProg>},
    {"itmObjBrowser", Atalho(Qt::Key_5, CtrlAlt), Salvo,
     [](TEstadoDoEditor& e) { return Objeto(InserirObjBrowser(e, QString())); }},
    {"itmObjGIF", Atalho(Qt::Key_6, CtrlAlt), Salvo,
     [](TEstadoDoEditor& e) { return Objeto(InserirObjImagem(e, QString(), TTipoDeFigura::Gif)); }},
    {"itmObjViewer", Atalho(Qt::Key_7, CtrlAlt), Salvo,
     [](TEstadoDoEditor& e) {
         return Objeto(InserirObjFlash(e, QString(), TTipoDeDocumento::Visualizador));
     }},
};

}  // namespace

std::span<const TComandoDeEdicao> ComandosDeEdicao() { return Comandos; }

}  // namespace editor

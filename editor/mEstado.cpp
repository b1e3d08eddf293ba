#include "editor/mEstado.h"

#include "core/mObjdef.h"
#include "platform/pointer.h"

#include <utility>

namespace editor {

namespace {

bool CopiaIgualAoProjeto() {
    return Modelo.Documento.ListaDePaginas == Modelo.Copias.CopiaDaListaDePaginas &&
           Modelo.Documento.ListaDePropriedades == Modelo.Copias.CopiaDaListaDePropriedades;
}

}  // namespace

void GuardarEstadoParaDesfazer() {
    platform::BusyCursor ampulheta;
    Modelo.Copias.CopiaDaListaDePaginas = Modelo.Documento.ListaDePaginas;
    Modelo.Copias.CopiaDaListaDePropriedades = Modelo.Documento.ListaDePropriedades;
}

void RegistrarAlteracao(TEstadoDoEditor& estado) {
    GuardarEstadoParaDesfazer();
    estado.CopiaModificada = estado.ProjetoModificado;
    estado.ProjetoModificado = true;
}

void RegistrarAlteracaoSemDesfazer(TEstadoDoEditor& estado) {
    estado.ProjetoModificado = true;
    estado.CopiaModificada = true;
}

void MarcarProjetoComoSalvo(TEstadoDoEditor& estado) {
    estado.ProjetoModificado = false;
    // A plain save keeps the snapshot, so the last edit stays undoable, and
    // undoing it leaves the file behind.
    estado.CopiaModificada = !CopiaIgualAoProjeto();
}

void DesfazerAlteracao(TEstadoDoEditor& estado) {
    platform::BusyCursor ampulheta;
    // An undo that changes nothing (right after opening, say) leaves the
    // flag as it was, whatever the snapshot was taken with.
    if (!CopiaIgualAoProjeto()) std::swap(estado.ProjetoModificado, estado.CopiaModificada);
    Modelo.Documento.ListaDePaginas.swap(Modelo.Copias.CopiaDaListaDePaginas);
    Modelo.Documento.ListaDePropriedades.swap(Modelo.Copias.CopiaDaListaDePropriedades);
    Modelo.Vista.ObjetoSelecionado.clear();
    Modelo.Vista.RetanguloDoObjetoSelecionado = {};
    estado.ListaDeObjetosSelecionados.clear();
    estado.ListaDeRetangulosSelecionados.clear();
}

}  // namespace editor

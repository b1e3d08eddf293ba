#include "editor/mEstado.h"

#include "core/mObjdef.h"
#include "platform/pointer.h"

namespace editor {

void GuardarEstadoParaDesfazer() {
    platform::BusyCursor ampulheta;
    Modelo.CopiaDaListaDePaginas = Modelo.ListaDePaginas;
    Modelo.CopiaDaListaDePropriedades = Modelo.ListaDePropriedades;
}

void DesfazerAlteracao(TEstadoDoEditor& estado) {
    platform::BusyCursor ampulheta;
    Modelo.ListaDePaginas.swap(Modelo.CopiaDaListaDePaginas);
    Modelo.ListaDePropriedades.swap(Modelo.CopiaDaListaDePropriedades);
    Modelo.ObjetoSelecionado.clear();
    Modelo.RetanguloDoObjetoSelecionado = {};
    estado.ListaDeObjetosSelecionados.clear();
    estado.ListaDeRetangulosSelecionados.clear();
}

}  // namespace editor

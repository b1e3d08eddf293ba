#include "editor/mEstado.h"

#include "core/mObjdef.h"
#include "platform/pointer.h"

namespace editor {

void GuardarEstadoParaDesfazer() {
    platform::BusyCursor ampulheta;
    Modelo.Copias.CopiaDaListaDePaginas = Modelo.Documento.ListaDePaginas;
    Modelo.Copias.CopiaDaListaDePropriedades = Modelo.Documento.ListaDePropriedades;
}

void RegistrarAlteracao(TEstadoDoEditor& estado) {
    GuardarEstadoParaDesfazer();
    estado.ProjetoModificado = true;
}

void DesfazerAlteracao(TEstadoDoEditor& estado) {
    platform::BusyCursor ampulheta;
    Modelo.Documento.ListaDePaginas.swap(Modelo.Copias.CopiaDaListaDePaginas);
    Modelo.Documento.ListaDePropriedades.swap(Modelo.Copias.CopiaDaListaDePropriedades);
    Modelo.Vista.ObjetoSelecionado.clear();
    Modelo.Vista.RetanguloDoObjetoSelecionado = {};
    estado.ListaDeObjetosSelecionados.clear();
    estado.ListaDeRetangulosSelecionados.clear();
}

}  // namespace editor

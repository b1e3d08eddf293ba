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
    // A plain save keeps the snapshot, so an undo after it takes the project
    // away from what the file holds; only an undo that changes nothing (right
    // after opening, say) leaves the flag as it was.
    if (Modelo.Documento.ListaDePaginas != Modelo.Copias.CopiaDaListaDePaginas ||
        Modelo.Documento.ListaDePropriedades != Modelo.Copias.CopiaDaListaDePropriedades)
        estado.ProjetoModificado = true;
    Modelo.Documento.ListaDePaginas.swap(Modelo.Copias.CopiaDaListaDePaginas);
    Modelo.Documento.ListaDePropriedades.swap(Modelo.Copias.CopiaDaListaDePropriedades);
    Modelo.Vista.ObjetoSelecionado.clear();
    Modelo.Vista.RetanguloDoObjetoSelecionado = {};
    estado.ListaDeObjetosSelecionados.clear();
    estado.ListaDeRetangulosSelecionados.clear();
}

}  // namespace editor

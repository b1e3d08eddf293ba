#include "editor/mEstado.h"

#include "core/mObjdef.h"
#include "platform/pointer.h"

namespace editor {

void GuardarEstadoParaDesfazer() {
    platform::BusyCursor ampulheta;
    Modelo.CopiaDaListaDePaginas = Modelo.ListaDePaginas;
    Modelo.CopiaDaListaDePropriedades = Modelo.ListaDePropriedades;
}

}  // namespace editor

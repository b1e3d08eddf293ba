#pragma once
// The edit operations on the open project: objects made with a fresh name
// of their page, deleted, restacked, aligned and made the same size, and
// pages inserted or appended. Plain routines over the model and the editor
// state; the routines that change the project take the undo snapshot and
// mark it modified first (when asked to), and the callers redraw.

#include "core/mObjdef.h"
#include "editor/mEstado.h"

#include <QString>

namespace editor {

// A page's number is five digits of every key, so this many pages at most.
inline constexpr int QuantidadeMaximaDePaginas = 100000;
// The counter of an object name is four digits.
inline constexpr int QuantidadeMaximaDeObjetosDoTipo = 9999;

// The fields of a new, empty page.
inline constexpr char CamposDaPaginaNova[] =
    "FFFFFF|FFFFFF|0||2|0|0|0|FFFFFF|0|FFFFFF|0|3|0|3|1|5|0||1||0||0|||";

enum class TSnapshot { Guardar, NaoGuardar };

// An object's place and extent on the current page: its size where the
// kind has one, its measured text for texto, the marker box for label, its
// name in Tahoma 8 for prog; all 0 for the page and an unknown name.
TRetangulo ObterRetanguloDoObjeto(const QString& nome);

// The first name kind + "0001", "0002"... that the current page does not
// hold; empty when every one up to the last counter is taken.
QString ObterNomeLivreDeObjeto(const QString& tipo);

// Adds an object with the given fields (each followed by "|") to the
// current page, above every other, and gives its name; empty, and nothing
// changed, when no name is free. The kind "slide" makes the page's own
// line instead (of a page with nothing on it yet) and gives "".
QString CriarNovoObjeto(const QString& tipo, const QString& campos);

// False, and nothing changed, for the page and for a name the current page
// does not hold.
bool ExcluirObjeto(TEstadoDoEditor& estado, const QString& nome, TSnapshot snapshot);
// Deletes the selection and clears it; the last deletion's answer.
bool ExcluirObjetosSelecionados(TEstadoDoEditor& estado);

enum class TOrdemDosObjetos { ParaOFundo, ParaAFrente, UmPassoAtras, UmPassoAFrente };
// Restacks the selected objects in selection order; false when nothing is
// selected. The page stays at the bottom.
bool AlterarOrdemDosObjetos(TEstadoDoEditor& estado, TOrdemDosObjetos ordem);

enum class TAlinhamento {
    CentroDaPagina,
    CentroHorizontal,
    CentroVertical,
    Esquerda,
    Direita,
    Topo,
    Base,
    Centro,
};
// Aligns the selected objects to the page or to the current object.
bool AlinharObjetosSelecionados(TEstadoDoEditor& estado, TAlinhamento alinhamento,
                                TSnapshot snapshot);

enum class TIgualdade { Ambos, Largura, Altura };
// Gives the selected objects with a size the current object's size, or the
// page's when fewer than two are selected.
bool IgualarTamanhoDosObjetos(TEstadoDoEditor& estado, TIgualdade igualdade, TSnapshot snapshot);

// A new empty page before the current one, which it becomes; the pages
// after it are renumbered. False, after the message, when the project
// already has the most pages it can number.
bool InserirNovaPagina(TEstadoDoEditor& estado, TSnapshot snapshot);
// A new empty last page, made current. Refused like the above.
bool AdicionarNovaPagina(TEstadoDoEditor& estado, TSnapshot snapshot);

}  // namespace editor

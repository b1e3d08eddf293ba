#pragma once
// The canvas selection and its direct manipulation: which objects are
// selected, their frames, moving and resizing them by a drag or by steps,
// and stepping through the page's objects. Plain operations over the model
// and the editor state; the canvas's gesture calls them.

#include "core/mObjdef.h"
#include "editor/mEstado.h"

#include <QImage>
#include <QPoint>

namespace editor {

// The selection frame of each selected object, or the feedback of the drag
// in progress.
enum class TMoldura { Selecao, Arrasto };

// A rectangle as the selection's list of rectangles keeps it: "L;T;R;B".
QString TextoDoRetangulo(const TRetangulo& r);

// Entry `indice` of the rectangle list, also left in
// Modelo.Vista.RetanguloDoObjetoSelecionado.
TRetangulo ObterRetanguloSelecionado(const TEstadoDoEditor& estado, int indice);
void DefinirRetanguloSelecionado(TEstadoDoEditor& estado, int indice, const TRetangulo& r);

// Frames are inverted pixels (drawing one twice removes it) without fill.
void DesenharMolduraDoObjeto(QImage& imagem, const TArrastoDoCanvas& arrasto, const TRetangulo& r,
                             TMoldura modo);
void DesenharMoldurasDaSelecao(QImage& imagem, const TEstadoDoEditor& estado, TMoldura modo);

// Starts a move or resize drag when the point lies on the current object's
// rectangle (edges included). A plain press selects that object alone; with
// Shift held a move adds it to the selection.
bool IniciarArrastoDaSelecao(TEstadoDoEditor& estado, QPoint ponto, bool mover);
// Moves every selected object by the drag, or resizes the first one to the
// pointer; with manterAspecto it keeps its proportions.
void AplicarArrastoDaSelecao(TEstadoDoEditor& estado, bool manterAspecto);

// Selects every object of the hit-test table; the bottom-most one ends up
// current.
void SelecionarTodosOsObjetos(TEstadoDoEditor& estado);
// Makes the next object of the page's drawing order current, wrapping
// round; the page itself takes part in the cycle.
void SelecionarProximoObjeto();
// Selects the current object alone, or nothing when it is the page.
void SelecionarSomenteOObjetoAtual(TEstadoDoEditor& estado);
// Shifts every selected object and, for kinds with a size, grows it (never
// below 0).
void DeslocarObjetosSelecionados(TEstadoDoEditor& estado, int dx, int dy, int dw, int dh);

// How far an arrow key moves (Mover) or resizes (Tamanho) the selection,
// by the exact set of modifiers held.
struct TPassoDasSetas {
    int Mover;
    int Tamanho;
    bool operator==(const TPassoDasSetas&) const = default;
};
TPassoDasSetas PassoDasSetas(Qt::KeyboardModifiers modificadores);

}  // namespace editor

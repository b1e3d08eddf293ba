#pragma once
// Copying, reordering, deleting and sending whole pages and the selected objects: the
// selection duplicated on its own page or copied onto a range of pages,
// the current page copied over a range, the pages put in a new order, a
// range deleted with the later
// pages renumbered, and a range appended to another project file with the
// files its objects name. Page numbers are 0-based. A copy that is not
// linked gets its own duplicates of the files its object owns (texts,
// list data, action scripts), so editing one never changes the other.
// The routines that change the open project take the undo snapshot first
// when asked to; each gives "slide" when it did its work (the callers then
// redraw) and "" otherwise.

#include "core/mObjstore.h"
#include "editor/mEdicao.h"
#include "editor/mEstado.h"

#include <QList>
#include <QString>
#include <functional>

namespace editor {

// Called once per page done, for a progress bar.
using TAvancoDePagina = std::function<void()>;

enum class TVinculo { Proprio, Vinculado };

// Every file the object's kind owns that exists is copied into the data
// folder under a new owned name, and its field names the copy.
void DuplicarArquivosDoObjeto(const QString& nome, TCamposDoObjeto& campos);

// The selection (the page, video and browser objects excepted) copied on
// the current page, 10 pixels right of and below the originals.
QString DuplicarObjetosNaPagina(TEstadoDoEditor& estado, TSnapshot snapshot, TVinculo vinculo);

// The selection copied onto the pages first..last at the same place, the
// current page left out; a page that has a video or a browser gets no
// second one. With fewer than two pages, or a range of the current page
// alone, the selection is duplicated on its page instead.
QString DuplicarObjetoSel(TEstadoDoEditor& estado, TSnapshot snapshot, TVinculo vinculo,
                          int primeira, int ultima, const TAvancoDePagina& avanco = {});

// Every page of first..last but the current one becomes a copy of the
// current page. Needs at least two pages.
QString DuplicarObjetoSlide(TEstadoDoEditor& estado, TSnapshot snapshot, TVinculo vinculo,
                            int primeira, int ultima, const TAvancoDePagina& avanco = {});

// The pages put in a new order: `novaOrdem` lists the present page numbers
// in the order they take, each once. Every page keeps its objects and the
// current page follows the page it showed. One undo step; false, and
// nothing changed, when the order is not a rearrangement of every page or
// leaves them as they are.
bool ReordenarPaginas(TEstadoDoEditor& estado, const QList<int>& novaOrdem);

// Deletes the pages first..last and renumbers the later ones. A project
// keeps at least one page: deleting every page is refused with a message.
QString RemoverObjSlide(TEstadoDoEditor& estado, TSnapshot snapshot, int primeira, int ultima,
                        const TAvancoDePagina& avanco = {});

// An existing file brought into the folder under its own name (a
// different file of that name already there is never replaced: the copy
// takes a free name); gives its path there. A value that names no file
// comes back unchanged.
QString CopiarArquivoReferenciado(const QString& arquivo, const QString& pasta);

// Appends the pages first..last, scaled to its page size, to the project
// file `alvo` after its last page, with every file their objects name
// copied into its data folder (made when missing). The target keeps its
// own settings and font list, and is rewritten whole or not at all. The
// open project is never changed, and is never a target: that, a target
// that does not load, and a failed write are reported and give false.
bool EnviarPaginasParaProjeto(const QString& alvo, int primeira, int ultima,
                              const TAvancoDePagina& avanco = {});

}  // namespace editor

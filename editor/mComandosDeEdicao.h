#pragma once
// The edit and insert commands the main window offers: each one bound to
// the menu item (or drop-down item) of its name, running one operation of
// the edit and insert units and telling the window what to show again.
// Captions and shortcuts are the menus' (editor/mMenus.h).

#include "editor/mEstado.h"

#include <QString>
#include <span>

namespace editor {

// What a command changed, for the window to show: the object to make
// current, or the pages (their count and the current one).
enum class TAtualizacao { Nenhuma, Objeto, Paginas };
struct TResultadoDoComando {
    TAtualizacao Atualizacao = TAtualizacao::Nenhuma;
    QString Objeto;
    // A new object: the status bar tells how to move and size it.
    bool Inserido = false;
};

// What the status bar shows after an object was inserted or dropped.
inline constexpr char InstrucaoDeObjetoNovo[] =
    " Mover el Objeto: arrastre con el botón izquierdo     Tamaño del Objeto: arrastre con el "
    "botón derecho";

enum class TGuarda {
    Nenhuma,
    // A new project is saved first, or the command does nothing.
    ProjetoSalvo,
};

struct TComandoDeEdicao {
    const char* Nome;  // the menu item's name
    TGuarda Guarda;
    TResultadoDoComando (*Executar)(TEstadoDoEditor& estado);
};

std::span<const TComandoDeEdicao> ComandosDeEdicao();
// nullptr for a name no edit command has.
const TComandoDeEdicao* ProcurarComandoDeEdicao(const QString& nome);

}  // namespace editor

#pragma once
// The edit and insert commands the main window offers: each one an action
// named after its menu item, with its shortcut, running one operation of
// the edit and insert units and telling the window what to show again.

#include "editor/mEstado.h"

#include <QKeyCombination>
#include <QString>
#include <span>

namespace editor {

// What a command changed, for the window to show: the object to make
// current, or the pages (their count and the current one).
enum class TAtualizacao { Nenhuma, Objeto, Paginas };
struct TResultadoDoComando {
    TAtualizacao Atualizacao = TAtualizacao::Nenhuma;
    QString Objeto;
};

enum class TGuarda {
    Nenhuma,
    // A new project is saved first, or the command does nothing.
    ProjetoSalvo,
};

struct TComandoDeEdicao {
    const char* Nome;  // the action's name; its tool button has "tbt" in place of "itm"
    QKeyCombination Atalho;
    TGuarda Guarda;
    TResultadoDoComando (*Executar)(TEstadoDoEditor& estado);
};

std::span<const TComandoDeEdicao> ComandosDeEdicao();

}  // namespace editor

#pragma once
// The main window's menus: the menu bar's six menus with their submenus and
// the two drop-down menus of the tool bar, item by item with caption,
// shortcut and hint. Every item becomes an action of the window, named
// after the item; the window binds each action to its command by that
// name. The tool buttons take their hints from the items they stand for.

#include <QString>
#include <span>

class QMainWindow;
class QMenu;
class QWidget;

namespace editor {

// One row of the menu bar: level 0 a menu, 1 an item or submenu of it, 2
// an item of that submenu. A row named "-" is a separator; a submenu is
// the row that rows of the next level follow.
struct TItemDeMenu {
    int Nivel;
    const char* Nome;
    const char* Legenda;
    const char* Atalho;  // in Qt's portable text, "" for none
    const char* Dica;
};
std::span<const TItemDeMenu> ItensDosMenus();

// One item of a tool button's drop-down menu. An item with a twin runs the
// twin's command and shows its hint.
struct TItemSuspenso {
    const char* Menu;
    const char* Nome;
    const char* Legenda;
    const char* Atalho;
    const char* Gemeo;  // nullptr: a command of its own
};
std::span<const TItemSuspenso> ItensSuspensos();

// The recent-project items, "itmRecent0" to "itmRecent9": captions set
// when the File menu opens, hidden until then.
QString NomeDoItemRecente(int entrada);

// The hint of a menu item; empty for a name no menu has.
QString DicaDoItem(const QString& nome);

// Fills the window's menu bar. The actions belong to the window.
void CriarMenus(QMainWindow& janela);
// A drop-down menu ("popObjTexto", "popAlinharObj") owned by the window.
// Its items' shortcuts are only shown: the menu bar's twins own the keys.
QMenu* CriarMenuSuspenso(QWidget& janela, const QString& nome);

}  // namespace editor

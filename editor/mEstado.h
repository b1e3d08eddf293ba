#pragma once
// What only the editor keeps about the open project and itself: the
// modified flag, the canvas selection and drag flags, the defaults of the
// navigation-button dialog, the preferences and where its ini file lies.
// The project itself is the core's model (`Modelo`), shared with the
// player. One instance lives for the editor's run and is passed to the
// routines that need it.

#include "editor/dialogs/mPrefere.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace editor {

// The navigation-button dialog's defaults; every new project resets them.
struct TBotoesDefsEstrut {
    // exit, first, last, previous, next page, return, find, print, no sound,
    // explore, and the video's previous, play, pause, stop and next
    std::array<bool, 15> Botoes{};
    uint8_t Estilo = 0;    // 0 square, 1 round
    uint8_t Posicao = 1;   // 0 header, 1 footer, 2 left, 3 right
    QString ArquivoDeSom;  // played when the pointer enters a button
    bool InserirDicas = true;
};

// The canvas gesture in progress.
struct TArrastoDoCanvas {
    bool MousePressionado = false;  // Space is ignored meanwhile
    bool CliqueDuplo = false;
    bool MultiSelecaoAtiva = false;  // Shift was held at mouse down
    bool ArrastoEmCurso = false;
    bool ModoMover = false;  // moves the selection; otherwise resizes one object
    QPoint PontoInicial;
    QPoint PontoAtual;
};

struct TEstadoDoEditor {
    // The project differs from its file (or a blank one from a new
    // project). Only the routines below change it.
    bool ProjetoModificado = false;
    // The same of the undo snapshot, which an undo swaps with the project.
    bool CopiaModificada = false;
    QStringList ListaDeObjetosSelecionados;
    QStringList ListaDeRetangulosSelecionados;
    // Making an object current keeps the rest of the selection instead of
    // selecting it alone; the property grid sets it after a change it made,
    // so the objects it changed stay selected together.
    bool ManterSelecao = false;
    TArrastoDoCanvas Arrasto;
    TBotoesDefsEstrut BotoesDefs;
    TEstrutPreferencias PreferenciasDoEditor;
    // The editor ini file: preferences, publishing settings, the recent
    // projects and the wizards' sections.
    QString ArquivoIni;
};

// The one-level undo snapshot of the page list and the object table.
// Creating, opening and saving a project take one too, so that an undo
// right after them changes nothing.
void GuardarEstadoParaDesfazer();
// What every change of the project does first: the undo snapshot, then the
// modified flag.
void RegistrarAlteracao(TEstadoDoEditor& estado);
// A change that undo does not take back (the project settings): the
// project and its snapshot alike now differ from the file.
void RegistrarAlteracaoSemDesfazer(TEstadoDoEditor& estado);
// The project now is what its file holds: opened, saved, or a new one.
void MarcarProjetoComoSalvo(TEstadoDoEditor& estado);
// Swaps the project with the snapshot, so a second call redoes, and clears
// the selection. The project is then modified when what it became differs
// from the file.
void DesfazerAlteracao(TEstadoDoEditor& estado);

}  // namespace editor

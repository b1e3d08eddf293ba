#pragma once
// The rules the player runs the core with, for the tests of the core's
// player behaviour.

#include "core/mObjdef.h"

inline TRegrasDoPrograma RegrasDoPlayer() {
    return {
        .PastaDeDados = TRegraDaPastaDeDados::DoPlayer,
        .AjustarPaginaATela = true,
        .AvisosConformeOProjeto = true,
        .EscConformeOProjeto = true,
        .TituloDoSaltoDePagina = "Ir A Página",
        .RotuloDaPesquisa = "Teclee el &texto lo que usted quiere encontrar en esta presentación"};
}

// The player's rules, or the editor's.
inline TRegrasDoPrograma RegrasDoPlayerOuDoEditor(bool player) {
    return player ? RegrasDoPlayer() : TRegrasDoPrograma{};
}

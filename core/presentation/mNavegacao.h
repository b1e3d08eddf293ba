#pragma once
// The page-navigation routines that the presentation's keys, pointer and
// script commands share, and the stack of projects entered by a project
// jump together with the return-page history (both in the run state).
//
// Every routine that changes the page asks the page loop to prepare it at
// its next tick; an invalid target or an empty history does nothing. Pages
// are counted from 1 where a number comes from outside (a script, the input
// box), from 0 where Modelo.Vista.PaginaAtual is meant.

#include <QString>

// A project that jumps to itself would otherwise stack entries without end.
inline constexpr int ProfundidadeMaximaDaPilha = 64;

void IrParaPrimeiraPagina();
void IrParaUltimaPagina();
void IrParaPaginaAnterior();
void IrParaProximaPagina();
// To page `numero` (from 1); with marcarRetorno the current page goes onto
// the return history first.
void IrParaPagina(int numero, bool marcarRetorno);
// Back to the last return entry made in the project shown.
void RetornarParaPaginaMarcada();

// Ctrl+F5: asks for a page and goes there, the page left becoming the
// marked one. Ctrl+F6: back to the marked page, once.
void SaltarParaSlideEspecificado(bool retornarAMarcada);

// What leaving or entering a project did.
enum class TTrocaDeProjeto {
    Nenhuma,    // nothing to change, or the file was refused (the page is shown again)
    Trocado,    // another project is now presented: the window is formatted again
    Encerrada,  // the presentation ends
};

// Enters another project from its first page, the current one pushed onto
// the project stack. The path is resolved like any other; a missing file,
// a folder, a device, a project the reader refuses or a full stack leaves
// the current presentation running, with the system's message.
// The page is counted from 1; one outside the project gives its first page.
TTrocaDeProjeto SaltarParaProjeto(const QString& caminho, int pagina = 1);
// Leaves the project for the one below it on the stack (paraOPrincipal: the
// first one, emptying both stacks); with an empty stack the presentation
// ends. The media and the page's controls are the window's.
TTrocaDeProjeto SairDoProjetoNaPilha(bool paraOPrincipal);

// The page commands of the action language run the routines above.
void LigarComandosDeNavegacao();

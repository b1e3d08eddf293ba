#pragma once
// The catalogue of the action language as the script editor offers it:
// the ready-made lines, the control structures and every command and
// built-in function, each with its purpose, its code template and what its
// parameters are. The player does not carry it.

#include <QString>
#include <QStringList>
#include <span>

namespace editor {

// One statement of the catalogue. Texts are UTF-8.
struct TEstrutComandoAcao {
    const char* Nome;       // the list entry: a command as its name and "()"
    const char* Descricao;  // its purpose, shown above the choice
    // The code inserted; "@1".."@7" stand for the parameters. A template of
    // several lines separates them with a single CR, as the script editor
    // takes a pasted block.
    const char* Modelo;
    // The remaining texts hold one entry per parameter, separated by ";".
    const char* NomesDosParametros;    // the captions of the parameter tabs
    const char* RotulosDosParametros;  // the explanation above each input
    // "E" free text; "O:1=a,2=b" options, the value the option's number;
    // "I:x,y" items, the value the item; "Ln" or "Lm-n" whole numbers;
    // "C0".."CB" an object of the page, of one class of kinds.
    const char* TiposDosParametros;
    const char* Obrigatorios;  // "1": the parameter may not be left empty
    // "" none, "P" a folder picker, "G" or "Gn" a file picker with file
    // filter n (1 when absent).
    const char* Procurar;
    bool RetornaValor;  // a function: its text may be prefixed "var = "
};

inline constexpr int QuantidadeDeAcoes = 177;
inline constexpr int MaximoDeParametros = 7;

std::span<const TEstrutComandoAcao> CatalogoDeComandos();

// One of a row's ";"-separated columns, one entry per parameter (missing
// entries as ""); empty for a row without parameter names.
QStringList ColunaDaAcao(const TEstrutComandoAcao& acao,
                         const char* const TEstrutComandoAcao::*coluna);

}  // namespace editor

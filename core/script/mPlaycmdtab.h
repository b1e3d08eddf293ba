#pragma once
// The action language's 85 commands and 81 built-in functions: one table
// row each (the catalogue's spelling, the argument count, the work), and
// the two dispatch points that split a call, check its argument count and
// evaluate its arguments before the work runs. A row without work yet is
// recognised and its arguments are evaluated; it does nothing and gives "".

#include <QString>
#include <QStringList>
#include <span>

// A command's work, given its arguments evaluated as texts (number
// arguments are read with ConverterTextoEmInteiro by the work itself).
using TTrabalhoDoComando = void (*)(const QStringList& argumentos);
struct TComandoDaLinguagem {
    const char* Nome;
    int Argumentos;
    TTrabalhoDoComando Trabalho;
};

// A function's work: the value as it enters the expression, so text
// results come wrapped in double quotes and numbers as their digits.
using TTrabalhoDaFuncao = QString (*)(const QStringList& argumentos);
struct TFuncaoDaLinguagem {
    const char* Nome;
    int Argumentos;
    bool Protegida;  // an error while it works gives the empty value
    TTrabalhoDaFuncao Trabalho;
};

// In the order in which the statement dispatcher tests them.
std::span<const TComandoDaLinguagem> ComandosDaLinguagem();
std::span<const TFuncaoDaLinguagem> FuncoesDaLinguagem();

// Gives a row without work its work from a layer above the interpreter
// (the presentation's navigation); a name that is no command is ignored.
void LigarTrabalhoDoComando(const char* nome, TTrabalhoDoComando trabalho);
// The same for a function row.
void LigarTrabalhoDaFuncao(const char* nome, TTrabalhoDaFuncao trabalho);

// Whether a lower-cased line begins with a command name. A plain prefix
// test: "exitcode = 1" is a command line.
bool IniciaComNomeDeComando(const QString& linhaMinuscula);

// Runs one command line; false when an argument failed to evaluate (that
// one and the later ones then count as ""). A name that is no command or a
// wrong argument count does nothing. Commands of one argument run inside
// an error guard; errors of the others end the action.
bool ExecutarComando(const QString& linha);
// Computes "Name(arguments)"; false when the name is no function, the
// argument count is wrong or an argument failed (the work still runs with
// the values obtained).
bool AvaliarFuncaoInterna(const QString& chamada, QString& valor);

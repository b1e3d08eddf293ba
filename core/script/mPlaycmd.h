#pragma once
// The action-language interpreter: scripts run line by line from their
// text, with variables and vectors shared by every action of a
// presentation run. Commands and functions are dispatched through the
// tables of core/script/mPlaycmdtab.h; expressions live in
// core/script/mPlayexpr.h.
//
// Each run of a script has its own lines and flags, so an action started
// while another pumps messages (a click handled between two lines) runs
// beside it without disturbing it; the variables stay shared.

#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <unordered_map>
#include <vector>

// Raised where a script error ends the whole action (a vector index that is
// no integer, an If without its EndIf). The action's runner catches it.
class EErroDoScript : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TExpressaoPreparada;
struct TLinhaDoScript;  // a line as the runner reads it, in mPlaycmd.cpp

// One script being run.
struct TExecucaoDeScript {
    ~TExecucaoDeScript();
    std::vector<TLinhaDoScript> Linhas;  // addressed from 0
    bool SaidaDoLacoSolicitada = false;
    bool ParadaSolicitada = false;
    TExecucaoDeScript* Interrompida = nullptr;  // the run this one started inside of
};

// A name that a prepared line reads or stores many times, with its hash in
// the lists below computed once.
struct TNomeDeValor {
    TNomeDeValor() = default;
    explicit TNomeDeValor(const QString& nome);
    QString Nome;
    size_t Hash = 0;
    bool ComIgual = false;  // never found, as a name holding "="
};

// Values by name, seen as "name=value" lines in order of first assignment;
// names ignore letter case. A line's name is its text before the first "=":
// a name holding "=" is never found (stored, it splits at its first "=").
// Every name's first line is found at once.
class TListaDeValores {
public:
    QStringList Linhas() const;
    // Takes "name=value" lines as they were kept (a saved-variables file);
    // a line without "=" names nothing and is left out.
    void DefinirLinhas(const QStringList& linhas);
    bool isEmpty() const { return entradas_.isEmpty(); }
    void clear();
    friend bool operator==(const TListaDeValores& lista, const QStringList& linhas) {
        return lista.Linhas() == linhas;
    }

    // false (and "") when no line has the name.
    bool Ler(QStringView nome, QString& valor) const;
    bool Ler(const TNomeDeValor& nome, QString& valor) const;
    // The empty value removes the name's line.
    void Definir(const QString& nome, const QString& valor);
    void Definir(const TNomeDeValor& nome, const QString& valor);

private:
    struct TEntrada {
        QString Nome;
        QString Valor;
    };
    struct THashDoNome {
        using is_transparent = void;
        size_t operator()(QStringView nome) const;
        size_t operator()(const TNomeDeValor& nome) const { return nome.Hash; }
    };
    struct TMesmoNome {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const;
        bool operator()(const TNomeDeValor& a, QStringView b) const { return (*this)(a.Nome, b); }
        bool operator()(QStringView a, const TNomeDeValor& b) const { return (*this)(a, b.Nome); }
    };
    friend struct TNomeDeValor;

    template <typename Nome>
    qsizetype Indice(const Nome& nome) const;
    bool LerDoIndice(qsizetype i, QString& valor) const;
    void DefinirNoIndice(qsizetype i, const QString& nome, const QString& valor);
    void Acrescentar(TEntrada entrada);
    void Reindexar();

    QList<TEntrada> entradas_;
    // The first line of each name, by its place in entradas_.
    std::unordered_map<QString, qsizetype, THashDoNome, TMesmoNome> indices_;
};

struct TEstadoDoInterpretador {
    bool Preparado = false;  // from IniciarInterpretador to FinalizarInterpretador
    TListaDeValores ListaDeVariaveis;
    // Vector elements as "name[index]", the index as plain decimal digits.
    TListaDeValores ListaDeVetores;
    TExecucaoDeScript* ExecucaoAtual = nullptr;  // innermost running script
};
extern TEstadoDoInterpretador Interpretador;
// Back to the state before any presentation (tests).
void RedefinirInterpretador();

// Lifecycle, with the presentation window: the variables live from its
// creation to its final closing, and meanwhile the object store's path
// macro ":[name]" reads them (LigacoesDoArmazem.ValorDaVariavel). Preparing
// also resolves the system folders again and seeds the process random
// generator from the clock.
void IniciarInterpretador();
void FinalizarInterpretador();
void LimparVariaveis();

// Runs a script. Entries holding line breaks are split into lines first
// (the inlined scripts of key-bound objects arrive that way). May raise
// EErroDoScript; see ExecutarArquivoDeScript for the guarded form.
void ExecutarScript(const QStringList& linhas);
// Runs one trimmed line found at posicao of the running script; a block
// moves posicao to its last line (Next, EndIf, EndWhile or Until). Does
// nothing when no script runs.
void ExecutarInstrucao(const QString& linha, int& posicao);
// Stores a value under a scalar or vector name; the empty text removes it.
void ExecutarAtribuicao(const QString& nome, const QString& valor);
// Splits "Name(first, second, ...)"; the name stays empty for a text
// without "(", with unbalanced brackets or with an open string.
void ExtrairComandoEArgumentos(const QString& texto, QString& nome, QStringList& argumentos);
// Asks the running script to stop after the current line (the page
// changing and leaving commands).
void SolicitarParada();
// Asks every running script to stop, the interrupted ones too (the
// presentation is ending).
void SolicitarParadaDeTodos();
// The running script was asked to stop: what it waits for (a transfer)
// gives up.
bool ParadaDoScriptSolicitada();

// Variables as the expressions read them. Lookups ignore letter case;
// false (and "") when there is no such variable or element.
bool LerVariavel(QStringView nome, QString& valor);
bool LerVariavel(const TNomeDeValor& nome, QString& valor);
bool LerElementoDoVetor(const QString& chave, QString& valor);
// "" for an undefined variable (the path macro ":[name]" reads it so).
QString ObterValorDaVariavel(const QString& nome);
// The key of an element: the name up to and including its "[", the index
// expression's value, "]" ("v[" and "1+1" give "v[2]"). An index that is no
// integer raises EErroDoScript.
QString ChaveDoElemento(const QString& nomeAteColchete, const QString& expressaoDoIndice);
// The same with the index expression read once.
QString ChaveDoElemento(const QString& nomeAteColchete, const TExpressaoPreparada& indice);

// A file a script reads, its own (an action file: Windows-1252 text, one
// statement per line) or a text file its commands name. false when the file
// cannot be read or holds more than a script takes, as much as a page control
// takes (support/fArquivoDeControle.h): what a list shows a script reads too,
// and a file of a GB, held whole as lines, would take the program's memory.
[[nodiscard]] bool CarregarArquivoDeScript(const QString& caminho, QStringList& linhas);
// Loads and runs an action file as one action: any failure inside it ends
// the rest silently. false when the file could not be read or the action
// ended early by an error.
bool ExecutarArquivoDeScript(const QString& caminho);

// The words of the language as the script editor colours them: the
// statement words of the blocks and ExitLoop, then every command and every
// built-in function of the dispatch tables, in their catalogue spelling.
struct TPalavrasChaveDaLinguagem {
    QStringList Instrucoes;
    QStringList Comandos;
    QStringList Funcoes;
};
const TPalavrasChaveDaLinguagem& PalavrasChaveDaLinguagem();

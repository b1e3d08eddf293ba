#include "core/script/mPlaycmd.h"

#include "core/mDiagnostico.h"
#include "core/mObjstore.h"
#include "core/script/mPlaycmdtab.h"
#include "core/script/mPlayexpr.h"
#include "platform/ansi.h"
#include "platform/pump.h"
#include "platform/rtl.h"
#include "support/fArquivoDeControle.h"
#include "support/fIOlib.h"
#include "support/fStrlib.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

TEstadoDoInterpretador Interpretador;

namespace {

// What a trimmed line is to the dispatcher and to the block searches.
enum class TPapelDaLinha : uint8_t {
    Vazia,
    Comentario,
    For,
    Repeat,
    If,
    While,
    ExitLoop,
    Next,
    EndWhile,
    Until,
    EndIf,
    Else,
    ElseIf,
    Nenhum,
};

// Where an assignment stores: a vector element, its index evaluated at
// every store, or a scalar name (none when empty).
struct TDestino {
    TNomeDeValor Nome;  // the vector's name up to its "[", or the trimmed scalar name
    bool Vetor = false;
    TExpressaoPreparada Indice;
};

struct TAtribuicaoPreparada {
    TExpressaoPreparada Expressao;  // after the "=", or the whole line
    bool Atribui = false;           // an "=" outside strings
    bool MesmoSemValor = false;     // a string after the "=": stores "" when it fails
    TDestino Destino;
};

struct TCabecalhoDoFor {
    bool Bloco = false;  // "For" and four arguments
    TDestino Variavel;
    TExpressaoPreparada Limites[3];  // first, last, step
};

// The searches made from a line: the end of each kind of block, then the
// next branch of an If.
enum TBusca : int {
    FimDoFor,
    FimDoWhile,
    FimDoRepeat,
    FimDoIf,
    ProximoRamo,
    QuantidadeDeBuscas,
};
constexpr int QuantidadeDeTiposDeBloco = ProximoRamo;
constexpr int NaoBuscado = -2;

}  // namespace

// A line of a running script, what its text was found to be and what the
// searches from it found; its parts are read at its first run, and the
// lines never change while the script runs.
struct TLinhaDoScript {
    QString Texto;  // trimmed
    TPapelDaLinha Papel = TPapelDaLinha::Nenhum;
    bool Comando = false;  // begins with a command name
    bool Lida = false;
    TCondicaoPreparada Condicao;  // If, ElseIf, While, Until
    TCabecalhoDoFor For;
    TAtribuicaoPreparada Atribuicao;  // for a line run as an ordinary one
    int Buscas[QuantidadeDeBuscas] = {NaoBuscado, NaoBuscado, NaoBuscado, NaoBuscado, NaoBuscado};
};

TExecucaoDeScript::~TExecucaoDeScript() = default;

namespace {

// Makes a run the current one for as long as it lasts, and gives the
// interrupted run back afterwards, also when an error ends the action.
class TExecucaoEmCurso {
public:
    explicit TExecucaoEmCurso(TExecucaoDeScript& execucao) : execucao_(execucao) {
        execucao.Interrompida = Interpretador.ExecucaoAtual;
        Interpretador.ExecucaoAtual = &execucao;
    }
    ~TExecucaoEmCurso() { Interpretador.ExecucaoAtual = execucao_.Interrompida; }
    TExecucaoEmCurso(const TExecucaoEmCurso&) = delete;
    TExecucaoEmCurso& operator=(const TExecucaoEmCurso&) = delete;

private:
    TExecucaoDeScript& execucao_;
};

// Variable lists

// Names are nearly always plain ASCII, which is compared here without the
// general case folding (a name is looked up for every variable read).
bool MesmoNome(QStringView a, QStringView b) {
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y) continue;
        if (x >= 128 || y >= 128) return a.compare(b, Qt::CaseInsensitive) == 0;
        if ((x | 0x20) != (y | 0x20) || (x | 0x20) < u'a' || (x | 0x20) > u'z') return false;
    }
    return true;
}

// StrToInt: optional blanks and sign, then decimal digits only, within 32 bits.
bool LerInteiroEstrito(const QString& texto, int& numero) {
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == u' ') ++i;
    const bool negativo = i < texto.size() && texto[i] == u'-';
    if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+')) ++i;
    if (i == texto.size()) return false;
    int64_t valor = 0;
    for (; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c < u'0' || c > u'9') return false;
        valor = valor * 10 + (c.unicode() - u'0');
        if (valor > int64_t(INT32_MAX) + 1) return false;
    }
    if (negativo) valor = -valor;
    if (valor < INT32_MIN || valor > INT32_MAX) return false;
    numero = int(valor);
    return true;
}

// The key of an element whose index expression gave valor.
QString ChaveDoValor(const QString& nomeAteColchete, bool avaliou, const QString& valor) {
    int indice = 0;
    if (!avaliou || !LerInteiroEstrito(valor, indice))
        throw EErroDoScript("vector index is no integer");
    return nomeAteColchete + TextoDoInteiro(indice) + u']';
}

// Lines of the script

// The keyword tests of the dispatcher and of the block searches, on the
// lower-cased line: a whole line or its beginning.
struct TPalavraDaLinha {
    QLatin1String Palavra;
    bool Inteira;
    TPapelDaLinha Papel;
};
const TPalavraDaLinha PalavrasDaLinha[] = {
    {QLatin1String("#"), false, TPapelDaLinha::Comentario},
    {QLatin1String("for ("), false, TPapelDaLinha::For},
    {QLatin1String("repeat"), true, TPapelDaLinha::Repeat},
    {QLatin1String("if ("), false, TPapelDaLinha::If},
    {QLatin1String("while ("), false, TPapelDaLinha::While},
    {QLatin1String("exitloop"), false, TPapelDaLinha::ExitLoop},
    {QLatin1String("next"), true, TPapelDaLinha::Next},
    {QLatin1String("endwhile"), true, TPapelDaLinha::EndWhile},
    {QLatin1String("until ("), false, TPapelDaLinha::Until},
    {QLatin1String("endif"), true, TPapelDaLinha::EndIf},
    {QLatin1String("else"), true, TPapelDaLinha::Else},
    {QLatin1String("elseif ("), false, TPapelDaLinha::ElseIf},
};

TLinhaDoScript LerLinha(const QString& aparada) {
    TLinhaDoScript linha;
    linha.Texto = aparada;
    const QString minuscula = aparada.toLower();
    if (minuscula.isEmpty()) linha.Papel = TPapelDaLinha::Vazia;
    for (const TPalavraDaLinha& p : PalavrasDaLinha) {
        if (p.Inteira ? minuscula == p.Palavra : minuscula.startsWith(p.Palavra)) {
            linha.Papel = p.Papel;
            break;
        }
    }
    linha.Comando = IniciaComNomeDeComando(minuscula);
    return linha;
}

void PrepararLinhas(TExecucaoDeScript& execucao, const QStringList& linhas) {
    for (const QString& entrada : linhas) {
        if (entrada.contains(u'\r') || entrada.contains(u'\n')) {
            for (const QString& linha : ansi::splitLines(entrada))
                execucao.Linhas.push_back(LerLinha(AparaTexto(linha)));
        } else {
            execucao.Linhas.push_back(LerLinha(AparaTexto(entrada)));
        }
    }
}

int QuantidadeDeLinhas(const TExecucaoDeScript& execucao) { return int(execucao.Linhas.size()); }

TPapelDaLinha Papel(const TExecucaoDeScript& execucao, int posicao) {
    return execucao.Linhas[posicao].Papel;
}

// Assignments

TDestino LerDestino(const QString& nome) {
    const qsizetype abre = nome.indexOf(u'[');
    const qsizetype fecha = nome.lastIndexOf(u']');
    if (abre >= 0 && fecha > abre)
        return {TNomeDeValor(nome.left(abre + 1)), true,
                TExpressaoPreparada(QStringView(nome).mid(abre + 1, fecha - abre - 1))};
    return {TNomeDeValor(AparaTexto(nome)), false, {}};
}

void Gravar(const TDestino& destino, const QString& valor) {
    if (destino.Vetor)
        Interpretador.ListaDeVetores.Definir(ChaveDoElemento(destino.Nome.Nome, destino.Indice),
                                             valor);
    else if (!destino.Nome.Nome.isEmpty())
        Interpretador.ListaDeVariaveis.Definir(destino.Nome, valor);
}

// A line that is no statement or command: an assignment, or an expression
// evaluated for its calls (a MsgBox shows its box with nothing stored).
TAtribuicaoPreparada LerAtribuicao(const QString& linha) {
    const qsizetype aspas = linha.indexOf(u'"');
    qsizetype igual = linha.indexOf(u'=');
    if (aspas >= 0 && aspas < igual) igual = -1;  // the "=" belongs to a string
    TAtribuicaoPreparada atribuicao;
    atribuicao.Expressao =
        TExpressaoPreparada(igual >= 0 ? QStringView(linha).mid(igual + 1) : QStringView(linha));
    if (igual < 0) return atribuicao;
    atribuicao.Atribui = true;
    atribuicao.MesmoSemValor = aspas >= 0;
    atribuicao.Destino = LerDestino(AparaTexto(linha.left(igual)));
    return atribuicao;
}

void ExecutarAtribuicaoPreparada(const TAtribuicaoPreparada& atribuicao) {
    QString valor;
    const bool avaliou = atribuicao.Expressao.Avaliar(valor);
    if (atribuicao.Atribui && (avaliou || atribuicao.MesmoSemValor))
        Gravar(atribuicao.Destino, avaliou ? valor : QString());
}

// A For line's header, compacted: its variable and three bounds.
TCabecalhoDoFor LerCabecalhoDoFor(const QString& linha) {
    QString nome;
    QStringList argumentos;
    ExtrairComandoEArgumentos(CompactarTexto(linha), nome, argumentos);
    TCabecalhoDoFor cabecalho;
    if (nome.compare(u"for", Qt::CaseInsensitive) != 0 || argumentos.size() != 4) return cabecalho;
    cabecalho.Bloco = true;
    cabecalho.Variavel = LerDestino(argumentos[0]);
    for (int i = 0; i < 3; ++i) cabecalho.Limites[i] = TExpressaoPreparada(argumentos[i + 1]);
    return cabecalho;
}

// The statements that are never run as an ordinary line.
bool SempreInstrucao(TPapelDaLinha papel) {
    switch (papel) {
        case TPapelDaLinha::Comentario:
        case TPapelDaLinha::For:
        case TPapelDaLinha::Repeat:
        case TPapelDaLinha::If:
        case TPapelDaLinha::While:
            return true;
        default:
            return false;
    }
}

// What a line needs to run, read from its text at its first run.
TLinhaDoScript& Preparada(TLinhaDoScript& linha) {
    if (linha.Lida) return linha;
    linha.Lida = true;
    switch (linha.Papel) {
        case TPapelDaLinha::For:
            linha.For = LerCabecalhoDoFor(linha.Texto);
            break;
        case TPapelDaLinha::If:
            linha.Condicao = TCondicaoPreparada(linha.Texto.mid(3));
            break;
        case TPapelDaLinha::While:
        case TPapelDaLinha::Until:
            linha.Condicao = TCondicaoPreparada(linha.Texto.mid(6));
            break;
        case TPapelDaLinha::ElseIf:
            linha.Condicao = TCondicaoPreparada(linha.Texto.mid(7));
            break;
        default:
            break;
    }
    if (!SempreInstrucao(linha.Papel) && !linha.Comando)
        linha.Atribuicao = LerAtribuicao(linha.Texto);
    return linha;
}

// Blocks

struct TTipoDeBloco {
    TPapelDaLinha Abre;
    TPapelDaLinha Fecha;
};
constexpr TTipoDeBloco TiposDeBloco[QuantidadeDeTiposDeBloco] = {
    {TPapelDaLinha::For, TPapelDaLinha::Next},
    {TPapelDaLinha::While, TPapelDaLinha::EndWhile},
    {TPapelDaLinha::Repeat, TPapelDaLinha::Until},
    {TPapelDaLinha::If, TPapelDaLinha::EndIf},
};

// The line that closes the block of kind tipo opened at inicio, counting
// nested blocks of the same kind; -1 when the script ends first.
int BuscarFimDoBloco(const TExecucaoDeScript& execucao, int tipo, int inicio) {
    int profundidade = 0;
    for (int j = inicio + 1; j < QuantidadeDeLinhas(execucao); ++j) {
        const TPapelDaLinha papel = Papel(execucao, j);
        if (papel == TiposDeBloco[tipo].Abre)
            ++profundidade;
        else if (papel == TiposDeBloco[tipo].Fecha && profundidade-- == 0)
            return j;
    }
    return -1;
}

// The lines never change while they run, so each search from a line is
// made once.
template <typename Busca>
int Lembrada(TExecucaoDeScript& execucao, int inicio, int qual, Busca buscar) {
    if (inicio < 0 || inicio >= QuantidadeDeLinhas(execucao)) return buscar();
    int& encontrada = execucao.Linhas[inicio].Buscas[qual];
    if (encontrada == NaoBuscado) encontrada = buscar();
    return encontrada;
}

int LocalizarFimDoBloco(TExecucaoDeScript& execucao, int tipo, int inicio) {
    return Lembrada(execucao, inicio, tipo,
                    [&] { return BuscarFimDoBloco(execucao, tipo, inicio); });
}

int LocalizarEndIf(TExecucaoDeScript& execucao, int inicio) {
    const int fim = LocalizarFimDoBloco(execucao, FimDoIf, inicio);
    if (fim < 0) throw EErroDoScript("EndIf missing");
    return fim;
}

// After an If or ElseIf whose condition does not hold: its EndIf, or the
// ElseIf or Else that comes next at its level; -1 when the script ends first.
int BuscarProximoRamo(const TExecucaoDeScript& execucao, int inicio) {
    int profundidade = 0;
    for (int j = inicio + 1; j < QuantidadeDeLinhas(execucao); ++j) {
        switch (Papel(execucao, j)) {
            case TPapelDaLinha::If:
                ++profundidade;
                break;
            case TPapelDaLinha::EndIf:
                if (profundidade-- == 0) return j;
                break;
            case TPapelDaLinha::ElseIf:
            case TPapelDaLinha::Else:
                if (profundidade == 0) return j;
                break;
            default:
                break;
        }
    }
    return -1;
}

int LocalizarProximoRamo(TExecucaoDeScript& execucao, int inicio) {
    const int ramo = Lembrada(execucao, inicio, ProximoRamo,
                              [&] { return BuscarProximoRamo(execucao, inicio); });
    if (ramo < 0) throw EErroDoScript("EndIf missing");
    return ramo;
}

// The statement words the dispatcher and the block tests above know, in
// the spelling the catalogue writes them.
constexpr const char* PalavrasDasInstrucoes[] = {
    "If",    "ElseIf",   "Else",   "EndIf", "For",      "Next",
    "While", "EndWhile", "Repeat", "Until", "ExitLoop",
};

void Despachar(TExecucaoDeScript& execucao, TLinhaDoScript& linha, int& posicao);

void ExecutarLinha(TExecucaoDeScript& execucao, int& posicao) {
    TLinhaDoScript& linha = execucao.Linhas[posicao];
    if (linha.Papel != TPapelDaLinha::Vazia) Despachar(execucao, linha, posicao);
}

// A loop body line. After ExitLoop the rest of the body is passed over up
// to the loop's own end, a nested block as a whole, so that its terminator
// is not taken for this loop's.
void ExecutarLinhaDoLaco(TExecucaoDeScript& execucao, int& posicao) {
    if (!execucao.SaidaDoLacoSolicitada) {
        ExecutarLinha(execucao, posicao);
        return;
    }
    for (int tipo = 0; tipo < QuantidadeDeTiposDeBloco; ++tipo) {
        if (Papel(execucao, posicao) != TiposDeBloco[tipo].Abre) continue;
        const int fim = LocalizarFimDoBloco(execucao, tipo, posicao);
        posicao = fim < 0 ? QuantidadeDeLinhas(execucao) - 1 : fim;
        return;
    }
}

// A loop also ends when its script is asked to stop: it would otherwise
// go on evaluating its header (and any calls in it) without running a line.
// Every pass pumps messages first, so that a stop request (a closed window,
// Esc) reaches a loop whose body runs no line at all.
bool LacoTerminado(const TExecucaoDeScript& execucao, int posicao) {
    platform::processMessagesBetweenSteps();
    return posicao >= QuantidadeDeLinhas(execucao) || execucao.SaidaDoLacoSolicitada ||
           execucao.ParadaSolicitada;
}

// Runs the body lines after inicio up to the first whose role is fecha.
int ExecutarCorpoDoLaco(TExecucaoDeScript& execucao, int inicio, TPapelDaLinha fecha) {
    int j = inicio + 1;
    for (; j < QuantidadeDeLinhas(execucao) && !execucao.ParadaSolicitada &&
           Papel(execucao, j) != fecha;
         ++j)
        ExecutarLinhaDoLaco(execucao, j);
    return j;
}

struct TLimitesDoFor {
    int64_t Inicio = 0, Fim = 0, Passo = 0;
};

bool AvaliarLimitesDoFor(const TCabecalhoDoFor& cabecalho, TLimitesDoFor& limites) {
    int64_t* destinos[] = {&limites.Inicio, &limites.Fim, &limites.Passo};
    for (int i = 0; i < 3; ++i) {
        QString valor;
        if (!cabecalho.Limites[i].Avaliar(valor)) return false;
        *destinos[i] = ConverterTextoEmInteiro(valor);
    }
    return limites.Passo >= 1;
}

void ExecutarBlocoFor(TExecucaoDeScript& execucao, const TCabecalhoDoFor& cabecalho, int& posicao) {
    if (!cabecalho.Bloco) return;
    int j = posicao;
    int64_t passada = 1;
    int64_t contagem = 0;
    do {
        TLimitesDoFor limites;
        if (!AvaliarLimitesDoFor(cabecalho, limites)) {
            if (passada == 1) return;  // not a block: its lines run as ordinary lines
            break;
        }
        contagem = std::llabs(limites.Fim - limites.Inicio) / limites.Passo;
        const int64_t passo = limites.Fim < limites.Inicio ? -limites.Passo : limites.Passo;
        const QString valor = TextoDoInteiro(limites.Inicio + (passada - 1) * passo);
        for (j = posicao + 1; j < QuantidadeDeLinhas(execucao) && !execucao.ParadaSolicitada &&
                              Papel(execucao, j) != TPapelDaLinha::Next;
             ++j) {
            // Set before every line, so an assignment to it lasts one line.
            Gravar(cabecalho.Variavel, valor);
            ExecutarLinhaDoLaco(execucao, j);
        }
        if (LacoTerminado(execucao, j)) break;
    } while (++passada <= contagem + 1);
    posicao = j;
    execucao.SaidaDoLacoSolicitada = false;
}

// Runs the lines after inicio up to the first one at this level that
// para accepts; reaching the end of the script ends the action.
template <typename Parada>
int ExecutarRamo(TExecucaoDeScript& execucao, int inicio, Parada para) {
    for (int j = inicio + 1;; ++j) {
        if (j >= QuantidadeDeLinhas(execucao)) throw EErroDoScript("EndIf missing");
        if (para(Papel(execucao, j))) return j;
        ExecutarLinha(execucao, j);
    }
}

bool FechaIf(TPapelDaLinha papel) { return papel == TPapelDaLinha::EndIf; }

void ExecutarBlocoIf(TExecucaoDeScript& execucao, const TCondicaoPreparada& condicao,
                     int& posicao) {
    bool verdade = false;
    if (!condicao.Avaliar(verdade)) return;
    if (verdade) {
        const int fim = ExecutarRamo(execucao, posicao, [](TPapelDaLinha papel) {
            return FechaIf(papel) || papel == TPapelDaLinha::Else || papel == TPapelDaLinha::ElseIf;
        });
        posicao = FechaIf(Papel(execucao, fim)) ? fim : LocalizarEndIf(execucao, fim);
        return;
    }
    const int ramo = LocalizarProximoRamo(execucao, posicao);
    switch (Papel(execucao, ramo)) {
        case TPapelDaLinha::ElseIf:
            // The ElseIf takes over the rest of the chain and its EndIf.
            posicao = ramo;
            ExecutarBlocoIf(execucao, Preparada(execucao.Linhas[ramo]).Condicao, posicao);
            return;
        case TPapelDaLinha::Else:
            posicao = ExecutarRamo(execucao, ramo, FechaIf);
            return;
        default:
            posicao = ramo;
    }
}

void ExecutarBlocoWhile(TExecucaoDeScript& execucao, const TCondicaoPreparada& condicao,
                        int& posicao) {
    bool verdade = false;
    if (!condicao.Avaliar(verdade)) return;
    if (!verdade) {
        const int fim = LocalizarFimDoBloco(execucao, FimDoWhile, posicao);
        posicao = fim < 0 ? QuantidadeDeLinhas(execucao) - 1 : fim;
        return;
    }
    int j = posicao;
    do {
        j = ExecutarCorpoDoLaco(execucao, posicao, TPapelDaLinha::EndWhile);
        if (LacoTerminado(execucao, j)) break;
    } while (condicao.Avaliar(verdade) && verdade);
    posicao = j;
    execucao.SaidaDoLacoSolicitada = false;
}

void ExecutarBlocoRepeat(TExecucaoDeScript& execucao, int& posicao) {
    int j = posicao;
    for (;;) {
        j = ExecutarCorpoDoLaco(execucao, posicao, TPapelDaLinha::Until);
        if (LacoTerminado(execucao, j)) break;
        bool verdade = false;
        bool comparou = false;
        // An Until that cannot be evaluated or compares nothing could never
        // end the loop, and no other action can stop this run: it ends here.
        if (!Preparada(execucao.Linhas[j]).Condicao.Avaliar(verdade, &comparou) || !comparou ||
            verdade)
            break;
    }
    posicao = j;
    execucao.SaidaDoLacoSolicitada = false;
}

void Despachar(TExecucaoDeScript& execucao, TLinhaDoScript& linha, int& posicao) {
    // Between lines the window handles its events, which may start another
    // action: that one runs as a script of its own.
    platform::processMessagesBetweenSteps();
    if (execucao.ParadaSolicitada) return;
    Preparada(linha);
    switch (linha.Papel) {
        case TPapelDaLinha::Comentario:
            return;
        case TPapelDaLinha::For:
            return ExecutarBlocoFor(execucao, linha.For, posicao);
        case TPapelDaLinha::Repeat:
            return ExecutarBlocoRepeat(execucao, posicao);
        case TPapelDaLinha::If:
            return ExecutarBlocoIf(execucao, linha.Condicao, posicao);
        case TPapelDaLinha::While:
            return ExecutarBlocoWhile(execucao, linha.Condicao, posicao);
        case TPapelDaLinha::ExitLoop:
            if (execucao.SaidaDoLacoSolicitada) break;
            execucao.SaidaDoLacoSolicitada = true;
            return;
        default:
            break;
    }
    if (linha.Comando)
        ExecutarComando(linha.Texto);
    else
        ExecutarAtribuicaoPreparada(linha.Atribuicao);
}

}  // namespace

size_t TListaDeValores::THashDoNome::operator()(QStringView nome) const {
    size_t hash = size_t(nome.size());
    for (const QChar c : nome) {
        // Halves of a pair are left out: the comparison folds the pair whole.
        if (c.isSurrogate()) continue;
        const char16_t u = c.unicode();
        const char16_t dobrado = u < 128 ? (u >= u'A' && u <= u'Z' ? u + 32 : u)
                                         : char16_t(QChar::toCaseFolded(char32_t(u)));
        hash = hash * 31 + dobrado;
    }
    return hash;
}

bool TListaDeValores::TMesmoNome::operator()(QStringView a, QStringView b) const {
    return a.size() == b.size() && MesmoNome(a, b);
}

QStringList TListaDeValores::Linhas() const {
    QStringList linhas;
    linhas.reserve(entradas_.size());
    for (const TEntrada& e : entradas_) linhas.append(e.Nome + u'=' + e.Valor);
    return linhas;
}

void TListaDeValores::DefinirLinhas(const QStringList& linhas) {
    clear();
    for (const QString& linha : linhas) {
        const qsizetype igual = linha.indexOf(u'=');
        if (igual >= 0) Acrescentar({linha.left(igual), linha.mid(igual + 1)});
    }
}

void TListaDeValores::clear() {
    entradas_.clear();
    indices_.clear();
}

TNomeDeValor::TNomeDeValor(const QString& nome)
    : Nome(nome), Hash(TListaDeValores::THashDoNome{}(nome)), ComIgual(nome.contains(u'=')) {}

namespace {
bool ComIgual(QStringView nome) { return std::find(nome.begin(), nome.end(), u'=') != nome.end(); }
bool ComIgual(const TNomeDeValor& nome) { return nome.ComIgual; }
}  // namespace

template <typename Nome>
qsizetype TListaDeValores::Indice(const Nome& nome) const {
    if (ComIgual(nome)) return -1;
    const auto encontrado = indices_.find(nome);
    return encontrado == indices_.end() ? -1 : encontrado->second;
}

bool TListaDeValores::LerDoIndice(qsizetype i, QString& valor) const {
    if (i < 0) {
        valor.clear();
        return false;
    }
    valor = entradas_[i].Valor;
    return true;
}

bool TListaDeValores::Ler(QStringView nome, QString& valor) const {
    return LerDoIndice(Indice(nome), valor);
}

bool TListaDeValores::Ler(const TNomeDeValor& nome, QString& valor) const {
    return LerDoIndice(Indice(nome), valor);
}

void TListaDeValores::Definir(const QString& nome, const QString& valor) {
    DefinirNoIndice(Indice(nome), nome, valor);
}

void TListaDeValores::Definir(const TNomeDeValor& nome, const QString& valor) {
    DefinirNoIndice(Indice(nome), nome.Nome, valor);
}

void TListaDeValores::DefinirNoIndice(qsizetype i, const QString& nome, const QString& valor) {
    if (valor.isEmpty()) {
        if (i < 0) return;
        entradas_.removeAt(i);
        Reindexar();  // a later line of the same name may come first now
    } else if (i >= 0) {
        // The name takes the spelling of its last assignment.
        entradas_[i] = {nome, valor};
    } else {
        const qsizetype igual = nome.indexOf(u'=');
        Acrescentar(igual < 0 ? TEntrada{nome, valor}
                              : TEntrada{nome.left(igual), nome.mid(igual + 1) + u'=' + valor});
    }
}

void TListaDeValores::Acrescentar(TEntrada entrada) {
    indices_.try_emplace(entrada.Nome, entradas_.size());
    entradas_.append(std::move(entrada));
}

void TListaDeValores::Reindexar() {
    indices_.clear();
    for (qsizetype i = 0; i < entradas_.size(); ++i) indices_.try_emplace(entradas_[i].Nome, i);
}

void RedefinirInterpretador() {
    Interpretador = TEstadoDoInterpretador();
    LigacoesDoArmazem.ValorDaVariavel = nullptr;
}

void IniciarInterpretador() {
    // A folder that cannot be resolved stays empty; the programs' start-up
    // is where that is reported.
    static_cast<void>(InicializarPastasDoSistema());
    rtl::randomize();
    Interpretador.Preparado = true;
    LigacoesDoArmazem.ValorDaVariavel = ObterValorDaVariavel;
}

void FinalizarInterpretador() {
    LimparVariaveis();
    Interpretador.Preparado = false;
    LigacoesDoArmazem.ValorDaVariavel = nullptr;
    // A script still running (the window closed from a message pumped
    // between its lines) has nothing left to act on.
    SolicitarParadaDeTodos();
}

void LimparVariaveis() {
    Interpretador.ListaDeVariaveis.clear();
    Interpretador.ListaDeVetores.clear();
}

void ExecutarScript(const QStringList& linhas) {
    if (linhas.isEmpty()) return;
    TExecucaoDeScript execucao;
    PrepararLinhas(execucao, linhas);
    TExecucaoEmCurso emCurso(execucao);
    for (int posicao = 0; posicao < QuantidadeDeLinhas(execucao) && !execucao.ParadaSolicitada;
         ++posicao)
        ExecutarLinha(execucao, posicao);
}

void ExecutarInstrucao(const QString& linha, int& posicao) {
    if (!Interpretador.ExecucaoAtual) return;
    TLinhaDoScript lida = LerLinha(AparaTexto(linha));
    Despachar(*Interpretador.ExecucaoAtual, lida, posicao);
}

void ExecutarAtribuicao(const QString& nome, const QString& valor) {
    Gravar(LerDestino(nome), valor);
}

void ExtrairComandoEArgumentos(const QString& texto, QString& nome, QStringList& argumentos) {
    nome.clear();
    argumentos.clear();
    const qsizetype abre = texto.indexOf(u'(');
    if (abre < 0) return;
    const QString resto = AparaTexto(texto.mid(abre + 1));
    const qsizetype fecha = resto.lastIndexOf(u')');
    if (fecha < 0) return;
    // Read backwards from the last ")", so that only commas outside strings
    // and inner calls separate arguments.
    QStringList lista;
    bool emAspas = false;
    int nivel = 0;
    qsizetype corte = fecha;
    for (qsizetype i = fecha - 1; i >= 0; --i) {
        const QChar c = resto[i];
        if (c == u'"') {
            emAspas = !emAspas;
        } else if (emAspas) {
            continue;
        } else if (c == u')') {
            ++nivel;
        } else if (c == u'(') {
            if (--nivel < 0) return;
        } else if (c == u',' && nivel == 0) {
            lista.prepend(AparaTexto(resto.mid(i + 1, corte - i - 1)));
            corte = i;
        }
    }
    if (emAspas || nivel != 0) return;
    const QString primeiro = AparaTexto(resto.left(corte));
    if (!primeiro.isEmpty() || !lista.isEmpty()) lista.prepend(primeiro);
    nome = AparaTexto(texto.left(abre));
    argumentos = lista;
}

void SolicitarParada() {
    if (Interpretador.ExecucaoAtual) Interpretador.ExecucaoAtual->ParadaSolicitada = true;
}

bool ParadaDoScriptSolicitada() {
    return Interpretador.ExecucaoAtual && Interpretador.ExecucaoAtual->ParadaSolicitada;
}

void SolicitarParadaDeTodos() {
    for (TExecucaoDeScript* e = Interpretador.ExecucaoAtual; e; e = e->Interrompida)
        e->ParadaSolicitada = true;
}

bool LerVariavel(QStringView nome, QString& valor) {
    return Interpretador.ListaDeVariaveis.Ler(nome, valor);
}

bool LerVariavel(const TNomeDeValor& nome, QString& valor) {
    return Interpretador.ListaDeVariaveis.Ler(nome, valor);
}

bool LerElementoDoVetor(const QString& chave, QString& valor) {
    return Interpretador.ListaDeVetores.Ler(chave, valor);
}

QString ObterValorDaVariavel(const QString& nome) {
    QString valor;
    LerVariavel(nome, valor);
    return valor;
}

QString ChaveDoElemento(const QString& nomeAteColchete, const QString& expressaoDoIndice) {
    QString valor;
    const bool avaliou = AvaliarExpressao(expressaoDoIndice, valor);
    return ChaveDoValor(nomeAteColchete, avaliou, valor);
}

QString ChaveDoElemento(const QString& nomeAteColchete, const TExpressaoPreparada& indice) {
    QString valor;
    const bool avaliou = indice.Avaliar(valor);
    return ChaveDoValor(nomeAteColchete, avaliou, valor);
}

bool CarregarArquivoDeScript(const QString& caminho, QStringList& linhas) {
    return ansi::readTextFile(caminho, linhas, ArquivoDeControleMaximoBytes);
}

bool ExecutarArquivoDeScript(const QString& caminho) {
    try {
        QStringList linhas;
        if (!CarregarArquivoDeScript(caminho, linhas)) return false;
        ExecutarScript(linhas);
        return true;
    } catch (...) {
        // The interpreter reports nothing to the user: the rest of the action
        // is dropped.
        qCWarning(DiagnosticoDoNucleo)
            << "The script" << caminho << "ended early:" << TextoDaExcecaoAtual();
        return false;
    }
}

const TPalavrasChaveDaLinguagem& PalavrasChaveDaLinguagem() {
    static const TPalavrasChaveDaLinguagem palavras = [] {
        TPalavrasChaveDaLinguagem lista;
        for (const char* palavra : PalavrasDasInstrucoes)
            lista.Instrucoes.append(QLatin1String(palavra));
        for (const TComandoDaLinguagem& comando : ComandosDaLinguagem())
            lista.Comandos.append(QLatin1String(comando.Nome));
        for (const TFuncaoDaLinguagem& funcao : FuncoesDaLinguagem())
            lista.Funcoes.append(QLatin1String(funcao.Nome));
        return lista;
    }();
    return palavras;
}

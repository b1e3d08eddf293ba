#include "core/script/mPlaycmd.h"

#include "core/mObjstore.h"
#include "core/script/mPlaycmdtab.h"
#include "core/script/mPlayexpr.h"
#include "platform/ansi.h"
#include "platform/pump.h"
#include "platform/rtl.h"
#include "support/fIOlib.h"
#include "support/fStrlib.h"

#include <cstdint>
#include <cstdlib>

TEstadoDoInterpretador Interpretador;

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

// Lines of the script

void PrepararLinhas(TExecucaoDeScript& execucao, const QStringList& linhas) {
    for (const QString& entrada : linhas) {
        if (entrada.contains(u'\r') || entrada.contains(u'\n')) {
            for (const QString& linha : ansi::splitLines(entrada))
                execucao.ScriptAtual.append(AparaTexto(linha));
        } else {
            execucao.ScriptAtual.append(AparaTexto(entrada));
        }
    }
    for (const QString& linha : execucao.ScriptAtual) execucao.Minusculas.append(linha.toLower());
}

// Blocks

bool AbreFor(const QString& l) { return l.startsWith(u"for ("); }
bool FechaFor(const QString& l) { return l == u"next"; }
bool AbreWhile(const QString& l) { return l.startsWith(u"while ("); }
bool FechaWhile(const QString& l) { return l == u"endwhile"; }
bool AbreRepeat(const QString& l) { return l == u"repeat"; }
bool FechaRepeat(const QString& l) { return l.startsWith(u"until ("); }
bool AbreIf(const QString& l) { return l.startsWith(u"if ("); }
bool FechaIf(const QString& l) { return l == u"endif"; }

struct TTipoDeBloco {
    bool (*Abre)(const QString& minuscula);
    bool (*Fecha)(const QString& minuscula);
};
constexpr TTipoDeBloco BlocoFor{AbreFor, FechaFor};
constexpr TTipoDeBloco BlocoWhile{AbreWhile, FechaWhile};
constexpr TTipoDeBloco BlocoRepeat{AbreRepeat, FechaRepeat};
constexpr TTipoDeBloco BlocoIf{AbreIf, FechaIf};
constexpr TTipoDeBloco TiposDeBloco[] = {BlocoFor, BlocoWhile, BlocoRepeat, BlocoIf};

// The line that closes the block opened at inicio, counting nested blocks
// of the same kind; -1 when the script ends first.
int LocalizarFimDoBloco(const TExecucaoDeScript& execucao, const TTipoDeBloco& tipo, int inicio) {
    int profundidade = 0;
    for (int j = inicio + 1; j < execucao.Minusculas.size(); ++j) {
        const QString& linha = execucao.Minusculas[j];
        if (tipo.Abre(linha))
            ++profundidade;
        else if (tipo.Fecha(linha) && profundidade-- == 0)
            return j;
    }
    return -1;
}

int LocalizarEndIf(const TExecucaoDeScript& execucao, int inicio) {
    const int fim = LocalizarFimDoBloco(execucao, BlocoIf, inicio);
    if (fim < 0) throw EErroDoScript("EndIf missing");
    return fim;
}

// The statement words the dispatcher and the block tests above know, in
// the spelling the catalogue writes them.
constexpr const char* PalavrasDasInstrucoes[] = {
    "If",    "ElseIf",   "Else",   "EndIf", "For",      "Next",
    "While", "EndWhile", "Repeat", "Until", "ExitLoop",
};

void Despachar(TExecucaoDeScript& execucao, const QString& linha, const QString& minuscula,
               int& posicao);

void ExecutarLinha(TExecucaoDeScript& execucao, int& posicao) {
    const QString& linha = execucao.ScriptAtual[posicao];
    if (!linha.isEmpty()) Despachar(execucao, linha, execucao.Minusculas[posicao], posicao);
}

// A loop body line. After ExitLoop the rest of the body is passed over up
// to the loop's own end, a nested block as a whole, so that its terminator
// is not taken for this loop's.
void ExecutarLinhaDoLaco(TExecucaoDeScript& execucao, int& posicao) {
    if (!execucao.SaidaDoLacoSolicitada) {
        ExecutarLinha(execucao, posicao);
        return;
    }
    for (const TTipoDeBloco& tipo : TiposDeBloco) {
        if (!tipo.Abre(execucao.Minusculas[posicao])) continue;
        const int fim = LocalizarFimDoBloco(execucao, tipo, posicao);
        posicao = fim < 0 ? int(execucao.Minusculas.size()) - 1 : fim;
        return;
    }
}

// A loop also ends when its script is asked to stop: it would otherwise
// go on evaluating its header (and any calls in it) without running a line.
// Every pass pumps messages first, so that a stop request (a closed window,
// Esc) reaches a loop whose body runs no line at all.
bool LacoTerminado(const TExecucaoDeScript& execucao, int posicao) {
    platform::processMessagesBetweenSteps();
    return posicao >= execucao.ScriptAtual.size() || execucao.SaidaDoLacoSolicitada ||
           execucao.ParadaSolicitada;
}

struct TLimitesDoFor {
    int64_t Inicio = 0, Fim = 0, Passo = 0;
};

bool AvaliarLimitesDoFor(const QStringList& argumentos, TLimitesDoFor& limites) {
    int64_t* destinos[] = {&limites.Inicio, &limites.Fim, &limites.Passo};
    for (int i = 0; i < 3; ++i) {
        QString valor;
        if (!AvaliarExpressao(argumentos[i + 1], valor)) return false;
        *destinos[i] = ConverterTextoEmInteiro(valor);
    }
    return limites.Passo >= 1;
}

void ExecutarBlocoFor(TExecucaoDeScript& execucao, const QString& linha, int& posicao) {
    QString nome;
    QStringList argumentos;
    ExtrairComandoEArgumentos(CompactarTexto(linha), nome, argumentos);
    if (nome.compare(u"for", Qt::CaseInsensitive) != 0 || argumentos.size() != 4) return;
    const QString& variavel = argumentos[0];
    int j = posicao;
    int64_t passada = 1;
    int64_t contagem = 0;
    do {
        TLimitesDoFor limites;
        if (!AvaliarLimitesDoFor(argumentos, limites)) {
            if (passada == 1) return;  // not a block: its lines run as ordinary lines
            break;
        }
        contagem = std::llabs(limites.Fim - limites.Inicio) / limites.Passo;
        const int64_t passo = limites.Fim < limites.Inicio ? -limites.Passo : limites.Passo;
        const QString valor = QString::number(limites.Inicio + (passada - 1) * passo);
        for (j = posicao + 1; j < execucao.ScriptAtual.size() && !execucao.ParadaSolicitada &&
                              !FechaFor(execucao.Minusculas[j]);
             ++j) {
            // Set before every line, so an assignment to it lasts one line.
            ExecutarAtribuicao(variavel, valor);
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
        if (j >= execucao.ScriptAtual.size()) throw EErroDoScript("EndIf missing");
        if (para(execucao.Minusculas[j])) return j;
        ExecutarLinha(execucao, j);
    }
}

void ExecutarBlocoIf(TExecucaoDeScript& execucao, const QString& condicao, int& posicao) {
    bool verdade = false;
    if (!AvaliarCondicao(condicao, verdade)) return;
    if (verdade) {
        const int fim = ExecutarRamo(execucao, posicao, [](const QString& l) {
            return FechaIf(l) || l == u"else" || l.startsWith(u"elseif (");
        });
        posicao = FechaIf(execucao.Minusculas[fim]) ? fim : LocalizarEndIf(execucao, fim);
        return;
    }
    int profundidade = 0;
    for (int j = posicao + 1;; ++j) {
        if (j >= execucao.ScriptAtual.size()) throw EErroDoScript("EndIf missing");
        const QString& linha = execucao.Minusculas[j];
        if (AbreIf(linha)) {
            ++profundidade;
        } else if (FechaIf(linha)) {
            if (profundidade-- == 0) {
                posicao = j;
                return;
            }
        } else if (profundidade == 0 && linha.startsWith(u"elseif (")) {
            // The ElseIf takes over the rest of the chain and its EndIf.
            posicao = j;
            ExecutarBlocoIf(execucao, execucao.ScriptAtual[j].mid(7), posicao);
            return;
        } else if (profundidade == 0 && linha == u"else") {
            posicao = ExecutarRamo(execucao, j, FechaIf);
            return;
        }
    }
}

void ExecutarBlocoWhile(TExecucaoDeScript& execucao, const QString& condicao, int& posicao) {
    bool verdade = false;
    if (!AvaliarCondicao(condicao, verdade)) return;
    if (!verdade) {
        const int fim = LocalizarFimDoBloco(execucao, BlocoWhile, posicao);
        posicao = fim < 0 ? int(execucao.ScriptAtual.size()) - 1 : fim;
        return;
    }
    int j = posicao;
    do {
        for (j = posicao + 1; j < execucao.ScriptAtual.size() && !execucao.ParadaSolicitada &&
                              !FechaWhile(execucao.Minusculas[j]);
             ++j)
            ExecutarLinhaDoLaco(execucao, j);
        if (LacoTerminado(execucao, j)) break;
    } while (AvaliarCondicao(condicao, verdade) && verdade);
    posicao = j;
    execucao.SaidaDoLacoSolicitada = false;
}

void ExecutarBlocoRepeat(TExecucaoDeScript& execucao, int& posicao) {
    int j = posicao;
    for (;;) {
        for (j = posicao + 1; j < execucao.ScriptAtual.size() && !execucao.ParadaSolicitada &&
                              !FechaRepeat(execucao.Minusculas[j]);
             ++j)
            ExecutarLinhaDoLaco(execucao, j);
        if (LacoTerminado(execucao, j)) break;
        bool verdade = false;
        bool comparou = false;
        // An Until that cannot be evaluated or compares nothing could never
        // end the loop, and no other action can stop this run: it ends here.
        if (!AvaliarCondicao(execucao.ScriptAtual[j].mid(6), verdade, &comparou) || !comparou ||
            verdade)
            break;
    }
    posicao = j;
    execucao.SaidaDoLacoSolicitada = false;
}

// A line that is no statement or command: an assignment, or an expression
// evaluated for its calls (a MsgBox shows its box with nothing stored).
void ExecutarExpressaoOuAtribuicao(const QString& linha) {
    const qsizetype aspas = linha.indexOf(u'"');
    qsizetype igual = linha.indexOf(u'=');
    if (aspas >= 0 && aspas < igual) igual = -1;  // the "=" belongs to a string
    QString valor;
    const bool avaliou = AvaliarExpressao(
        igual >= 0 ? QStringView(linha).mid(igual + 1) : QStringView(linha), valor);
    if (igual < 0) return;
    if (aspas >= 0 ? aspas > igual : avaliou)
        ExecutarAtribuicao(AparaTexto(linha.left(igual)), avaliou ? valor : QString());
}

void Despachar(TExecucaoDeScript& execucao, const QString& linha, const QString& minuscula,
               int& posicao) {
    // Between lines the window handles its events, which may start another
    // action: that one runs as a script of its own.
    platform::processMessagesBetweenSteps();
    if (execucao.ParadaSolicitada || minuscula.startsWith(u'#')) return;
    if (AbreFor(minuscula)) return ExecutarBlocoFor(execucao, linha, posicao);
    if (AbreRepeat(minuscula)) return ExecutarBlocoRepeat(execucao, posicao);
    if (AbreIf(minuscula)) return ExecutarBlocoIf(execucao, linha.mid(3), posicao);
    if (AbreWhile(minuscula)) return ExecutarBlocoWhile(execucao, linha.mid(6), posicao);
    if (!execucao.SaidaDoLacoSolicitada && minuscula.startsWith(u"exitloop")) {
        execucao.SaidaDoLacoSolicitada = true;
        return;
    }
    if (IniciaComNomeDeComando(minuscula)) {
        ExecutarComando(linha);
        return;
    }
    ExecutarExpressaoOuAtribuicao(linha);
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

qsizetype TListaDeValores::Indice(QStringView nome) const {
    if (nome.contains(u'=')) return -1;
    const auto encontrado = indices_.find(nome);
    return encontrado == indices_.end() ? -1 : encontrado->second;
}

bool TListaDeValores::Ler(QStringView nome, QString& valor) const {
    const qsizetype i = Indice(nome);
    if (i < 0) {
        valor.clear();
        return false;
    }
    valor = entradas_[i].Valor;
    return true;
}

void TListaDeValores::Definir(const QString& nome, const QString& valor) {
    const qsizetype i = Indice(nome);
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
    for (int posicao = 0; posicao < execucao.ScriptAtual.size() && !execucao.ParadaSolicitada;
         ++posicao)
        ExecutarLinha(execucao, posicao);
}

void ExecutarInstrucao(const QString& linha, int& posicao) {
    if (!Interpretador.ExecucaoAtual) return;
    const QString aparada = AparaTexto(linha);
    Despachar(*Interpretador.ExecucaoAtual, aparada, aparada.toLower(), posicao);
}

void ExecutarAtribuicao(const QString& nome, const QString& valor) {
    const qsizetype abre = nome.indexOf(u'[');
    const qsizetype fecha = nome.lastIndexOf(u']');
    if (abre >= 0 && fecha > abre) {
        const QString chave =
            ChaveDoElemento(nome.left(abre + 1), nome.mid(abre + 1, fecha - abre - 1));
        Interpretador.ListaDeVetores.Definir(chave, valor);
        return;
    }
    const QString aparado = AparaTexto(nome);
    if (!aparado.isEmpty()) Interpretador.ListaDeVariaveis.Definir(aparado, valor);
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

void SolicitarParadaDeTodos() {
    for (TExecucaoDeScript* e = Interpretador.ExecucaoAtual; e; e = e->Interrompida)
        e->ParadaSolicitada = true;
}

bool LerVariavel(QStringView nome, QString& valor) {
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
    int indice = 0;
    if (!AvaliarExpressao(expressaoDoIndice, valor) || !LerInteiroEstrito(valor, indice))
        throw EErroDoScript("vector index is no integer");
    return nomeAteColchete + QString::number(indice) + u']';
}

bool CarregarArquivoDeScript(const QString& caminho, QStringList& linhas) {
    return ansi::readTextFile(caminho, linhas);
}

bool ExecutarArquivoDeScript(const QString& caminho) {
    QStringList linhas;
    if (!CarregarArquivoDeScript(caminho, linhas)) return false;
    try {
        ExecutarScript(linhas);
        return true;
    } catch (...) {
        // The interpreter reports nothing: the rest of the action is dropped.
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

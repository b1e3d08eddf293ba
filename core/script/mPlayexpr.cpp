#include "core/script/mPlayexpr.h"

#include "core/script/mPlaycmd.h"
#include "core/script/mPlaycmdtab.h"
#include "platform/ansi.h"
#include "platform/rtl.h"
#include "support/fStrlib.h"

#include <QDate>
#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr QChar Aspas = u'"';

bool EhOperador(QChar c) {
    switch (c.unicode()) {
        case '%':
        case '&':
        case '*':
        case '+':
        case '-':
        case '/':
        case '\\':
        case '^':
            return true;
        default:
            return false;
    }
}

// Before a "(", these make it a grouping bracket rather than a call.
bool AgrupaParentese(QChar c) { return c == u' ' || c == u'(' || c == u')' || EhOperador(c); }

// Read backwards from a call's "(", these end the function's name.
bool TerminaNomeDeFuncao(QChar c) { return AgrupaParentese(c) || c == u','; }

qsizetype PosicaoForaDeAspas(QChar caractere, QStringView texto) {
    bool emAspas = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == Aspas)
            emAspas = !emAspas;
        else if (!emAspas && c == caractere)
            return i;
    }
    return -1;
}

bool ContemBrancoForaDeAspas(QStringView texto) { return PosicaoForaDeAspas(u' ', texto) >= 0; }

int ContarForaDeAspas(QChar caractere, const QString& texto) {
    int contagem = 0;
    bool emAspas = false;
    for (const QChar c : texto) {
        if (c == Aspas)
            emAspas = !emAspas;
        else if (!emAspas && c == caractere)
            ++contagem;
    }
    return contagem;
}

// A substituted value can bring brackets of its own (a variable holding
// "(v)"); re-scanning those could go on for ever. So an expression gets one
// round per ")" it had, and a ")" still left after them makes it fail.
struct TLimiteDeRodadas {
    explicit TLimiteDeRodadas(const QString& texto) : Restantes(ContarForaDeAspas(u')', texto)) {}
    bool consumir() { return Restantes-- > 0; }
    int Restantes;
};

// The ")" that closes the "(" at abertura, -1 when the brackets never balance.
int LocalizarFechamentoCorrespondente(const QString& texto, int abertura) {
    int nivel = 0;
    bool emAspas = false;
    for (int i = abertura; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == Aspas)
            emAspas = !emAspas;
        else if (emAspas)
            continue;
        else if (c == u'(')
            ++nivel;
        else if (c == u')' && --nivel == 0)
            return i;
    }
    return -1;
}

// Whole numbers are the common case in scripts (counters, indexes); they
// skip the general conversions, whose results they equal.
QString TextoDoNumero(double valor) {
    if (std::fabs(valor) < 1e15 && valor == std::trunc(valor))
        return TextoDoInteiro(static_cast<int64_t>(valor));
    return rtl::numberText(valor);
}

bool LerInteiroCurto(QStringView texto, double& numero) {
    const qsizetype sinal = texto.startsWith(u'-') || texto.startsWith(u'+') ? 1 : 0;
    const qsizetype digitos = texto.size() - sinal;
    if (digitos < 1 || digitos > 15) return false;
    int64_t valor = 0;
    for (qsizetype i = sinal; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (c < u'0' || c > u'9') return false;
        valor = valor * 10 + (c - u'0');
    }
    numero = double(texto.startsWith(u'-') ? -valor : valor);
    return true;
}

// Trimmed of blanks and control characters, as AparaTexto.
QStringView Aparado(QStringView texto) {
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto[inicio].unicode() <= u' ') ++inicio;
    while (fim > inicio && texto[fim - 1].unicode() <= u' ') --fim;
    return texto.mid(inicio, fim - inicio);
}

// A trimmed text without its blanks outside double quotes.
QString Compactado(QStringView aparado) {
    QString resultado(aparado.size(), Qt::Uninitialized);
    QChar* saida = resultado.data();
    bool emAspas = false;
    for (const QChar c : aparado) {
        if (c == Aspas) emAspas = !emAspas;
        if (emAspas || c != u' ') *saida++ = c;
    }
    resultado.truncate(saida - resultado.constData());
    return resultado;
}

// A character no number holds, not even at its trimmed ends: most names of
// variables are told from numbers by their first letter.
bool ForaDeNumero(QChar c) {
    const bool doNumero =
        (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u'e' || c == u'E';
    return !doNumero && !c.isSpace();
}

bool ConverterEmNumero(QStringView texto, double& numero) {
    const QStringView aparado = Aparado(texto);
    if (LerInteiroCurto(aparado, numero)) return true;
    if (std::any_of(aparado.begin(), aparado.end(), ForaDeNumero)) return false;
    bool ok = false;
    const double valor = rtl::textToNumber(aparado.toString(), &ok);
    if (!ok) return false;
    numero = valor;
    return true;
}

bool LerNumeros(const QString& esquerdo, const QString& direito, double& a, double& b) {
    return ConverterEmNumero(esquerdo, a) && ConverterEmNumero(direito, b);
}

// An operand as its text reads: a constant (a number or a string), or a
// name, which may also name a vector element; or, in a prepared
// expression, the value of a bracket group.
struct TOperandoLido {
    enum class TTipo : uint8_t { Constante, Nome, Grupo };
    TTipo Tipo = TTipo::Constante;
    QString Constante;
    QStringView Nome;      // within the text read
    qsizetype Abre = -1;   // the name's "[" when a "]" follows it
    qsizetype Fecha = -1;  // the name's last "]"
    int Grupo = -1;        // the group's node in the prepared expression
    // A name of a prepared expression, read once:
    bool Preparado = false;
    TNomeDeValor Variavel;
    QString NomeAteColchete;
    TExpressaoPreparada Indice;  // "(index)"
};

TOperandoLido LerOperando(QStringView operando) {
    TOperandoLido lido;
    double numero = 0;
    if (ConverterEmNumero(operando, numero)) {
        lido.Constante = TextoDoNumero(numero);
        return lido;
    }
    if (!operando.isEmpty() && operando.startsWith(Aspas) && operando.endsWith(Aspas)) {
        if (operando.size() > 1) lido.Constante = operando.mid(1, operando.size() - 2).toString();
        return lido;
    }
    lido.Tipo = TOperandoLido::TTipo::Nome;
    lido.Nome = operando;
    const qsizetype abre = operando.indexOf(u'[');
    const qsizetype fecha = operando.lastIndexOf(u']');
    if (abre >= 0 && fecha > abre) {
        lido.Abre = abre;
        lido.Fecha = fecha;
    }
    return lido;
}

QString IndiceEntreParenteses(const TOperandoLido& lido) {
    return u'(' + lido.Nome.mid(lido.Abre + 1, lido.Fecha - lido.Abre - 1).toString() + u')';
}

QString NomeAteColchete(const TOperandoLido& lido) {
    return lido.Nome.left(lido.Abre + 1).toString();
}

// A variable first; failing that, a vector element.
bool AvaliarNome(const TOperandoLido& lido, QString& valor) {
    if (lido.Preparado ? LerVariavel(lido.Variavel, valor) : LerVariavel(lido.Nome, valor))
        return true;
    if (lido.Abre < 0) return false;
    const QString chave = lido.Preparado
                              ? ChaveDoElemento(lido.NomeAteColchete, lido.Indice)
                              : ChaveDoElemento(NomeAteColchete(lido), IndiceEntreParenteses(lido));
    return LerElementoDoVetor(chave, valor);
}

bool AvaliarOperandoLido(const TOperandoLido& lido, QString& valor) {
    if (lido.Tipo == TOperandoLido::TTipo::Nome) return AvaliarNome(lido, valor);
    valor = lido.Constante;
    return true;
}

bool AvaliarUmOperando(QStringView operando, QString& valor) {
    return AvaliarOperandoLido(LerOperando(operando), valor);
}

// Calls operando(inicio, fim, operador) for each operand of a trimmed text
// from left to right, with the operator before it (null for the first).
// With grupos, operators inside brackets belong to their group.
template <typename Operando>
void SepararOperandos(QStringView t, bool grupos, Operando operando) {
    bool emAspas = false;
    int nivel = 0;
    qsizetype inicio = 0;
    QChar pendente;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == Aspas) {
            emAspas = !emAspas;
        } else if (emAspas) {
            continue;
        } else if (grupos && (c == u'(' || c == u')')) {
            nivel += c == u'(' ? 1 : -1;
        } else if (nivel == 0 && i > 0 && EhOperador(c)) {
            operando(inicio, i, pendente);
            pendente = c;
            inicio = i + 1;
        }
    }
    operando(inicio, t.size(), pendente);
}

// The left-to-right fold of a linear expression.
class TAcumulador {
public:
    void Acrescentar(QChar operador, const QString& operando) {
        if (operador.isNull()) {
            resultado_ = operando;
            return;
        }
        // A failed operation keeps the result so far; the first one has none.
        if (AplicarOperador(resultado_, operando, operador, novo_))
            resultado_ = novo_;
        else if (operacoes_ == 0)
            resultado_.clear();
        ++operacoes_;
    }
    const QString& Resultado() const { return resultado_; }

private:
    QString resultado_;
    QString novo_;
    int operacoes_ = 0;
};

bool AvaliarLinear(QStringView texto, QString& valor) {
    const QStringView t = Aparado(texto);
    TAcumulador acumulador;
    QString operando;
    SepararOperandos(t, false, [&](qsizetype inicio, qsizetype fim, QChar operador) {
        AvaliarUmOperando(Aparado(t.mid(inicio, fim - inicio)), operando);
        acumulador.Acrescentar(operador, operando);
    });
    valor = acumulador.Resultado();
    return true;
}

bool AplicarOperadorReal(double a, double b, QChar operador, QString& resultado) {
    double valor = 0;
    switch (operador.unicode()) {
        case '+':
            valor = a + b;
            break;
        case '-':
            valor = a - b;
            break;
        case '*':
            valor = a * b;
            break;
        default:
            if (b == 0) return false;
            valor = a / b;
    }
    if (!std::isfinite(valor)) return false;
    resultado = TextoDoNumero(valor);
    return true;
}

bool AplicarOperadorInteiro(int64_t a, int64_t b, QChar operador, QString& resultado) {
    int64_t valor = 0;
    switch (operador.unicode()) {
        case '^':
            valor = a ^ b;
            break;
        case '%':
            if (b == 0) return false;
            valor = a % b;
            break;
        default:
            if (b == 0) return false;
            valor = a / b;
    }
    // The lowest integer divided by -1 has no 32-bit quotient.
    if (valor > std::numeric_limits<int32_t>::max()) return false;
    resultado = TextoDoInteiro(valor);
    return true;
}

struct TOperadorDeComparacao {
    QLatin1String Texto;
    bool (*Comparar)(const QString& a, const QString& b);
};

const TOperadorDeComparacao OperadoresDeComparacao[] = {
    {QLatin1String("=="), CompararIgual},        {QLatin1String("<>"), CompararDiferente},
    {QLatin1String(">="), CompararMaiorOuIgual}, {QLatin1String("<="), CompararMenorOuIgual},
    {QLatin1String(">"), CompararMaior},         {QLatin1String("<"), CompararMenor},
};

enum class TConector { Nenhum, E, Ou };

// Whichever of "&&" and "||" comes first in the text.
TConector PrimeiroConector(const QString& texto) {
    const qsizetype e = texto.indexOf(QLatin1String("&&"));
    const qsizetype ou = texto.indexOf(QLatin1String("||"));
    if (e < 0 && ou < 0) return TConector::Nenhum;
    if (ou < 0 || (e >= 0 && e < ou)) return TConector::E;
    return TConector::Ou;
}

bool Combinar(bool verdade, bool resultado, TConector conector) {
    switch (conector) {
        case TConector::E:
            return verdade && resultado;
        case TConector::Ou:
            return verdade || resultado;
        case TConector::Nenhum:
            break;
    }
    return verdade;
}

double SomaDosCodigos(const QString& texto) {
    double soma = 0;
    for (const char c : ansi::encode(texto)) soma += static_cast<unsigned char>(c);
    return soma;
}

}  // namespace

QString AparaTexto(const QString& texto) {
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto[inicio].unicode() <= u' ') ++inicio;
    while (fim > inicio && texto[fim - 1].unicode() <= u' ') --fim;
    return inicio == 0 && fim == texto.size() ? texto : texto.mid(inicio, fim - inicio);
}

QString CompactarTexto(const QString& texto) {
    const QString aparado = AparaTexto(texto);
    if (!aparado.contains(u' ')) return aparado;
    return Compactado(aparado);
}

QString TextoDoInteiro(int64_t numero) {
    char digitos[24];
    const char* const fim = std::to_chars(digitos, digitos + sizeof digitos, numero).ptr;
    return QString::fromLatin1(digitos, fim - digitos);
}

int LocalizarCaractereForaDeAspas(QChar caractere, const QString& texto) {
    return int(PosicaoForaDeAspas(caractere, texto));
}

int LocalizarAberturaCorrespondente(const QString& texto, int fechamento) {
    int abertura = -1;
    bool emAspas = false;
    for (int i = 0; i < fechamento && i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == Aspas)
            emAspas = !emAspas;
        else if (!emAspas && c == u'(')
            abertura = i;
    }
    return abertura;
}

bool ConverterTextoEmNumero(const QString& texto, double& numero) {
    return ConverterEmNumero(texto, numero);
}

bool AvaliarExpressao(QStringView texto, QString& valor) {
    // A text that starts with a string and holds no blank is read as it
    // stands, brackets and calls included.
    if (texto.startsWith(Aspas) && !ContemBrancoForaDeAspas(texto))
        return AvaliarLinear(texto, valor);
    const QStringView aparado = Aparado(texto);
    // Most expressions hold no bracket: they are read where they stand.
    if (!aparado.contains(u')')) {
        if (!aparado.contains(u' ')) return AvaliarLinear(aparado, valor);
        return AvaliarLinear(Compactado(aparado), valor);
    }
    QString s = aparado.contains(u' ') ? Compactado(aparado) : aparado.toString();
    TLimiteDeRodadas rodadas(s);
    for (;;) {
        const int fechamento = LocalizarCaractereForaDeAspas(u')', s);
        if (fechamento < 0) break;
        if (!rodadas.consumir()) return false;
        const int abertura = LocalizarAberturaCorrespondente(s, fechamento);
        if (abertura < 0) return false;
        QString resultado;
        int inicio = abertura;
        if (abertura > 0 && !AgrupaParentese(s[abertura - 1])) {
            inicio = abertura - 1;
            while (inicio > 0 && !TerminaNomeDeFuncao(s[inicio - 1])) --inicio;
            if (!AvaliarFuncaoInterna(s.mid(inicio, fechamento - inicio + 1), resultado))
                return false;
        } else {
            AvaliarLinear(QStringView(s).mid(abertura + 1, fechamento - abertura - 1), resultado);
        }
        s = s.left(inicio) + resultado + s.mid(fechamento + 1);
    }
    return AvaliarLinear(s, valor);
}

bool AvaliarExpressaoLinear(const QString& texto, QString& valor) {
    return AvaliarLinear(texto, valor);
}

bool AvaliarOperando(const QString& operando, QString& valor) {
    return AvaliarUmOperando(operando, valor);
}

bool AplicarOperador(const QString& esquerdo, const QString& direito, QChar operador,
                     QString& resultado) {
    switch (operador.unicode()) {
        case '&':
            resultado = esquerdo + direito;
            return true;
        case '+':
        case '-':
        case '*':
        case '/': {
            double a = 0, b = 0;
            return LerNumeros(esquerdo, direito, a, b) &&
                   AplicarOperadorReal(a, b, operador, resultado);
        }
        case '%':
        case '\\':
        case '^':
            return AplicarOperadorInteiro(ConverterTextoEmInteiro(esquerdo),
                                          ConverterTextoEmInteiro(direito), operador, resultado);
        default:
            return false;
    }
}

int LocalizarOperadorDeComparacao(const QString& texto, int& posicao, int& comprimento) {
    for (int i = 0; i < int(std::size(OperadoresDeComparacao)); ++i) {
        const QLatin1String operador = OperadoresDeComparacao[i].Texto;
        const qsizetype encontrado = texto.indexOf(operador);
        if (encontrado >= 0) {
            posicao = int(encontrado);
            comprimento = int(operador.size());
            return i;
        }
    }
    return -1;
}

void CompararPelaSomaDosCaracteres(const QString& a, const QString& b, double& x, double& y) {
    if (LerNumeros(a, b, x, y)) return;
    x = SomaDosCodigos(a);
    y = SomaDosCodigos(b);
}

bool CompararIgual(const QString& a, const QString& b) { return a == b; }
bool CompararDiferente(const QString& a, const QString& b) { return a != b; }

bool CompararMaior(const QString& a, const QString& b) {
    double x = 0, y = 0;
    CompararPelaSomaDosCaracteres(a, b, x, y);
    return x > y;
}

bool CompararMenor(const QString& a, const QString& b) {
    double x = 0, y = 0;
    CompararPelaSomaDosCaracteres(a, b, x, y);
    return x < y;
}

bool CompararMaiorOuIgual(const QString& a, const QString& b) {
    return a == b || CompararMaior(a, b);
}

bool CompararMenorOuIgual(const QString& a, const QString& b) {
    return a == b || CompararMenor(a, b);
}

bool AvaliarComparacao(const QString& texto, TResultadoDaComparacao& resultado) {
    int posicao = 0, comprimento = 0;
    const int indice = LocalizarOperadorDeComparacao(texto, posicao, comprimento);
    if (indice >= 0) {
        QString a, b;
        if (AvaliarExpressao(AparaTexto(texto.left(posicao)), a) &&
            AvaliarExpressao(AparaTexto(texto.mid(posicao + comprimento)), b)) {
            resultado.Comparou = true;
            resultado.Verdade = OperadoresDeComparacao[indice].Comparar(a, b);
            return true;
        }
    }
    resultado.Comparou = false;
    return AvaliarExpressao(texto, resultado.Valor);
}

bool AvaliarCondicao(const QString& texto, bool& verdade, bool* houveComparacao) {
    QString s = CompactarTexto(texto);
    verdade = false;
    bool comparou = false;
    TConector conector = TConector::Nenhum;
    if (houveComparacao) *houveComparacao = false;
    TLimiteDeRodadas rodadas(s);
    for (;;) {
        const int fechamento = LocalizarCaractereForaDeAspas(u')', s);
        if (fechamento < 0) break;
        if (!rodadas.consumir()) return false;
        const int abertura = LocalizarAberturaCorrespondente(s, fechamento);
        if (abertura < 0) return false;
        const QString interno = s.mid(abertura + 1, fechamento - abertura - 1);
        int posicao = 0, comprimento = 0;
        bool resultado = false;
        int inicioDoGrupo = abertura;
        int fimDoGrupo = fechamento;
        if (abertura > 0 && s[abertura - 1] == u'(' &&
            LocalizarOperadorDeComparacao(interno, posicao, comprimento) >= 0) {
            // A condition in brackets of its own: evaluated apart, up to the
            // ")" that closes the bracket around it. That text ends with
            // this one ")" too many, so its own failure says nothing.
            inicioDoGrupo = abertura - 1;
            fimDoGrupo = LocalizarFechamentoCorrespondente(s, inicioDoGrupo);
            if (fimDoGrupo < 0) return false;
            AvaliarCondicao(s.mid(abertura, fimDoGrupo - abertura + 1), resultado);
        } else {
            TResultadoDaComparacao comparacao;
            if (!AvaliarComparacao(interno, comparacao)) return false;
            if (!comparacao.Comparou) {
                s = s.left(abertura) + comparacao.Valor + s.mid(fechamento + 1);
                continue;
            }
            resultado = comparacao.Verdade;
        }
        const QString depois = s.mid(fimDoGrupo + 1);
        if (!comparou) {
            verdade = resultado;
            comparou = true;
            if (houveComparacao) *houveComparacao = true;
            conector = PrimeiroConector(depois);
            // A plain first comparison takes what stands before it along; a
            // nested one leaves it, so an enclosing "(" keeps its ")".
            s = inicioDoGrupo == abertura ? depois : s.left(inicioDoGrupo) + depois;
        } else {
            verdade = Combinar(verdade, resultado, conector);
            s = s.left(inicioDoGrupo) + depois;
        }
    }
    return true;
}

// Prepared expressions

namespace {

struct TTermo {
    QChar Operador;  // null for the first operand
    TOperandoLido Operando;
};

struct TNo {
    std::vector<TTermo> Termos;
};

}  // namespace

struct TExpressaoPreparada::TLeitura {
    QString Original;
    QString Texto;  // as read; the operands' names are views of it
    // Brackets of a shape only the reading of the text follows (a call, a
    // group joined to the text beside it): evaluated from Original each time.
    bool PeloTexto = false;
    std::vector<TNo> Nos;  // each group before the one holding it; the whole text last
};

namespace {

bool EhParentese(QChar c) { return c == u'(' || c == u')'; }

// A group's value stands as one operand of the text around it as long as
// it brings no character that splits, trims, quotes or brackets; any other
// value (the empty text among them) is left to the reading of the text.
bool ValorInerte(const QString& valor) {
    if (valor.isEmpty()) return false;
    return std::none_of(valor.begin(), valor.end(), [](QChar c) {
        return c.unicode() <= u' ' || c == Aspas || EhParentese(c) || EhOperador(c);
    });
}

// Balanced brackets, each "(" after an operator or another "(" (or first)
// and each ")" before an operator or another ")" (or last): every group is
// then an operand of its own, evaluated in the order the text reading takes.
bool SoGruposIsolados(QStringView s) {
    bool emAspas = false;
    int nivel = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == Aspas) emAspas = !emAspas;
        if (emAspas || !EhParentese(c)) continue;
        if (c == u'(') {
            if (i > 0 && s[i - 1] != u'(' && !EhOperador(s[i - 1])) return false;
            ++nivel;
        } else {
            if (i + 1 < s.size() && s[i + 1] != u')' && !EhOperador(s[i + 1])) return false;
            if (--nivel < 0) return false;
        }
    }
    return nivel == 0;
}

bool EhGrupo(QStringView operando) {
    return operando.startsWith(u'(') &&
           LocalizarFechamentoCorrespondente(operando.toString(), 0) == operando.size() - 1;
}

TOperandoLido LerOperandoPreparado(QStringView operando) {
    TOperandoLido lido = LerOperando(operando);
    if (lido.Tipo != TOperandoLido::TTipo::Nome) return lido;
    lido.Preparado = true;
    lido.Variavel = TNomeDeValor(lido.Nome.toString());
    if (lido.Abre < 0) return lido;
    lido.NomeAteColchete = NomeAteColchete(lido);
    lido.Indice = TExpressaoPreparada(IndiceEntreParenteses(lido));
    return lido;
}

// Reads a trimmed-or-not text as AvaliarLinear would, each group as a node
// of its own; -1 when a bracket is not a whole operand.
int LerNo(TExpressaoPreparada::TLeitura& leitura, QStringView texto, bool grupos) {
    const QStringView t = Aparado(texto);
    TNo no;
    bool lido = true;
    SepararOperandos(t, grupos, [&](qsizetype inicio, qsizetype fim, QChar operador) {
        const QStringView operando = Aparado(t.mid(inicio, fim - inicio));
        TTermo termo{operador, {}};
        if (!grupos || PosicaoForaDeAspas(u'(', operando) < 0) {
            termo.Operando = LerOperandoPreparado(operando);
            // Giving up on a group starts the text reading over, which must
            // not run an element's index calls a second time.
            lido = lido && !(grupos && termo.Operando.Indice.PeloTexto());
        } else if (EhGrupo(operando)) {
            termo.Operando.Tipo = TOperandoLido::TTipo::Grupo;
            termo.Operando.Grupo = LerNo(leitura, operando.mid(1, operando.size() - 2), true);
            lido = lido && termo.Operando.Grupo >= 0;
        } else {
            lido = false;
        }
        no.Termos.push_back(std::move(termo));
    });
    if (!lido) return -1;
    leitura.Nos.push_back(std::move(no));
    return int(leitura.Nos.size()) - 1;
}

// The text reading evaluates the groups first, by the order of their ")",
// and reads each value again as the operand it became; false when a value
// would not stand as one operand.
bool AvaliarNo(const TExpressaoPreparada::TLeitura& leitura, const TNo& no, QString& valor) {
    QVarLengthArray<QString, 4> grupos;
    for (const TTermo& termo : no.Termos) {
        if (termo.Operando.Tipo != TOperandoLido::TTipo::Grupo) continue;
        QString valorDoGrupo;
        if (!AvaliarNo(leitura, leitura.Nos[termo.Operando.Grupo], valorDoGrupo) ||
            !ValorInerte(valorDoGrupo))
            return false;
        grupos.append(std::move(valorDoGrupo));
    }
    TAcumulador acumulador;
    QString operando;
    qsizetype grupo = 0;
    for (const TTermo& termo : no.Termos) {
        if (termo.Operando.Tipo == TOperandoLido::TTipo::Grupo)
            AvaliarUmOperando(grupos[grupo++], operando);
        else
            AvaliarOperandoLido(termo.Operando, operando);
        acumulador.Acrescentar(termo.Operador, operando);
    }
    valor = acumulador.Resultado();
    return true;
}

}  // namespace

// The same three readings as AvaliarExpressao, in the same order.
TExpressaoPreparada::TExpressaoPreparada(QStringView texto) {
    auto leitura = std::make_shared<TLeitura>();
    const QStringView aparado = Aparado(texto);
    if (texto.startsWith(Aspas) && !ContemBrancoForaDeAspas(texto)) {
        leitura->Texto = texto.toString();
        LerNo(*leitura, leitura->Texto, false);
    } else if (!aparado.contains(u')')) {
        leitura->Texto = Compactado(aparado);
        LerNo(*leitura, leitura->Texto, false);
    } else {
        leitura->Texto = Compactado(aparado);
        leitura->PeloTexto =
            !SoGruposIsolados(leitura->Texto) || LerNo(*leitura, leitura->Texto, true) < 0;
        if (leitura->PeloTexto) leitura->Nos.clear();
        leitura->Original = texto.toString();
    }
    leitura_ = std::move(leitura);
}

bool TExpressaoPreparada::PeloTexto() const { return leitura_ && leitura_->PeloTexto; }

bool TExpressaoPreparada::Avaliar(QString& valor) const {
    if (!leitura_) return AvaliarExpressao(QStringView(), valor);
    // Free of effects up to where it gives up (no call is prepared), so the
    // text reading can start over from the beginning.
    if (leitura_->PeloTexto || !AvaliarNo(*leitura_, leitura_->Nos.back(), valor))
        return AvaliarExpressao(leitura_->Original, valor);
    return true;
}

TCondicaoPreparada::TCondicaoPreparada(const QString& texto) : texto_(texto) {
    const QString s = CompactarTexto(texto);
    const int fecha = int(s.size()) - 1;
    if (!s.startsWith(u'(') || LocalizarCaractereForaDeAspas(u')', s) != fecha ||
        LocalizarAberturaCorrespondente(s, fecha) != 0)
        return;
    const QString interno = s.mid(1, fecha - 1);
    int posicao = 0, comprimento = 0;
    operador_ = LocalizarOperadorDeComparacao(interno, posicao, comprimento);
    if (operador_ < 0) return;
    esquerdo_ = TExpressaoPreparada(AparaTexto(interno.left(posicao)));
    direito_ = TExpressaoPreparada(AparaTexto(interno.mid(posicao + comprimento)));
}

bool TCondicaoPreparada::Avaliar(bool& verdade, bool* houveComparacao) const {
    QString a, b;
    if (operador_ < 0 || !esquerdo_.Avaliar(a) || !direito_.Avaliar(b))
        return AvaliarCondicao(texto_, verdade, houveComparacao);
    verdade = OperadoresDeComparacao[operador_].Comparar(a, b);
    if (houveComparacao) *houveComparacao = true;
    return true;
}

int ObterParteDaDataAtual(int parte) {
    const QDate hoje = QDate::currentDate();
    switch (parte) {
        case 0:
            return hoje.year();
        case 1:
            return hoje.month();
        case 2:
            return hoje.day();
        default:
            return 0;
    }
}

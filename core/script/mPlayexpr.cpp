#include "core/script/mPlayexpr.h"

#include "core/script/mPlaycmd.h"
#include "core/script/mPlaycmdtab.h"
#include "platform/ansi.h"
#include "platform/rtl.h"
#include "support/fStrlib.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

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
        return QString::number(static_cast<int64_t>(valor));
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

bool AvaliarUmOperando(QStringView operando, QString& valor) {
    double numero = 0;
    if (ConverterEmNumero(operando, numero)) {
        valor = TextoDoNumero(numero);
        return true;
    }
    if (!operando.isEmpty() && operando.startsWith(Aspas) && operando.endsWith(Aspas)) {
        valor = operando.size() > 1 ? operando.mid(1, operando.size() - 2).toString() : QString();
        return true;
    }
    if (LerVariavel(operando, valor)) return true;
    const qsizetype abre = operando.indexOf(u'[');
    const qsizetype fecha = operando.lastIndexOf(u']');
    if (abre >= 0 && fecha > abre) {
        const QString indice = u'(' + operando.mid(abre + 1, fecha - abre - 1).toString() + u')';
        return LerElementoDoVetor(ChaveDoElemento(operando.left(abre + 1).toString(), indice),
                                  valor);
    }
    valor.clear();
    return false;
}

bool AvaliarLinear(QStringView texto, QString& valor) {
    const QStringView t = Aparado(texto);
    QString resultado;
    QChar pendente;  // the operator waiting for its right operand
    int operacoes = 0;
    QString operando;
    QString novo;
    auto acrescentar = [&](qsizetype inicio, qsizetype fim) {
        AvaliarUmOperando(Aparado(t.mid(inicio, fim - inicio)), operando);
        if (pendente.isNull()) {
            resultado = operando;
            return;
        }
        // A failed operation keeps the result so far; the first one has none.
        if (AplicarOperador(resultado, operando, pendente, novo))
            resultado = novo;
        else if (operacoes == 0)
            resultado.clear();
        ++operacoes;
    };
    bool emAspas = false;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == Aspas) {
            emAspas = !emAspas;
        } else if (!emAspas && i > 0 && EhOperador(c)) {
            acrescentar(inicio, i);
            pendente = c;
            inicio = i + 1;
        }
    }
    acrescentar(inicio, t.size());
    valor = resultado;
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
    resultado = QString::number(valor);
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

#include "support/fStrlib.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/rtl.h"

namespace {

constexpr QChar Branco = u' ';

// Characters from a 1-based position, as the colour-text rules count them; a
// position before the first character starts at the first one.
QString Trecho(const QString& texto, qsizetype inicio, qsizetype n) {
    return texto.mid(std::max<qsizetype>(inicio, 1) - 1, n);
}

// Value of c as a digit of the given base (10 or 16, ASCII digits only);
// -1 when c is no such digit.
int ValorDoDigito(QChar c, int base) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (base != 16) return -1;
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

bool IniciaHexadecimal(const QString& texto, qsizetype i, qsizetype* digitos) {
    const auto x = [&](qsizetype j) {
        return j < texto.size() && (texto[j] == u'x' || texto[j] == u'X');
    };
    if (i < texto.size() && (texto[i] == u'$' || x(i))) {
        *digitos = i + 1;
        return true;
    }
    if (i < texto.size() && texto[i] == u'0' && x(i + 1)) {
        *digitos = i + 2;
        return true;
    }
    return false;
}

// Last pair, middle pair, first pair: turns RRGGBB into BBGGRR and back.
QString TrocarPares(const QString& texto) {
    return Trecho(texto, texto.size() - 1, 2) + Trecho(texto, 3, 2) + Trecho(texto, 1, 2);
}

// Scrambler alphabets. Stored files and the scrambled constants of both
// programs were made with exactly these; changing a single character makes
// every one of them unreadable.
// Left out of the alphabet, so scrambling never produces them: the blank
// (scrambled text such as the wait-text file is trimmed before it is
// unscrambled, so a blank made at either end would be lost), "|" (the field
// separator of property lines) and the double quote (the string delimiter of
// the action language).
constexpr std::string_view AlfabetoBase =
    R"(!#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_`abcdefghijklmnopqrstuvwxyz{}~)";
constexpr std::string_view Alfabetos[] = {
    R"(6)v-f&\.>EdX*]SgRBJhA'z4^G[mN8_YqTi{7#`b=+D/0:3Z2Fxj~kcalwy}Iup<UWes@!K;%r9,tOV(1nH?$LQP5CMo)",
    R"(_h~O5WwSkdm:,M7Rc=j-bx)Z%DG;@srLJ#evp}TH8$t?2>o^iVy`Nln!Y.aB\0qC'/(3gFXQf9+1UPzI*EAK6<4{]u&[)",
    R"(<B`H6x+fD]@P?z5bm'rUhS_d1.M8C/4>$ZsF[QtgN*{e\v)AJ;ul&X-9q=i%#!ER2(IoWY~w}3y0OK7pkcVTLa,n^j:G)",
    R"(^QGXen1t+H7_TV]c*5/.yrgvFPY[i0kE8j%2wxJhO\;(4!ZKSq@{}IL`W'~upm=o?Aa6l&RbBz3#-,$ND<sCM9)Uf:d>)",
    R"(:[@#to!$d1CF)7cXJmuNlD'Gi\U62V0T~8WjRbB+<4sp{/&ay`E(Qw%]=vALzP3,ZH-h}KIqx_?>YSrg.kO*fn^Me59;)",
};

QChar Substituir(QChar c, std::string_view de, std::string_view para) {
    if (c.unicode() > 127) return c;
    const auto k = de.find(static_cast<char>(c.unicode()));
    return k == std::string_view::npos ? c : QChar(para[k]);
}

}  // namespace

QString RepetirCaractere(int contagem, QChar caractere) {
    return contagem > 0 ? QString(contagem, caractere) : QString();
}

QString ExtrairEsquerda(const QString& texto, int n) { return n < 1 ? QString() : texto.left(n); }

QString ExtrairDireita(const QString& texto, int n) { return n < 1 ? QString() : texto.right(n); }

QString RemoverEspacosAEsquerda(const QString& texto) {
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == Branco) ++i;
    return texto.mid(i);
}

QString RemoverEspacosADireita(const QString& texto) {
    qsizetype n = texto.size();
    while (n > 0 && texto[n - 1] == Branco) --n;
    return texto.left(n);
}

QString RemoverEspacosDosLados(const QString& texto) {
    return RemoverEspacosAEsquerda(RemoverEspacosADireita(texto));
}

QString PreencherAEsquerda(const QString& texto, int largura, QChar preenchimento) {
    return RepetirCaractere(largura - static_cast<int>(texto.size()), preenchimento) + texto;
}

void AcrescentarCaractereFinal(QString& texto, const QString& caractere) {
    if (!texto.endsWith(caractere)) texto += caractere;
}

void RemoverCaractereFinal(QString& texto, const QString& caractere) {
    if (texto.endsWith(caractere)) texto.chop(caractere.size());
}

QString RemoverCaractere(const QString& texto, QChar caractere) {
    // The scan steps on after a deletion, so the character that slid into the
    // freed place is never looked at: a doubled "&" (a literal ampersand in a
    // caption) leaves one behind.
    QString resultado = texto;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (i < resultado.size() && resultado[i] == caractere) resultado.remove(i, 1);
    }
    return resultado;
}

QString CapitalizarPalavras(const QString& texto) {
    if (RemoverEspacosDosLados(texto).isEmpty()) return texto;
    // Lower-casing knows the accented letters; upper-casing is ASCII only, so
    // a word that starts with an accented letter stays lower-case.
    QString resultado = texto.toLower();
    for (qsizetype i = 0; i < resultado.size(); ++i) {
        const char16_t u = resultado[i].unicode();
        const bool iniciaPalavra = i == 0 || resultado[i - 1] == Branco;
        if (iniciaPalavra && u >= u'a' && u <= u'z') resultado[i] = QChar(u - u'a' + u'A');
    }
    return resultado;
}

QString ExtrairNomeDaUrl(const QString& texto) { return texto.mid(texto.lastIndexOf(u'/') + 1); }

int LocalizarTextoAPartirDe(const QString& sub, const QString& texto, int inicio) {
    if (sub.isEmpty() || texto.isEmpty()) return 0;
    return static_cast<int>(texto.indexOf(sub, std::max(inicio, 1) - 1)) + 1;
}

int LocalizarItemQueContem(const QStringList* lista, const QString& texto) {
    if (!lista || texto.isEmpty()) return -1;
    for (qsizetype i = 0; i < lista->size(); ++i) {
        if (lista->at(i).contains(texto)) return static_cast<int>(i);
    }
    return -1;
}

void SepararTexto(const QString& texto, const QString& separador, QStringList& lista) {
    lista.clear();
    // Each character is compared with the whole separator, so one of
    // several characters closes no field.
    const QString sep = separador.isEmpty() ? QStringLiteral(";") : separador;
    if (texto.isEmpty() || sep.size() != 1) return;
    const QChar fim = sep.front();
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] != fim) continue;
        lista.append(texto.mid(inicio, i - inicio));
        inicio = i + 1;
    }
    // The last field is closed whether or not the text closes it.
    if (inicio < texto.size()) lista.append(texto.mid(inicio));
}

void JuntarLista(const QStringList* lista, const QString& separador, QString& resultado) {
    resultado.clear();
    if (!lista) return;
    const QString sep = separador.isEmpty() ? QStringLiteral(";") : separador;
    for (const QString& item : *lista) resultado += item + sep;
}

int32_t ConverterTextoEmInteiro(const QString& texto) {
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == Branco) ++i;
    const bool negativo = i < texto.size() && texto[i] == u'-';
    if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+')) ++i;
    const int base = IniciaHexadecimal(texto, i, &i) ? 16 : 10;
    // Decimal text stops at the signed 32-bit range of its sign, so
    // "-2147483648" (how the lowest value is written) reads whole and
    // "2147483648" stops at 214748364. A hexadecimal number is a 32-bit
    // pattern, as bit masks and system colours are written: "$FFFFFFFF" is -1.
    // The one magnitude without a positive form, 2147483648 cut short after a
    // "-", wraps to the lowest value.
    const uint64_t limite = base == 16 ? 0xFFFFFFFFu : (negativo ? 2147483648u : 2147483647u);
    uint64_t valor = 0;
    for (; i < texto.size(); ++i) {
        const int digito = ValorDoDigito(texto[i], base);
        if (digito < 0 || valor * base + digito > limite) {
            return static_cast<int32_t>(static_cast<uint32_t>(valor));
        }
        valor = valor * base + digito;
    }
    const uint32_t bits = static_cast<uint32_t>(valor);
    return static_cast<int32_t>(negativo ? 0u - bits : bits);
}

double ConverterTextoEmReal(const QString& texto) { return rtl::textToNumber(texto, nullptr); }

int32_t ConverterHexadecimalEmInteiro(const QString& texto) {
    uint32_t valor = 0;
    for (const QChar c : texto) {
        const int digito = ValorDoDigito(c, 16);
        if (digito < 0) return 0;
        valor = valor * 16 + digito;
    }
    return static_cast<int32_t>(valor);
}

QString ConverterCorEmTexto(uint32_t cor) {
    return TrocarPares(QString::number(cor, 16).toUpper().rightJustified(6, u'0'));
}

uint32_t ConverterTextoEmCor(const QString& texto) {
    return static_cast<uint32_t>(ConverterHexadecimalEmInteiro(TrocarPares(texto)));
}

uint32_t ConverterTextoEmCorRGB(const QString& texto) {
    const QString rgb =
        Trecho(texto, 1, 2) + Trecho(texto, 3, 2) + Trecho(texto, texto.size() - 1, 2);
    return static_cast<uint32_t>(ConverterHexadecimalEmInteiro(rgb));
}

int LimitarValor(int valor, int minimo, int maximo) {
    if (valor > maximo) return maximo;
    if (valor < minimo) return minimo;
    return valor;
}

QString EmbaralharTexto(const QString& texto, int direcao, int inverter) {
    const bool embaralhar = direcao == 1;
    const bool inverterOrdem = inverter == 1;
    QString resultado = texto;
    if (!embaralhar && inverterOrdem) std::reverse(resultado.begin(), resultado.end());
    for (qsizetype i = 0; i < resultado.size(); ++i) {
        const std::string_view escolhido = Alfabetos[i % std::size(Alfabetos)];
        resultado[i] = embaralhar ? Substituir(resultado[i], AlfabetoBase, escolhido)
                                  : Substituir(resultado[i], escolhido, AlfabetoBase);
    }
    if (embaralhar && inverterOrdem) std::reverse(resultado.begin(), resultado.end());
    return resultado;
}

void EmbaralharLista(QStringList& lista, int direcao, int inverter) {
    const bool embaralhar = direcao == 1;
    const bool inverterOrdem = inverter == 1;
    if (!embaralhar && inverterOrdem) std::reverse(lista.begin(), lista.end());
    for (QString& linha : lista) linha = EmbaralharTexto(linha, direcao, inverter);
    if (embaralhar && inverterOrdem) std::reverse(lista.begin(), lista.end());
}

/*
 * Pins down the text helpers with tables of inputs and exact results, covering number and colour
 * parsing, splitting and joining, trimming, searching and a reversible scrambler. Most tests loop
 * over a local table and print the failing input, so a new case is usually one more row. Many rows
 * record edge behaviour that differs from the usual Qt call, such as what a second separator or an
 * empty search text gives. The scrambler tests build on one another: round trip first, then the
 * allowed characters, then fixed outputs that stored data depends on.
 */
#include "support/fStrlib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

// Decodes the literal as UTF-8 explicitly, which matters for the rows with accented letters.
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Every byte value 0..255 as a character, repeated five times; 256 leaves a
// remainder of 1 modulo 5, so each value meets each of the five alphabets.
QString TodosOsBytesEmCadaPosicao() {
    // The result has 1280 characters. Byte 65, for instance, falls at positions 65, 321, 577, 833
    // and 1089, whose remainders modulo 5 are 0, 1, 2, 3 and 4.
    QString texto;
    for (int volta = 0; volta < 5; ++volta) {
        for (int b = 0; b < 256; ++b) texto += QChar(b);
    }
    return texto;
}

}  // namespace

// Parsing keeps the digits read before the first unusable character but loses the sign there, so
// "-3x" gives 3 while "-3" would give -3. Even a trailing blank counts as junk, whereas leading
// blanks are skipped. The sign must touch the number: "- 5" gives 0.
TEST(FStrlib, ConverterTextoEmInteiroFollowsTheNumberGrammar) {
    struct Case {
        const char* texto;
        // Signed 32-bit, so eight hexadecimal F digits read as -1 and negating them gives 1. A
        // digit that no longer fits ends the number like junk: "2147483648" stops after 214748364,
        // and "$100000000" keeps its first eight digits. "-2147483648x" still gives INT_MIN,
        // because that value has no positive counterpart in 32 bits and losing the sign changes
        // nothing.
        int32_t esperado;
    } cases[] = {
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"42", 42},
        {"   42", 42},
        {"+42", 42},
        {"-42", -42},
        {"0000000042", 42},
        {"0", 0},
        // junk ends the number and drops the sign
        {"12px", 12},
        {"-3x", 3},
        {"42 ", 42},
        {"-42 ", 42},
        {"7.9", 7},
        {"1e3", 1},
        {"1 2", 1},
        {"- 5", 0},
        {"--5", 0},
        {"+-5", 0},
        {"-", 0},
        {"\t42", 0},  // a tab is not a blank
        // hexadecimal forms
        {"$1F", 31},
        {"x1f", 31},
        {"X10", 16},
        {"0x10", 16},
        {"0X10", 16},
        {"  -$10", -16},
        {"+0x10", 16},
        {"$1G", 1},
        {"-$1G", 1},
        {"$", 0},
        {"0x", 0},
        {"0y", 0},
        {"00x5", 0},
        {"$7FFFFFFF", INT_MAX},
        {"$FFFFFFFF", -1},
        {"-$FFFFFFFF", 1},
        {"$100000000", 0x10000000},
        // the 32-bit edge
        {"2147483647", INT_MAX},
        {"-2147483647", -INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", 214748364},
        {"-2147483649", 214748364},
        {"99999999999", 999999999},
        {"-2147483648x", INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConverterTextoEmInteiro(Q(c.texto)), c.esperado) << c.texto;
}

// Here the whole text must be a number, unlike the integer parser: "12px" gives 0, not 12, and
// "1e3" gives 1000, not 1. A decimal comma, the words inf and nan, and a value too large for a
// double also give 0.
TEST(FStrlib, ConverterTextoEmRealReadsPointDecimalsAndGivesZeroOtherwise) {
    struct Case {
        const char* texto;
        double esperado;
    } cases[] = {
        {"3.5", 3.5}, {"-0.25", -0.25}, {"42", 42}, {"1e3", 1000}, {"3,5", 0},   {"abc", 0},
        {"", 0},      {"12px", 0},      {"inf", 0}, {"nan", 0},    {"1e999", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ConverterTextoEmReal(Q(c.texto)), c.esperado) << c.texto;
}

// One bad character makes the whole result 0, including a blank, a sign or the "$" and "0x"
// prefixes that ConverterTextoEmInteiro accepts. A result of 0 therefore does not tell "0" from
// bad input.
TEST(FStrlib, ConverterHexadecimalEmInteiroIsAllOrNothing) {
    struct Case {
        const char* texto;
        int32_t esperado;
    } cases[] = {
        {"", 0},    {"0", 0},           {"ff", 255},      {"FF", 255}, {"1a2B", 0x1A2B},
        {"12G", 0}, {" 1", 0},          {"-1", 0},        {"$1", 0},   {"0x1", 0},
        {"FF ", 0}, {"00FF00", 0xFF00}, {"FFFFFFFF", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConverterHexadecimalEmInteiro(Q(c.texto)), c.esperado) << c.texto;
}

// The integer keeps red in its lowest byte, while the text starts with red. 0x123456 has red 0x56,
// green 0x34 and blue 0x12, hence "563412". Each row is checked in both directions.
TEST(FStrlib, ColourTextSwapsTheOuterPairsBothWays) {
    struct Case {
        uint32_t cor;
        const char* texto;
    } cases[] = {
        {0x0000FF, "FF0000"}, {0xFF0000, "0000FF"}, {0x00FF00, "00FF00"}, {0x123456, "563412"},
        {0x000000, "000000"}, {0xB7FFFF, "FFFFB7"}, {0x0A0B0C, "0C0B0A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConverterCorEmTexto(c.cor), Q(c.texto)) << std::hex << c.cor;
        EXPECT_EQ(ConverterTextoEmCor(Q(c.texto)), c.cor) << c.texto;
    }
    // A system-colour constant is wider than six digits and comes out as
    // a rearranged, meaningless text.
    EXPECT_EQ(ConverterCorEmTexto(0x80000005), Q("050080"));
}

// The rows fit a join of the last two characters, the third and fourth, then the first two, each
// taking what exists. "ABC" gives BC, C and AB, read as 0xBCCAB; "12345678" gives 78, 34 and 12,
// and the 56 is lost.
TEST(FStrlib, ConverterTextoEmCorRearrangesAnyLengthAndRefusesNonHex) {
    struct Case {
        const char* texto;
        uint32_t esperado;
    } cases[] = {
        {"GG0000", 0},        {"FF00 0", 0},       {"", 0},
        {"ff0000", 0x0000FF}, {"A", 0xAA},         {"ABC", 0xBCCAB},
        {"ABCD", 0xCDCDAB},   {"ABCDE", 0xDECDAB}, {"12345678", 0x783412},
    };
    for (const Case& c : cases) EXPECT_EQ(ConverterTextoEmCor(Q(c.texto)), c.esperado) << c.texto;
}

// The same three cuts are joined first to last, so six digits keep their value and "ABCD" becomes
// AB, CD and CD again. Text that is not hexadecimal gives 0.
TEST(FStrlib, ConverterTextoEmCorRGBKeepsTheOrder) {
    struct Case {
        const char* texto;
        uint32_t esperado;
    } cases[] = {
        {"FF0000", 0xFF0000}, {"123456", 0x123456}, {"abcdef", 0xABCDEF},
        {"ABCD", 0xABCDCD},   {"GG0000", 0},        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConverterTextoEmCorRGB(Q(c.texto)), c.esperado) << c.texto;
}

// A separator closes a field instead of standing between two, so "a;b;" and "a;b" both give two
// items and ";" gives one empty item. Text without the separator comes back whole as one item. A
// separator of two characters is not supported and leaves the list empty.
TEST(FStrlib, SepararTextoKeepsEmptyFieldsAndClosesTheLastOne) {
    struct Case {
        const char* texto;
        const char* separador;
        QStringList esperado;
    } cases[] = {
        {"", ";", {}},
        {"", "", {}},
        {"x", "", {"x"}},
        {"a;;b", ";", {"a", "", "b"}},
        {"a;b;", ";", {"a", "b"}},
        {";", ";", {""}},
        {";;", ";", {"", ""}},
        {" a ; b ", ";", {" a ", " b "}},
        {"a|b|", "|", {"a", "b"}},
        {"a;b", "|", {"a;b"}},
        {"a::b", "::", {}},
        {"a::b::", "::", {}},
    };
    for (const Case& c : cases) {
        // Starts with old items to show that the output list is replaced, not appended to, even
        // when the result is empty.
        QStringList lista{"left", "over"};
        SepararTexto(Q(c.texto), Q(c.separador), lista);
        EXPECT_EQ(lista, c.esperado) << c.texto << " / " << c.separador;
    }
}

// Each item is followed by the separator, the last one too. That keeps a list with one empty item,
// which gives ";", apart from an empty list, which gives "". An empty separator stands for ";", so
// {"a"} becomes "a;".
TEST(FStrlib, JuntarListaClosesEveryItem) {
    struct Case {
        QStringList itens;
        const char* separador;
        const char* esperado;
    } cases[] = {
        {{"a", "", "b"}, "|", "a||b|"}, {{"a"}, "", "a;"}, {{""}, ";", ";"}, {{}, ";", ""},
        {{"a", "b"}, "::", "a::b::"},
    };
    for (const Case& c : cases) {
        QString resultado = "stale";
        JuntarLista(&c.itens, Q(c.separador), resultado);
        EXPECT_EQ(resultado, Q(c.esperado)) << c.itens.join(',').toStdString();
        QStringList devolta;
        // Joining accepts "::" but splitting does not, so the way back is checked for separators
        // of at most one character. The empty one passes because both functions treat it as ";".
        if (QString(c.separador).size() <= 1) {
            SepararTexto(resultado, Q(c.separador), devolta);
            EXPECT_EQ(devolta, c.itens) << "split of " << resultado.toStdString();
        }
    }
    QString resultado = "stale";
    // A null list counts as an empty one, and the old text in the output must still be cleared.
    JuntarLista(nullptr, ";", resultado);
    EXPECT_EQ(resultado, QString());
}

// A count beyond the length gives the whole text, and zero or a negative count gives an empty one.
// The colour conversions show the same tolerance with short texts.
TEST(FStrlib, CuttingTakesWhatThereIs) {
    struct Case {
        const char* texto;
        int n;
        const char* esquerda;
        const char* direita;
    } cases[] = {
        {"abc", 2, "ab", "bc"}, {"abc", 3, "abc", "abc"}, {"abc", 5, "abc", "abc"},
        {"abc", 0, "", ""},     {"abc", -1, "", ""},      {"", 3, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtrairEsquerda(Q(c.texto), c.n), Q(c.esquerda)) << c.texto << " " << c.n;
        EXPECT_EQ(ExtrairDireita(Q(c.texto), c.n), Q(c.direita)) << c.texto << " " << c.n;
    }
}

// A tab stops the trimming: in " \t " the left trim removes one space and leaves "\t ", where a Qt
// trimmed() would leave nothing.
TEST(FStrlib, TrimmingRemovesSpacesOnly) {
    struct Case {
        const char* texto;
        const char* esquerda;
        const char* direita;
        const char* lados;
    } cases[] = {
        {"  a b  ", "a b  ", "  a b", "a b"},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {"ab", "ab", "ab", "ab"},
        {"\ta\t", "\ta\t", "\ta\t", "\ta\t"},
        {" \t ", "\t ", " \t", "\t"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RemoverEspacosAEsquerda(Q(c.texto)), Q(c.esquerda)) << '[' << c.texto << ']';
        EXPECT_EQ(RemoverEspacosADireita(Q(c.texto)), Q(c.direita)) << '[' << c.texto << ']';
        EXPECT_EQ(RemoverEspacosDosLados(Q(c.texto)), Q(c.lados)) << '[' << c.texto << ']';
    }
}

// The width is a minimum, not a limit: "7" at width 3 gains two zeros, but "1234" keeps all four
// characters.
TEST(FStrlib, PaddingAndRepeating) {
    struct Case {
        const char* texto;
        int largura;
        char preenchimento;
        const char* esperado;
    } cases[] = {
        {"7", 3, '0', "007"},     {"1", 5, '0', "00001"}, {"123", 3, '0', "123"},
        {"1234", 3, '0', "1234"}, {"", 2, 'x', "xx"},     {"a", 0, 'x', "a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PreencherAEsquerda(Q(c.texto), c.largura, QChar(c.preenchimento)), Q(c.esperado))
            << c.texto << " " << c.largura;
    }
    EXPECT_EQ(RepetirCaractere(3, u'a'), Q("aaa"));
    EXPECT_EQ(RepetirCaractere(0, u'a'), QString());
    // A negative count behaves like zero, so a caller may pass a computed difference without
    // checking it first.
    EXPECT_EQ(RepetirCaractere(-2, u'a'), QString());
}

// Adding looks at the last character first, so a path that already ends in the backslash is
// unchanged, while an empty text becomes a lone backslash. Removing takes one character at most:
// two backslashes leave one.
TEST(FStrlib, FinalCharacterIsAddedOnceAndRemovedOnce) {
    struct Case {
        const char* antes;
        const char* comAcrescimo;
        const char* semFinal;
    } cases[] = {
        {"C:\\dir", "C:\\dir\\", "C:\\dir"},
        {"C:\\dir\\", "C:\\dir\\", "C:\\dir"},
        {"", "\\", ""},
        {"\\\\", "\\\\", "\\"},
    };
    for (const Case& c : cases) {
        QString texto = Q(c.antes);
        AcrescentarCaractereFinal(texto, "\\");
        EXPECT_EQ(texto, Q(c.comAcrescimo)) << c.antes;
        texto = Q(c.antes);
        RemoverCaractereFinal(texto, "\\");
        EXPECT_EQ(texto, Q(c.semFinal)) << c.antes;
    }
}

// A trailing slash leaves an empty name, and text without a slash is returned whole. A backslash
// does not separate, so "a\b.txt" stays in one piece.
TEST(FStrlib, ExtrairNomeDaUrlKeepsWhatFollowsTheLastSlash) {
    EXPECT_EQ(ExtrairNomeDaUrl("http://a.com/x/file.zip"), Q("file.zip"));
    EXPECT_EQ(ExtrairNomeDaUrl("file.zip"), Q("file.zip"));
    EXPECT_EQ(ExtrairNomeDaUrl("http://a.com/dir/"), QString());
    EXPECT_EQ(ExtrairNomeDaUrl("a\\b.txt"), Q("a\\b.txt"));
}

// Lowering covers accented letters, but raising covers a to z alone, so "ÉL ES" becomes "él Es". A
// word starts at the beginning or after a space; the b after a tab stays small.
TEST(FStrlib, CapitalizarPalavrasLowersEverythingAndRaisesAsciiWordStarts) {
    struct Case {
        const char* texto;
        const char* esperado;
    } cases[] = {
        {"ángel azul", "ángel Azul"},
        {"JUAN  PÉREZ", "Juan  Pérez"},
        {"ÉL ES", "él Es"},
        {"ŠKODA OCTAVIA", "škoda Octavia"},  // a letter of the 0x80-0x9F row
        {" hola mundo ", " Hola Mundo "},
        {"a\tb c", "A\tb C"},
        {"x", "X"},
        {"  ", "  "},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CapitalizarPalavras(Q(c.texto)), Q(c.esperado)) << c.texto;
}

// The index moves on after a removal although the text has shifted left, so the next character
// escapes the test. "&&&" loses its first mark, skips the second and loses the third, leaving one.
// This is what lets a doubled "&&" in a caption survive as a single "&".
TEST(FStrlib, RemoverCaractereSkipsTheCharacterAfterEachRemoval) {
    struct Case {
        const char* texto;
        const char* esperado;
    } cases[] = {
        {"&&", "&"},  {"a&&b", "a&b"}, {"&x", "x"}, {"&Abrir", "Abrir"}, {"a&b&c", "abc"},
        {"&&&", "&"}, {"&&&&", "&&"},  {"", ""},    {"abc", "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RemoverCaractere(Q(c.texto), u'&'), Q(c.esperado)) << c.texto;
}

// Positions start at 1 and 0 means not found. The start position itself is included: "]" sits at 2
// and 6 in "a]:[b]", so searching from 2 finds 2 and from 3 finds 6. A start of 0 works like 1,
// and an empty search text is not found.
TEST(FStrlib, LocalizarTextoAPartirDeCountsFromOne) {
    struct Case {
        const char* sub;
        const char* texto;
        int inicio;
        int esperado;
    } cases[] = {
        {"]", "a]:[b]", 3, 6}, {"]", "a]:[b]", 2, 2}, {"]", "a]:[b]", 1, 2},
        {"]", "a]:[b]", 7, 0}, {"bc", "abcbc", 3, 4}, {"a", "abc", 0, 1},
        {"x", "abc", 1, 0},    {"", "abc", 1, 0},     {"a", "", 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalizarTextoAPartirDe(Q(c.sub), Q(c.texto), c.inicio), c.esperado)
            << c.sub << " in " << c.texto << " from " << c.inicio;
    }
}

TEST(FStrlib, LocalizarItemQueContemIsCaseSensitiveAndZeroBased) {
    const QStringList lista{"alpha", "beta", "Gamma"};
    EXPECT_EQ(LocalizarItemQueContem(&lista, "et"), 1);
    // Both "alpha" and "beta" contain an "a"; the first match in list order wins.
    EXPECT_EQ(LocalizarItemQueContem(&lista, "a"), 0);
    EXPECT_EQ(LocalizarItemQueContem(&lista, "Gam"), 2);
    EXPECT_EQ(LocalizarItemQueContem(&lista, "gamma"), -1);
    // QString::contains would accept an empty text in any item, but here it matches none. Missing
    // and empty lists give the same -1.
    EXPECT_EQ(LocalizarItemQueContem(&lista, ""), -1);
    EXPECT_EQ(LocalizarItemQueContem(nullptr, "a"), -1);
    const QStringList vazia;
    EXPECT_EQ(LocalizarItemQueContem(&vazia, "a"), -1);
}

// The order shows when the limits are crossed: 5 with minimum 10 and maximum 0 exceeds the maximum
// and gives 0. Testing the minimum first would give 10.
TEST(FStrlib, LimitarValorTestsTheMaximumFirst) {
    struct Case {
        int valor, minimo, maximo, esperado;
    } cases[] = {
        {5, 10, 0, 0}, {5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {10, 0, 10, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LimitarValor(c.valor, c.minimo, c.maximo), c.esperado)
            << c.valor << " in " << c.minimo << ".." << c.maximo;
    }
}

// The second argument is the direction, 1 to scramble and 0 to restore. Restoring needs the same
// reverse flag, because the alphabet used depends on a character's position.
TEST(FStrlib, ScramblerRoundTripsEveryByteAtEveryPosition) {
    const QString texto = TodosOsBytesEmCadaPosicao();
    for (int inverter : {0, 1}) {
        const QString embaralhado = EmbaralharTexto(texto, 1, inverter);
        EXPECT_NE(embaralhado, texto);
        EXPECT_EQ(embaralhado.size(), texto.size());
        EXPECT_EQ(EmbaralharTexto(embaralhado, 0, inverter), texto) << "reverse " << inverter;
    }
}

TEST(FStrlib, ScrambledTextStaysInsideTheAlphabet) {
    // Whatever is scrambled, no blank, "|" or double quote appears that was not
    // there before, and printable characters stay printable.
    const QString texto = TodosOsBytesEmCadaPosicao();
    const QString embaralhado = EmbaralharTexto(texto, 1, 0);
    // Comparing index by index works because the reverse flag was 0; with 1 each output would sit
    // at the mirrored position.
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t de = texto[i].unicode();
        const char16_t para = embaralhado[i].unicode();
        // The alphabet is the 94 characters from 33 to 126 less "|" and the double quote, which
        // leaves 92.
        const bool noAlfabeto = de > 32 && de < 127 && de != u'|' && de != u'"';
        if (!noAlfabeto) {
            EXPECT_EQ(para, de) << "position " << i;
            continue;
        }
        EXPECT_TRUE(para > 32 && para < 127 && para != u'|' && para != u'"')
            << "byte " << int(de) << " became " << int(para);
    }
}

TEST(FStrlib, CharactersOutsideTheAlphabetPassUnchanged) {
    // The zero character is appended as a QChar because it would end the C string inside Q().
    const QString fora = Q(" |\"\t\r\né\u20AC") + QChar(0) + QChar(0x7F) + QChar(0xFF);
    QString invertido = fora;
    std::reverse(invertido.begin(), invertido.end());
    for (int direcao : {0, 1}) {
        EXPECT_EQ(EmbaralharTexto(fora, direcao, 0), fora) << direcao;
        EXPECT_EQ(EmbaralharTexto(fora, direcao, 1), invertido) << direcao;
    }
    EXPECT_EQ(EmbaralharTexto("", 1, 1), QString());
}

// The same letter changes with its position modulo 5: the o at index 1 becomes P and the one at
// index 9 becomes S. With the reverse flag the output is the plain scrambled text read backwards,
// so restoring has to turn it round before substituting.
TEST(FStrlib, ScramblerAlphabetsAreFrozen) {
    // Stored files and the programs' scrambled constants depend on these
    // exact outputs.
    EXPECT_EQ(EmbaralharTexto("Hola mundo", 1, 0), Q("`Pyo ,KOaS"));
    EXPECT_EQ(EmbaralharTexto("Hola mundo", 1, 1), Q("SaOK, oyP`"));
    EXPECT_EQ(EmbaralharTexto("SaOK, oyP`", 0, 1), Q("Hola mundo"));
    EXPECT_EQ(EmbaralharTexto("Quillor 1.0", 1, 0), Q("ZKw3?O* c)S"));
}

// Positions count from the start of each line, so every line equals its own EmbaralharTexto
// result. With the flag at 1 both the characters in a line and the lines themselves are reversed,
// which puts "tres" first; with 0 both orders stay.
TEST(FStrlib, EmbaralharListaScramblesEachLineAndReversesTheirOrder) {
    const QStringList original{"uno", "dos", "tres"};
    QStringList lista = original;
    EmbaralharLista(lista, 1, 1);
    EXPECT_EQ(lista, (QStringList{EmbaralharTexto("tres", 1, 1), EmbaralharTexto("dos", 1, 1),
                                  EmbaralharTexto("uno", 1, 1)}));
    EmbaralharLista(lista, 0, 1);
    EXPECT_EQ(lista, original);

    EmbaralharLista(lista, 1, 0);
    EXPECT_EQ(lista, (QStringList{EmbaralharTexto("uno", 1, 0), EmbaralharTexto("dos", 1, 0),
                                  EmbaralharTexto("tres", 1, 0)}));
    EmbaralharLista(lista, 0, 0);
    EXPECT_EQ(lista, original);

    QStringList vazia;
    EmbaralharLista(vazia, 1, 1);
    EXPECT_TRUE(vazia.isEmpty());
}

/*
 * Compares two ways of evaluating script expressions and conditions: preparing the text as an
 * object first, or evaluating it directly. Each text runs both ways under several sets of
 * variables, and the complete outcomes must match, including script errors and random draws. The
 * tests state no expected values, so malformed texts are useful cases too: both ways must fail or
 * succeed alike.
 */
#include "core/script/mPlayexpr.h"

#include "core/script/mPlaycmd.h"
#include "platform/rtl.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// What one evaluation left: its value and success, or the script error,
// and the process generator after the calls it made.
struct TDesfecho {
    bool Avaliou = false;
    QString Valor;
    bool Verdade = false;
    bool Comparou = false;
    std::optional<std::string> Erro;
    uint32_t Sorteio = 0;
    // Compares the fields in full, so equal values are not enough: the error text and the final
    // seed must agree as well.
    friend bool operator==(const TDesfecho&, const TDesfecho&) = default;
};

// Runs one evaluation from a fixed seed, so both ways see the same random numbers. Only
// EErroDoScript counts as an outcome; another exception type leaves the function and fails the
// test.
template <typename Avaliacao>
TDesfecho Desfecho(Avaliacao avaliar) {
    TDesfecho desfecho;
    rtl::processRandom().seed = 1;
    try {
        desfecho.Avaliou = avaliar(desfecho);
    } catch (const EErroDoScript& erro) {
        desfecho.Erro = erro.what();
    }
    // Read after a script error too, so a way that draws more or fewer numbers before failing is
    // noticed.
    desfecho.Sorteio = rtl::processRandom().seed;
    return desfecho;
}

void Definir(const char* nome, const char* valor) {
    ExecutarAtribuicao(QString::fromUtf8(nome), QString::fromUtf8(valor));
}

// Each state changes the variables the expressions below name: numbers,
// negative and empty values, values holding operators, brackets, quotes
// and blanks, and indexes that are no integers.
const std::vector<std::pair<const char*, const char*>> Estados[] = {
    {{"a", "2"}, {"b", "3"}, {"i", "1"}, {"v[1]", "5"}, {"v[2]", "7"}, {"s", "x"}},
    {{"a", "-3"}, {"b", "0"}, {"i", "2"}},
    {{"a", ""}, {"b", "1.5"}, {"i", ""}},
    {{"a", "2*3"}, {"b", "(v)"}, {"i", "1+1"}, {"s", "a b"}},
    {{"a", "b"}, {"b", "\"q\""}, {"i", "x"}, {"s", ")"}},
    {{"a", "1e2"}, {"b", "\t4"}, {"i", "2"}, {"v[2]", "(i)"}},
};

TEST(ExpressoesPreparadas, GiveWhatTheTextGivesWhateverTheVariablesHold) {
    const char* expressoes[] = {
        "a + 1",
        "(a) + 1",
        "2 * (a)",
        "(a) * (b) - 1",
        "((a + b) * (a - b)) % 7",
        "-(a)",
        "(a)b",
        "(a)(b)",
        "\"(\" & (a) & \")\"",
        "(\"a\") & (\"b\")",
        "\"x\"&(a)",
        "v[i] + (v[a])",
        "v[(i)]",
        "v[i+1]",
        "(v[i]) & v[2]",
        "StrLen(a) + (b)",
        "(StrLen(s))",
        "Random(9) + (a)",
        // The "[" stands in a string, so the index holds a call the whole
        // does not; the names "(0" to "(8" make it an integer.
        "(y\"[Random(9)&\"]) + (a)",
        "a)",
        "(a",
        "( a )\t+ 1",
        "\t(a)",
        "",
    };
    RedefinirInterpretador();
    // Random(9) gives 0 to 8, hence nine names, each with the value 1.
    for (int sorteado = 0; sorteado < 9; ++sorteado)
        ExecutarAtribuicao(u'(' + QString::number(sorteado), "1");
    // Nothing is reset between states, so a variable that a state does not list keeps its earlier
    // value. In the second state i is 2 and v[i] still reads the 7 set by the first.
    for (const auto& estado : Estados) {
        for (const auto& [nome, valor] : estado) Definir(nome, valor);
        for (const char* texto : expressoes) {
            const QString expressao = QString::fromUtf8(texto);
            const TExpressaoPreparada preparada(expressao);
            const auto pelaPreparada = [&](TDesfecho& d) { return preparada.Avaliar(d.Valor); };
            const auto peloTexto = [&](TDesfecho& d) {
                return AvaliarExpressao(expressao, d.Valor);
            };
            EXPECT_EQ(Desfecho(pelaPreparada), Desfecho(peloTexto))
                << texto << " with a = " << estado[0].second;
        }
    }
    RedefinirInterpretador();
}

TEST(ExpressoesPreparadas, ConditionsGiveWhatTheTextGives) {
    const char* condicoes[] = {
        "(a == 2)",   "(a + 1 > b)", "( a <> b )",  "(s == \")\")",
        "(a == )",    "(== a)",      "(a)",         "((a == 2) || (b == 3))",
        "((a) == 2)", "(a == 2))",   "(v[i] >= 5)",
    };
    RedefinirInterpretador();
    for (const auto& estado : Estados) {
        for (const auto& [nome, valor] : estado) Definir(nome, valor);
        for (const char* texto : condicoes) {
            const QString condicao = QString::fromUtf8(texto);
            const TCondicaoPreparada preparada(condicao);
            const auto pelaPreparada = [&](TDesfecho& d) {
                // Avaliar has two outputs besides its result, the truth value and the flag behind
                // the pointer; both are kept so that they are compared too.
                return preparada.Avaliar(d.Verdade, &d.Comparou);
            };
            const auto peloTexto = [&](TDesfecho& d) {
                return AvaliarCondicao(condicao, d.Verdade, &d.Comparou);
            };
            EXPECT_EQ(Desfecho(pelaPreparada), Desfecho(peloTexto))
                << texto << " with a = " << estado[0].second;
        }
    }
    // The variables belong to the shared interpreter, so they are cleared before another test can
    // read them.
    RedefinirInterpretador();
}

}  // namespace

/*
 * Checks the interpreter's command and function tables against the code that uses them: names do
 * not repeat whatever their case, each command name is recognised at the start of a line, and
 * unknown names or wrong argument counts are refused. The two tests that run calls reset the
 * interpreter first, then walk a small table of cases.
 */
#include "core/script/mPlaycmdtab.h"

#include "core/script/mPlaycmd.h"

#include <gtest/gtest.h>
#include <QSet>

namespace {

TEST(TabelasDaLinguagem, HoldEveryCommandAndFunctionOnce) {
    QSet<QString> comandos, funcoes;
    for (const TComandoDaLinguagem& c : ComandosDaLinguagem())
        comandos.insert(QString::fromLatin1(c.Nome).toLower());
    for (const TFuncaoDaLinguagem& f : FuncoesDaLinguagem())
        funcoes.insert(QString::fromLatin1(f.Nome).toLower());
    EXPECT_EQ(comandos.size(), 85);
    EXPECT_EQ(funcoes.size(), 81);
    // The sets merge names that differ only in case, so equal sizes prove that no row repeats
    // another.
    EXPECT_EQ(qsizetype(ComandosDaLinguagem().size()), comandos.size());
    EXPECT_EQ(qsizetype(FuncoesDaLinguagem().size()), funcoes.size());
}

TEST(TabelasDaLinguagem, EveryCommandNameStartsACommandLine) {
    for (const TComandoDaLinguagem& c : ComandosDaLinguagem()) {
        const QString linha = QString::fromLatin1(c.Nome).toLower() + "(x)";
        EXPECT_TRUE(IniciaComNomeDeComando(linha)) << c.Nome;
    }
    // Matching is by prefix, with no word boundary: "exitcode" begins with the command name "exit"
    // and so passes, though the line is an assignment.
    EXPECT_TRUE(IniciaComNomeDeComando("exitcode = 1"));
    EXPECT_FALSE(IniciaComNomeDeComando("code = 1"));
    EXPECT_FALSE(IniciaComNomeDeComando("endif"));
}

TEST(TabelasDaLinguagem, CommandsActOnlyWithTheirArgumentCount) {
    RedefinirInterpretador();
    struct Caso {
        const char* linha;
        bool avaliou;
    } casos[] = {
        {"Exit()", true},
        {"GOTOPAGE(3)", true},
        {"ObjAnimate(a, 1, 2, 3, 4, 5, 6)", true},
        {"SendMailConfig(h, u, p, 1, 25)", true},
        {"ObjSetProperty(t, 0, 2)", false},
        {"GotoNextPage(1)", false},
        {"Exit", false},
        {"ExitLoop()", false},
        {"GotoPage(Nope(1))", false},  // runs with the empty text
    };
    // False does not mean that nothing ran: the last case runs its command with an emptied
    // argument and still reports false.
    for (const Caso& caso : casos)
        EXPECT_EQ(ExecutarComando(caso.linha), caso.avaliou) << caso.linha;
}

TEST(TabelasDaLinguagem, FunctionCallsFailOnUnknownNamesAndWrongCounts) {
    RedefinirInterpretador();
    struct Caso {
        const char* chamada;
        bool avaliou;
        const char* valor;  // as it enters the expression; nullptr: not checked here
    } casos[] = {
        {"UserName()", true, nullptr}, {"strlen(\"abc\")", true, "3"},
        {"Chr(66)", true, "\"B\""},    {"ObjTestCollision(o, 1, 2, 3, 4)", true, nullptr},
        {"StrLen()", false, "old"},    {"StrLen(a, b)", false, "old"},
        {"Nope(1)", false, "old"},     {"MsgBox(t, m, Nope(1))", false, "old"},
    };
    for (const Caso& caso : casos) {
        // The marker shows whether the call wrote a result: failures must keep it, successes must
        // replace it, even where the exact value is not checked.
        QString valor = "old";
        EXPECT_EQ(AvaliarFuncaoInterna(caso.chamada, valor), caso.avaliou) << caso.chamada;
        // A failed call leaves the value alone.
        if (caso.valor) {
            EXPECT_EQ(valor, caso.valor) << caso.chamada;
        }
        if (caso.avaliou) {
            EXPECT_NE(valor, "old") << caso.chamada;
        }
    }
}

}  // namespace

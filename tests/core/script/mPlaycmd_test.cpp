/*
 * Runs small scripts through the interpreter and compares, as text, the variables they leave
 * behind. A large table covers expressions, assignments, vectors, conditions and blocks; the
 * single tests cover errors, argument splitting, message pumping, stop requests, the lifetime of
 * variables, script files and the keyword lists. The tests that run scripts share the global
 * Interpretador, which the fixture resets before and after each of them. Between script lines the
 * interpreter calls the fake pump, and its onPump hook is how a test starts a nested script, asks
 * for a stop or closes the interpreter in the middle of a run.
 */
#include "core/script/mPlaycmd.h"

#include "core/mObjstore.h"
#include "core/script/mPlaycmdtab.h"
#include "support/fArquivoDeControle.h"
#include "support/fIOlib.h"
#include "tests/common/fakes.h"
#include "tests/common/filebytes.h"
#include "tests/common/homefake.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace {

// The members are built before SetUp and destroyed after TearDown, so both resets happen while the
// temporary home and the fake pump are in place.
class Interpretador_ : public ::testing::Test {
protected:
    // Interpretador is global and outlives a test, so whatever an earlier test in the same process
    // left behind has to go first.
    void SetUp() override { RedefinirInterpretador(); }
    // By now an onPump hook may hold references to locals of the finished test body, so nothing
    // that pumps, such as running a script line, may be added here.
    void TearDown() override { RedefinirInterpretador(); }
    testing_fakes::TemporaryHome casa;  // preparing resolves the system folders
    // The count already includes the pump being served when onPump runs: a hook testing for count
    // == 2 acts just before the second pumped line executes.
    testing_fakes::FakePump bomba;
};

// Reads a variable the way the expectations name it. The text starts empty and the outcome of the
// lookup is not checked, so an absent name gives "" and no test can tell it from a variable
// holding empty text.
QString Valor(const QString& nome) {
    QString valor;
    // Plain variables and vector elements are kept in separate lists, so the bracket decides which
    // one is searched. The name must carry the index in its plain form: a script writing v[002] is
    // checked as v[2].
    if (nome.contains(u'['))
        LerElementoDoVetor(nome, valor);
    else
        LerVariavel(nome, valor);
    return valor;
}

// One row of the table: a script and the state it must leave. Values are compared as text and not
// as numbers, so a result of 1.5 has to be written "1.5" and never "1.50".
struct TCaso {
    // Shown when an expectation fails; it is the only thing that tells which row went wrong.
    const char* titulo;
    QStringList script;
    // Expected values after the run; "" means the variable does not exist.
    std::vector<std::pair<const char*, const char*>> esperado;
};

// Each row starts without variables, so rows can be added or reordered freely. Some results worth
// tracing: 2+3*4 is (2+3)*4 = 20; 6 ^ 3 is a bitwise exclusive or, 110 with 011, giving 5. With a
// = "2*3", (a) + 1 becomes 2*3+1 = 7. Strings compare by the sum of their character codes: "5" is
// 53 and "10" is 49+48 = 97, so "5" > "10" fails while "10" > "9" (57) holds. For (i, 10, 1, 3)
// visits 10, 7, 4, 1. ExitLoop lets the rest of its If block run, hence t = "rest".
const TCaso Casos[] = {
    // Arithmetic: strictly left to right
    {"no precedence",
     {"x = 2+3*4", "y = (2+3)*4", "z = 2+(3*4)", "w = 10-2-3"},
     {{"x", "20"}, {"y", "20"}, {"z", "14"}, {"w", "5"}}},
    {"numbers become general-format text",
     {"a = 007", "b = 1.50", "c = 7 / 2", "d = 6/2", "e = 1/3"},
     {{"a", "7"}, {"b", "1.5"}, {"c", "3.5"}, {"d", "3"}, {"e", "0.333333333333333"}}},
    {"a leading minus belongs to the first operand; one after an operator does not",
     {"a = -3+1", "b = 3*-2", "y = 5", "c = -y", "d = 0-y"},
     {{"a", "-2"}, {"b", ""}, {"c", ""}, {"d", "-5"}}},
    {"integer operators read integers leniently",
     {"a = 10 \\ 3", "b = 10 % 3", "c = 6 ^ 3", "d = 7.9 % 4", "e = -7 \\ 2"},
     {{"a", "3"}, {"b", "1"}, {"c", "5"}, {"d", "3"}, {"e", "-3"}}},
    {"a failed operation keeps the result so far",
     {"a = 1 / 0", "b = 5 + 1 / 0", "c = 10 % 0", "d = 2 + 3 * q + 1", "e = \"a\" & 1 + 1"},
     {{"a", ""}, {"b", "6"}, {"c", ""}, {"d", "6"}, {"e", "a1"}}},
    {"undefined variables are the empty text",
     {"a = y & \"x\"", "b = y + 1", "c = \"n=\" & y"},
     {{"a", "x"}, {"b", ""}, {"c", "n="}}},
    {"names ignore letter case and blanks outside strings",
     {"Abc = 1", "b = aBC + 1", "c d = 4", "e = c d", "f = \" a b \"", "Ñandú = 3", "g = ñANDÚ",
      "a[ = 5", "h = a{"},
     {{"b", "2"}, {"c d", "4"}, {"e", ""}, {"f", " a b "}, {"g", "3"}, {"h", ""}}},
    {"a bracket's value is put back as text and read again where it stands",
     {"a = \"2*3\"", "b = (a) + 1", "g = (a)", "k = (\"a\") & (\"b\")", "ab = 5",
      "m = (\"a\" & \"b\") + 1"},
     {{"b", "7"}, {"g", "6"}, {"k", "2*37"}, {"m", "6"}}},
    {"a bracket's negative or empty value splits the text around it anew",
     {"n = -3", "c = 2 * (n)", "d = (n) * 2", "e = (x) % 7", "f = 1 + (x) * 2",
      "h = ((1 + 2) * (3 + 4)) - 1"},
     {{"c", ""}, {"d", "-6"}, {"e", ""}, {"f", ""}, {"h", "20"}}},
    {"a bracket's value joins the text beside it",
     {"a = 1", "b = (a)2", "ab = 4", "p = \"a\"", "c = (p)b", "d = -(a)", "e = 3 - (a)",
      "f = (a)(a)", "g = (3)\t+ 1", "h = 2\t(3)"},
     {{"b", "12"}, {"c", "4"}, {"d", "-1"}, {"e", "2"}, {"f", ""}, {"g", "4"}, {"h", ""}}},
    {"operators, brackets and quotes inside strings are text",
     {"a = \"x+y\" & \"(1)\"", "b = \"a\"\"b\"", "c = \"2\" + \"3\"", "d = \"a & b\" & 1",
      "e = (\"1)\" & 2)", "f = \"(\" & (2 + 3) & \")\""},
     {{"a", "x+y(1)"}, {"b", "a\"\"b"}, {"c", "5"}, {"d", "a & b1"}, {"e", ""}, {"f", "(5)"}}},
    {"names that look like numbers are numbers",
     {"e = 4", "a = e + 1", "1e2 = 7", "b = 1e2 + 1", "c = .5 + 1", "x1 = 3", "d = x1 * 2",
      "f = 1.5e1"},
     {{"a", "5"}, {"b", "101"}, {"c", "1.5"}, {"d", "6"}, {"f", "15"}}},
    {"a string in grouping brackets is read as a name",
     {"ab = 7", "x = (\"ab\") & \"c\""},
     {{"x", "7c"}}},
    // Assignment rules
    {"assigning nothing removes the variable", {"x = 5", "x ="}, {{"x", ""}}},
    {"a loop variable holding = is stored split at it; a name's first line answers",
     {"x = 5", "For (x=y, 1, 1, 1)", "k = 1", "Next", "a = x", "x =", "b = x"},
     {{"a", "5"}, {"b", "y=1"}, {"x", "y=1"}}},
    {"an = inside a string does not assign",
     {"x = 5", "\"a=b\" & x", "y = \"a=b\""},
     {{"x", "5"}, {"y", "a=b"}}},
    {"a failing call stores nothing, unless a string follows the =",
     {"a = 5", "a = Nope(1)", "b = 5", "b = \"k\" & Nope(1)", "c = 5", "c = StrLen(1, 2)"},
     {{"a", "5"}, {"b", ""}, {"c", "5"}}},
    {"a text starting with a string and holding no blank is not scanned for calls",
     {"a=\"x\"&Nope(36)", "b = 1", "b = \"x\" & Nope(36)"},
     {{"a", "x"}, {"b", ""}}},
    {"a \")\" without its \"(\" fails the expression; a lone \"(\" is part of a name",
     {"a = 1", "a = 2)", "b = 1", "b = (2"},
     {{"a", "1"}, {"b", ""}}},
    {"a value bringing brackets of its own fails rather than loops",
     {"v = \"(v)\"", "y = 1", "y = (v)"},
     {{"v", "(v)"}, {"y", "1"}}},
    {"a function's value is stored", {"x = 5", "x = StrLen(\"abc\")"}, {{"x", "3"}}},
    {"lines beginning with a command name are commands",
     {"exitcode = 5", "stopped = 0", "pause2 = 5", "code = 5", "Exit"},
     {{"exitcode", ""}, {"stopped", ""}, {"pause2", ""}, {"code", "5"}}},
    // Vectors
    {"vector indexes are plain integers",
     {"v[002] = 7", "a = v[2]", "v[1+1] = 3", "b = v[2]", "i = 4", "v[i] = 9", "c = v[004]",
      "d = v[9]", "V[1.0] = 1"},
     {{"v[2]", "3"}, {"a", "7"}, {"b", "3"}, {"v[4]", "9"}, {"c", "9"}, {"d", ""}, {"V[1]", "1"}}},
    {"a vector index is evaluated where it stands, and an operator splits it",
     {"i = 2", "v[i] = 5", "v[3] = 6", "a = v[i+1]", "b = v[(i)]", "c = v[ i ]", "j = \"1+1\"",
      "d = v[j]", "e = (v[i]) + 1", "w[v[i]] = 1", "f = w[5]"},
     {{"a", ""}, {"b", ""}, {"c", "5"}, {"d", "5"}, {"e", "6"}, {"f", "1"}}},
    {"a vector element as loop variable has its index evaluated before every line",
     {"k = 1", "For (v[k], 1, 2, 1)", "s = s & v[k]", "k = 2", "Next"},
     {{"s", "12"}, {"v[1]", "1"}, {"v[2]", "2"}}},
    // Comparisons and conditions
    {"comparisons on numbers and on character sums",
     {"If (\"abc\" < \"b\")", "a = 1", "EndIf", "If (5 > 10)", "b = 1", "EndIf",
      "If (\"5\" > \"10\")", "c = 1", "EndIf", "If (\"10\" > \"9\")", "d = 1", "EndIf",
      "If (1.0 == 1)", "e = 1", "EndIf", "t = \"1.0\"", "If (t >= 1)", "f = 1", "EndIf",
      // The euro sign is code 128 in Windows-1252.
      "If ((\"€\" > \"z\") && (\"€\" < \"ÿ\"))", "g = 1", "EndIf"},
     {{"a", ""}, {"b", ""}, {"c", ""}, {"d", "1"}, {"e", "1"}, {"f", ""}, {"g", "1"}}},
    {"the operator is the first of the table anywhere in the text",
     {"s = \"<\"", "If (s == \"<\")", "a = 1", "EndIf", "s = \"==\"", "If (s <> \"==\")", "b = 1",
      "EndIf"},
     {{"a", "1"}, {"b", "1"}}},
    {"the first connector serves every comparison",
     {"a = 0", "b = 2", "c = 0", "If ((a == 1) || (b == 2))", "r1 = 1", "EndIf",
      "If ((a == 1) || (b == 2) && (c == 3))", "r2 = 1", "EndIf",
      "If (((a == 1) || (b == 2)) && (c == 3))", "r3 = 1", "EndIf", "c = 3",
      "If (((a == 1) || (b == 2)) && (c == 3))", "r4 = 1", "EndIf", "If ((a == 0) && (b == 3))",
      "r5 = 1", "EndIf"},
     {{"r1", "1"}, {"r2", "1"}, {"r3", ""}, {"r4", "1"}, {"r5", ""}}},
    {"a condition's sides are expressions read where they stand",
     {"a = 3", "If (a + 1 == 4)", "r1 = 1", "EndIf", "If ( a<>3 )", "r2 = 1", "EndIf",
      "If (\"x\" & a == \"x3\")", "r3 = 1", "EndIf", "If (a - 5 < 0)", "r4 = 1", "EndIf",
      "If (a == )", "r5 = 1", "EndIf", "If (== a)", "r6 = 1", "EndIf"},
     {{"r1", "1"}, {"r2", ""}, {"r3", "1"}, {"r4", "1"}, {"r5", ""}, {"r6", ""}}},
    {"brackets and comparisons inside a condition's strings",
     {"s = \")\"", "If (s == \")\")", "r1 = 1", "EndIf", "t = \"a==b\"", "If (t == \"a==b\")",
      "r2 = 1", "EndIf", "z = \"(\"", "If (z == \"(\")", "r3 = 1", "EndIf"},
     {{"r1", "1"}, {"r2", "1"}, {"r3", "1"}}},
    {"a While re-reads its condition and sees every change",
     {"n = 0", "m = 3", "While (n < m)", "n = n + 1", "If (n == 2)", "m = 5", "EndIf", "EndWhile"},
     {{"n", "5"}}},
    {"a comparison needs its own brackets",
     {"a = 1", "b = 5", "If (a == 1 && b == 2)", "r1 = 1", "EndIf", "x = 5", "If (x)", "r2 = 1",
      "EndIf", "a = 2", "If ((a + 1) > 2)", "r3 = 1", "EndIf"},
     {{"r1", "1"}, {"r2", ""}, {"r3", "1"}}},
    // If blocks
    {"ElseIf chains share one EndIf",
     {"x = 2", "If (x == 1)", "r = \"a\"", "ElseIf (x == 2)", "r = r & \"b\"", "ElseIf (x == 2)",
      "r = r & \"c\"", "Else", "r = r & \"d\"", "EndIf", "after = 1"},
     {{"r", "b"}, {"after", "1"}}},
    {"a nested If inside a skipped Else is passed over",
     {"x = 1", "If (x == 1)", "r = \"then\"", "Else", "If (x == 2)", "r = \"inner\"", "Else",
      "r = \"inner else\"", "EndIf", "EndIf", "after = 1"},
     {{"r", "then"}, {"after", "1"}}},
    {"the ElseIf of a nested If is not the outer one's",
     {"x = 5", "If (x == 1)", "If (x == 2)", "r = \"a\"", "ElseIf (x == 5)", "r = \"b\"", "EndIf",
      "Else", "r = \"outer else\"", "EndIf"},
     {{"r", "outer else"}}},
    {"a failed If header runs both branches",
     {"If (a == 1))", "x = 1", "Else", "y = 2", "EndIf"},
     {{"x", "1"}, {"y", "2"}}},
    // For blocks
    {"For counts up, down and by steps",
     {"For (i, 1, 3, 1)", "a = a & i", "Next", "For (i, 5, 1, 1)", "b = b & i", "Next",
      "For (i, 10, 1, 3)", "c = c & i", "Next"},
     {{"a", "123"}, {"b", "54321"}, {"c", "10741"}, {"i", "1"}}},
    {"a For with step 0 is no block: its body runs once",
     {"i = 9", "For (i, 1, 5, 0)", "s = s & i", "Next"},
     {{"s", "9"}, {"i", "9"}}},
    {"the loop variable is set before every line",
     {"For (i, 1, 2, 1)", "i = 10", "s = s & i", "Next"},
     {{"s", "12"}}},
    {"the bounds are evaluated on every pass",
     {"n = 3", "For (i, 1, n, 1)", "n = 5", "s = s & i", "Next"},
     {{"s", "12345"}}},
    {"blank and comment lines in a body are skipped",
     {"For (i, 1, 2, 1)", "", "# s = \"no\"", "s = s & i", "Next"},
     {{"s", "12"}}},
    {"keywords ignore letter case", {"FOR (i, 1, 2, 1)", "s = s & i", "NEXT"}, {{"s", "12"}}},
    {"nested loops take their If chains anew on every pass",
     {"For (i, 1, 3, 1)", "For (j, 1, 2, 1)", "If (j == 1)", "s = s & \"a\"", "ElseIf (i == 2)",
      "s = s & \"b\"", "Else", "s = s & \"c\"", "EndIf", "Next", "Next"},
     {{"s", "acabac"}}},
    // ExitLoop
    {"ExitLoop inside an If inside a For",
     {"For (i, 1, 5, 1)", "s = s & i", "If (i == 2)", "ExitLoop", "t = \"rest\"", "EndIf",
      "u = u & i", "Next", "after = i"},
     {{"s", "12"}, {"t", "rest"}, {"u", "1"}, {"after", "2"}}},
    {"ExitLoop in an inner loop ends only that one, on every pass of the outer",
     {"For (i, 1, 2, 1)", "For (j, 1, 3, 1)", "If (j == 2)", "ExitLoop", "EndIf", "s = s & j",
      "Next", "t = t & i", "Next"},
     {{"s", "11"}, {"t", "12"}}},
    {"after ExitLoop a nested block is passed over as a whole",
     {"For (i, 1, 2, 1)", "ExitLoop", "For (j, 1, 2, 1)", "w = w & j", "Next", "z = z & i", "Next",
      "after = 1"},
     {{"w", ""}, {"z", ""}, {"after", "1"}}},
    {"an ExitLoop outside loops empties the next loop after one pass",
     {"ExitLoop", "For (i, 1, 3, 1)", "s = s & i", "Next", "For (i, 1, 2, 1)", "t = t & i", "Next"},
     {{"s", ""}, {"t", "12"}}},
    // While and Repeat
    {"While runs while its condition holds",
     {"n = 0", "While (n < 3)", "n = n + 1", "EndWhile", "While (n < 0)", "While (n < 0)",
      "EndWhile", "m = 1", "EndWhile", "after = 1"},
     {{"n", "3"}, {"m", ""}, {"after", "1"}}},
    {"Repeat runs until its condition holds",
     {"n = 0", "Repeat", "n = n + 1", "Until (n == 4)", "Repeat", "ExitLoop", "k = 1",
      "Until (n == 0)"},
     {{"n", "4"}, {"k", ""}}},
    {"an Until without a comparison ends its loop",
     {"n = 0", "Repeat", "n = n + 1", "Until (x)", "after = 1"},
     {{"n", "1"}, {"after", "1"}}},
    {"entries holding line breaks are split into lines",
     {"a = 1\r\nb = 2\nc = 3", "d = 4"},
     {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}},
};

// The expectations do not abort, so one run reports each wrong variable of each row.
TEST_F(Interpretador_, StatementsLeaveTheExpectedVariables) {
    for (const TCaso& caso : Casos) {
        // Rows reuse names such as a, b and s. Without this a leftover value would break an
        // expected "" or feed expressions like s = s & i.
        LimparVariaveis();
        ExecutarScript(caso.script);
        for (const auto& [nome, esperado] : caso.esperado)
            EXPECT_EQ(Valor(QString::fromUtf8(nome)), QString::fromUtf8(esperado))
                << caso.titulo << ": " << nome;
    }
}

// These errors leave ExecutarScript as an exception, unlike a failed expression, which stores
// nothing and lets the next line run. Two come from a vector index that is not an integer (1.5,
// and the text "a"), two from an If without its EndIf, which is an error whether the condition
// holds or not.
TEST_F(Interpretador_, ScriptErrorsEndTheWholeAction) {
    const QStringList erros[] = {
        {"v[1.5] = 1", "after = 1"},
        {"i = \"a\"", "y = v[i]", "after = 1"},
        {"If (1 == 1)", "after = 1"},
        {"If (1 == 2)", "after = 1"},
    };
    for (const QStringList& script : erros) {
        LimparVariaveis();
        EXPECT_THROW(ExecutarScript(script), EErroDoScript) << script.join(" / ").toStdString();
        // The pointer to the running execution must be put back while the exception unwinds too;
        // otherwise it would go on naming an execution that has ended.
        EXPECT_EQ(Interpretador.ExecucaoAtual, nullptr);
    }
}

// Commas count only outside inner brackets and strings: F(a, G(b, c), d) has three arguments, the
// second being "G(b, c)". In the case with "x, (y" the quotes hide both the comma and the bracket,
// and the text after the closing bracket is dropped. Blanks around names and arguments are
// trimmed, and an argument left out stays in the list as an empty one.
TEST_F(Interpretador_, ExtrairComandoEArgumentosSplitsOnlyAtTopLevelCommas) {
    struct Caso {
        const char* texto;
        const char* nome;
        QStringList argumentos;
    } casos[] = {
        {"Exit()", "Exit", {}},
        {"Exit", "", {}},
        {"GotoPage(3)", "GotoPage", {"3"}},
        {"F(a, G(b, c), d)", "F", {"a", "G(b, c)", "d"}},
        {"F(\"x, (y\", 2) trailing", "F", {"\"x, (y\"", "2"}},
        {" F ( , b ) ", "F", {"", "b"}},
        {"F(\"open, 1)", "", {}},
        {"F((a)", "", {}},
        {"F(a))", "", {}},
        {"F(a", "", {}},
    };
    for (const Caso& caso : casos) {
        // Both outputs start with stale content to prove that they are always overwritten: text
        // without brackets, or with an unclosed string or unbalanced brackets, must give an empty
        // name and an empty list, not what the caller had before.
        QString nome = "old";
        QStringList argumentos = {"old"};
        ExtrairComandoEArgumentos(caso.texto, nome, argumentos);
        EXPECT_EQ(nome, caso.nome) << caso.texto;
        EXPECT_EQ(argumentos, caso.argumentos) << caso.texto;
    }
}

// The blank entry adds no pump, while the end of each pass adds one. The hooks of the tests below
// pick their moment by this way of counting, so a change to it shifts all of them.
TEST_F(Interpretador_, MessagesArePumpedBeforeEveryLine) {
    ExecutarScript({"a = 1", "", "For (i, 1, 2, 1)", "b = i", "Next"});
    // a = 1, the For line, then on each of two passes its body line and
    // the end of the pass.
    EXPECT_EQ(bomba.count, 6);
}

// An action started from the pump between two lines of another runs with
// its own lines and flags; only the variables are shared.
TEST_F(Interpretador_, AnActionStartedWhileAnotherPumpsKeepsToItsOwnLines) {
    bool iniciada = false;
    bomba.onPump = [&] {
        // The third pump is the end of the first pass (the For line, the body line, the end of the
        // pass), so s holds "1" when the nested script copies it into t.
        if (bomba.count != 3 || iniciada) return;
        // Set before the nested run, because that run pumps too and comes back into this hook.
        iniciada = true;
        // Leaves its own ExitLoop request set and ends early.
        ExecutarScript({"t = s", "ExitLoop", "Repeat", "r = 1", "Until (1 == 1)", "ExitLoop"});
    };
    // The nested script finishes with an ExitLoop request still pending. If that flag were shared,
    // this loop would stop early and s would not reach "123".
    ExecutarScript({"For (i, 1, 3, 1)", "s = s & i", "Next", "done = 1"});
    EXPECT_TRUE(iniciada);
    EXPECT_EQ(Valor("s"), "123");
    EXPECT_EQ(Valor("done"), "1");
    EXPECT_EQ(Valor("t"), "1");  // saw the outer script's variable
    // The ExitLoop standing before the Repeat makes the nested loop skip its body, so r is never
    // assigned.
    EXPECT_EQ(Valor("r"), "");
    EXPECT_EQ(Interpretador.ExecucaoAtual, nullptr);
}

// The pump before a = 1 starts the nested script; the pump before t = 1 then finds another
// execution current and asks for the stop. The nested script ends with t unset, and the outer one
// goes on to set both a and b.
TEST_F(Interpretador_, AStopRequestedInsideANestedActionStopsOnlyThatOne) {
    const TExecucaoDeScript* externa = nullptr;
    bomba.onPump = [&] {
        if (!externa) {
            // Recorded before the nested run starts. With externa still null, the nested script's
            // first pump would take this branch again and start one script inside another without
            // end.
            externa = Interpretador.ExecucaoAtual;
            ExecutarScript({"t = 1", "u = 1"});
        } else if (Interpretador.ExecucaoAtual != externa) {
            SolicitarParada();
        }
    };
    ExecutarScript({"a = 1", "b = 2"});
    EXPECT_EQ(Valor("t"), "");
    EXPECT_EQ(Valor("a"), "1");
    EXPECT_EQ(Valor("b"), "2");
}

// A stop ends the whole script and not just the loop: the line after EndWhile must not run either.
TEST_F(Interpretador_, AStopEndsLoopsWhoseConditionStillHolds) {
    bomba.onPump = [&] {
        if (bomba.count == 7) SolicitarParada();
    };
    // Pumps: n = 0, While, two passes of an increment and the pass's end,
    // then the stop before the third increment.
    ExecutarScript({"n = 0", "While (1 == 1)", "n = n + 1", "EndWhile", "after = 1"});
    EXPECT_EQ(Valor("n"), "2");
    EXPECT_EQ(Valor("after"), "");
}

// A loop whose body runs no line once never pumped, so nothing could stop
// it and the presentation froze.
TEST_F(Interpretador_, AStopReachesALoopWithAnEmptyBody) {
    // Each loop would run on practically forever if the stop were missed. None has a body line
    // that pumps, since the blank line in the While does not count, so only the end of a pass
    // gives the hook its chance.
    const QStringList lacos[] = {
        {"For (i, 1, 2000000000, 1)", "Next"},
        {"While (1 == 1)", "", "EndWhile"},
        {"Repeat", "Until (1 == 2)"},
    };
    for (const QStringList& laco : lacos) {
        // Removes what the previous loop's script left, above all its antes, which would otherwise
        // satisfy the check even if this script did nothing.
        RedefinirInterpretador();
        // The hook compares for equality with 100, so a count carried over from the previous loop
        // would already be past it and the stop would never be requested.
        bomba.count = 0;
        bomba.onPump = [&] {
            if (bomba.count == 100) SolicitarParada();
        };
        // The line before the loop shows that the script got going; the one after it shows that
        // the stop ended the script and not only the loop.
        ExecutarScript(QStringList{"antes = 1"} + laco + QStringList{"depois = 1"});
        EXPECT_EQ(Valor("antes"), "1") << laco[0].toStdString();
        EXPECT_EQ(Valor("depois"), "") << laco[0].toStdString();
        // Requested at pump 100, the stop may cost at most two more pumps before the script gives
        // up.
        EXPECT_LE(bomba.count, 102) << laco[0].toStdString();
    }
}

// Closing happens at the second pump, just before b = 2 would run, while ExecutarScript is still
// on the stack.
TEST_F(Interpretador_, ClosingThePresentationStopsARunningScript) {
    IniciarInterpretador();
    bomba.onPump = [&] {
        if (bomba.count == 2) FinalizarInterpretador();
    };
    ExecutarScript({"a = 1", "b = 2", "c = 3"});
    // An empty list proves two things: closing removed a, and neither b nor c was stored
    // afterwards.
    EXPECT_TRUE(Interpretador.ListaDeVariaveis.isEmpty());
    EXPECT_FALSE(Interpretador.Preparado);
}

TEST_F(Interpretador_, VariablesLiveFromPreparationToClosingAndFeedThePathMacro) {
    // Drops any system folders resolved earlier, so that preparing the interpreter resolves them
    // again under this test's temporary home.
    FinalizarPastasDoSistema();
    IniciarInterpretador();
    EXPECT_EQ(PastaDoWindows, casa.home + "/.local/share/vextrona/windows/");
    ExecutarScript({"n = 7", "v[1] = 2"});
    // Variables are stored as "name=value" lines. This is why a loop variable whose name holds an
    // = reads back split at the first one, as a row of the table shows.
    EXPECT_EQ(Interpretador.ListaDeVariaveis, QStringList{"n=7"});
    EXPECT_EQ(Interpretador.ListaDeVetores, QStringList{"v[1]=2"});
    // The colon before the bracket belongs to the macro: ":[N]" becomes 7, matching n whatever its
    // letter case, and ":[m]" becomes nothing because m does not exist. What remains is "a7b".
    QString caminho = "a:[N]b:[m]";
    ExpandirMacros(caminho, false);
    EXPECT_EQ(caminho, "a7b");

    // Preparing again keeps them; clearing and closing empty them.
    IniciarInterpretador();
    EXPECT_EQ(Valor("n"), "7");
    LimparVariaveis();
    EXPECT_TRUE(Interpretador.ListaDeVetores.isEmpty());
    ExecutarScript({"n = 8"});
    FinalizarInterpretador();
    EXPECT_EQ(Valor("n"), "");
    // With the interpreter closed, the macro is no longer replaced by nothing, as an unknown name
    // was above; the text must come back untouched.
    caminho = "a:[n]";
    ExpandirMacros(caminho, false);
    EXPECT_EQ(caminho, "a:[n]");
}

// Running from a file reports problems through the return value: a script error that
// ExecutarScript would throw comes back as false.
TEST_F(Interpretador_, ActionFilesAreReadAsAnsiTextAndRunGuarded) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("acao.vxs");
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // In Windows-1252 the bytes e9 and 80 are é and €, so decoding the file as UTF-8 or Latin-1
    // would fail the check on x. The line ends are mixed on purpose: CR LF, two lone CRs and a
    // lone LF all separate lines, and the tab before y is ignored.
    arquivo.write("x = \"caf\xe9 \x80\"\r\n\ty = 2\r\rz = 3\n");
    // Closing flushes the buffered bytes to disk before the interpreter opens the file by its
    // path.
    arquivo.close();
    EXPECT_TRUE(ExecutarArquivoDeScript(caminho));
    EXPECT_EQ(Valor("x"), QString::fromUtf8("café €"));
    EXPECT_EQ(Valor("y"), "2");
    EXPECT_EQ(Valor("z"), "3");

    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write("a = 1\r\nIf (1 == 1)\r\nb = 2\r\n");
    arquivo.close();
    // The missing EndIf makes the run fail, but nothing is rolled back: the lines executed before
    // the end of the script was reached keep their effect, so a and b are both set.
    EXPECT_FALSE(ExecutarArquivoDeScript(caminho));
    EXPECT_EQ(Valor("a"), "1");
    EXPECT_EQ(Valor("b"), "2");
    EXPECT_FALSE(ExecutarArquivoDeScript(pasta.filePath("missing.vxs")));
}

TEST_F(Interpretador_, AScriptFilePastWhatAScriptTakesIsNotRun) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("grande.vxs");
    // The file opens with a valid line, so an empty a shows that the file was refused as a whole
    // and not read up to the limit. The size is built from the same constant the reader uses and
    // follows it if it changes.
    testing_fakes::putBytesThenHole(caminho, "a = 1\r\n", ArquivoDeControleMaximoBytes + 1);
    EXPECT_FALSE(ExecutarArquivoDeScript(caminho));
    EXPECT_EQ(Valor("a"), "");
}

// Needs no fixture, since it only reads the language tables and runs no script.
TEST(PalavrasChave, TheEditorSeesEveryWordTheInterpreterKnows) {
    const TPalavrasChaveDaLinguagem& palavras = PalavrasChaveDaLinguagem();
    QStringList comandos, funcoes;
    for (const TComandoDaLinguagem& comando : ComandosDaLinguagem())
        comandos.append(QLatin1String(comando.Nome));
    for (const TFuncaoDaLinguagem& funcao : FuncoesDaLinguagem())
        funcoes.append(QLatin1String(funcao.Nome));
    // List equality also compares the order, so the words must come in the order of the
    // interpreter's tables.
    EXPECT_EQ(palavras.Comandos, comandos);
    EXPECT_EQ(palavras.Funcoes, funcoes);
    // The comparisons above would still pass if an entry vanished from the table and the word list
    // alike. The fixed totals catch that, and must be raised or lowered together with the tables.
    EXPECT_EQ(comandos.size(), 85);
    EXPECT_EQ(funcoes.size(), 81);
    // A statement word that was also a command name, in any letter case, would be listed twice
    // with two meanings.
    for (const QString& instrucao : palavras.Instrucoes)
        EXPECT_FALSE(comandos.contains(instrucao, Qt::CaseInsensitive)) << instrucao.toStdString();
}

// Each statement word, written as the list spells it, does its work.
TEST_F(Interpretador_, TheStatementWordsAreTheOnesTheDispatcherRuns) {
    // The order is part of the expectation, so a new statement word has to be added here at the
    // same position as in the list.
    const QStringList esperadas = {"If",    "ElseIf",   "Else",   "EndIf", "For",     "Next",
                                   "While", "EndWhile", "Repeat", "Until", "ExitLoop"};
    EXPECT_EQ(PalavrasChaveDaLinguagem().Instrucoes, esperadas);
    // Uses all eleven words, each leaving a trace: the ElseIf branch gives a = 2, the For ends
    // with b = 3, the While stops at c = 2, and ExitLoop keeps d at 5 by skipping d = 6.
    ExecutarScript({"If (1 == 2)", "a = 1", "ElseIf (1 == 1)", "a = 2", "Else", "a = 3", "EndIf",
                    "For (i, 1, 3, 1)", "b = i", "Next", "c = 0", "While (c < 2)", "c = c + 1",
                    "EndWhile", "Repeat", "d = 5", "ExitLoop", "d = 6", "Until (1 == 1)"});
    EXPECT_EQ(Valor("a"), "2");
    EXPECT_EQ(Valor("b"), "3");
    EXPECT_EQ(Valor("c"), "2");
    EXPECT_EQ(Valor("d"), "5");
}

}  // namespace

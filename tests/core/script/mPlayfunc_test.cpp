/*
 * Runs the script language's built-in functions through the expression evaluator and checks the
 * text each gives, from string, number and date work to files, pages and message boxes. Most tests
 * are tables of expression and expected value passed through Avaliar. The fixture supplies a fresh
 * project and a started interpreter, while modal boxes are answered by a fake host. Tests of
 * FindString must bind the service commands before they call it.
 */
#include "core/script/mPlayfunc.h"

#include "core/mObjprop.h"
#include "core/presentation/mObjservComandos.h"
#include "core/script/mPlaycmd.h"
#include "core/script/mPlaycmdtab.h"
#include "core/script/mPlayexpr.h"
#include "platform/rtl.h"
#include "tests/common/fakes.h"
#include "tests/common/homefake.h"
#include "tests/core/presentation/projetodeteste.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace projeto_de_teste;

// Builds the global objects, an empty project and a running interpreter for each test, and takes
// them down in the opposite order. The fake home and pump are members, so they exist before SetUp
// and outlive TearDown.
class FuncoesDaLinguagem_ : public ::testing::Test {
protected:
    void SetUp() override {
        // A failure here skips the rest of SetUp and the test body, but GoogleTest still calls
        // TearDown.
        ASSERT_TRUE(CriarObjetosGlobais());
        InicializarNovoProjeto();
        RedefinirInterpretador();
        IniciarInterpretador();
    }
    void TearDown() override {
        FinalizarInterpretador();
        RedefinirInterpretador();
        LiberarObjetosGlobais();
    }
    testing_fakes::TemporaryHome casa;
    testing_fakes::FakePump bomba;
};

// The value an expression gives; "<falha>" when it cannot be evaluated.
QString Avaliar(const QString& expressao) {
    // The marker keeps failure apart from an empty value, which is a valid result: Pow("x", 2)
    // evaluates and gives "".
    QString valor;
    return AvaliarExpressao(expressao, valor) ? valor : QStringLiteral("<falha>");
}

struct TCaso {
    const char* expressao;
    const char* valor;
};

void VerificarCasos(std::initializer_list<TCaso> casos) {
    for (const TCaso& caso : casos)
        EXPECT_EQ(Avaliar(QString::fromUtf8(caso.expressao)), QString::fromUtf8(caso.valor))
            << caso.expressao;
}

// Positions count from 1, and 0 from StrPos means not found. Ranges beyond the text are cut to
// fit: StrMid("abcdef", 5, 9) gives "ef", and StrIns at 9 appends to a three-letter text. Chr
// keeps the low byte, so 321 - 256 = 65 gives "A". The last argument of StrReplace decides about
// case: with 1 "aAa" becomes "xAx", with 2 it becomes "xxx".
TEST_F(FuncoesDaLinguagem_, TextFunctions) {
    VerificarCasos({
        {R"(StrUpper("straße ñ"))", "STRAßE Ñ"},
        {R"(StrLower("ÀBC"))", "àbc"},
        {R"(StrLen("ñandú"))", "5"},
        {R"(StrTrim("  a b  "))", "a b"},
        {R"(StrTrimL("  a b  "))", "a b  "},
        {R"(StrTrimR("  a b  "))", "  a b"},
        {R"(Asc("A"))", "65"},
        {R"(Asc("€"))", "128"},
        {R"(Asc(""))", "0"},
        {"Chr(65)", "A"},
        {"Chr(321)", "A"},  // the low byte
        {"Chr(128)", "€"},
        {R"(StrPos("b", "abc"))", "2"},
        {R"(StrPos("B", "abc"))", "0"},
        {R"(StrPos("", "abc"))", "0"},
        {R"(StrOfChar("xy", 3))", "xxx"},
        {R"(StrOfChar("", 3))", ""},
        {R"(StrOfChar("x", -2))", ""},
        {R"(StrLeft("abcdef", 2))", "ab"},
        {R"(StrLeft("abcdef", 0))", ""},
        {R"(StrRight("abcdef", 2))", "ef"},
        {R"(StrMid("abcdef", 3, 2))", "cd"},
        {R"(StrMid("abcdef", 5, 9))", "ef"},
        {R"(StrMid("abcdef", 0, 2))", "ab"},
        {R"(StrIns("X", "abc", 2))", "aXbc"},
        {R"(StrIns("X", "abc", -1))", "Xabc"},
        {R"(StrIns("X", "abc", 9))", "abcX"},
        {R"(StrDel("abcdef", 2, 3))", "aef"},
        {R"(StrDel("abc", 5, 1))", "abc"},
        {R"(StrReplace("aAa", "a", "x", 1))", "xAx"},
        {R"(StrReplace("aAa", "a", "x", 2))", "xxx"},
        {R"(StrReplace("abc", "", "x", 1))", "abc"},
        {R"(ExtractFileURL("http://x.org/a/b.zip"))", "b.zip"},
    });
}

// The number of decimals is held between 0 and 18: -3 rounds 1.5 to "2", and 99 gives eighteen
// zeros. Text that is no number formats as zero in StrFormatNum but gives an empty value in Pow
// and Max. Pow(2, 0.5) is 1, as with the exponent cut to 0, while Pow(2, -1) is 0.5.
TEST_F(FuncoesDaLinguagem_, NumberFunctions) {
    VerificarCasos({
        {"StrFormatNum(3.14159, 2)", "3.14"},
        {"StrFormatNum(2.7, 0)", "3"},
        {"StrFormatNum(1.5, -3)", "2"},
        {R"(StrFormatNum("abc", 1))", "0.0"},
        // The decimals are read as a number, never pasted into a format.
        {R"(StrFormatNum(1.5, "3%n%s"))", "1.500"},
        {"StrFormatNum(1, 99)", "1.000000000000000000"},
        {"Random(1)", "0"},
        {"Pow(2, 10)", "1024"},
        {"Pow(2, 0.5)", "1"},
        {"Pow(2, -1)", "0.5"},
        {R"(Pow("x", 2))", ""},
        {"Max(3, 10)", "10"},
        {"Min(-1.5, 2)", "-1.5"},
        {R"(Max("a", 1))", ""},
    });
}

// Replaying the seed gives the same five numbers only if each Random(100) in a script makes
// exactly one draw from the process generator. All script calls are collected first, because both
// sides share that generator.
TEST_F(FuncoesDaLinguagem_, RandomFollowsTheProcessGenerator) {
    rtl::processRandom().seed = 1234;
    QStringList obtidos;
    for (int i = 0; i < 5; ++i) obtidos << Avaliar("Random(100)");
    rtl::processRandom().seed = 1234;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(obtidos[i], QString::number(rtl::random(100))) << i;
}

// Dates are read day first, and a time alone also passes CheckDate. DayOfWeek counts from Sunday
// as 1, so Tuesday 05/03/2024 gives 3. February has 29 days in 2024, so two days after the 28th is
// 01/03.
TEST_F(FuncoesDaLinguagem_, DateFunctions) {
    const QDate hoje = QDate::currentDate();
    VerificarCasos({
        {R"(CheckDate("05/03/2024"))", "1"},
        {R"(CheckDate("5/3/24"))", "1"},
        {R"(CheckDate("05/03/2024 10:20:30"))", "1"},
        {R"(CheckDate("12:30"))", "1"},
        {R"(CheckDate("31/02/2024"))", "0"},
        {R"(CheckDate("hoy"))", "0"},
        {R"(DayOfWeek("05/03/2024"))", "3"},
        {R"(DayOfWeek("03/03/2024"))", "1"},
        {R"(DayOfWeek("hoy"))", ""},
        {R"(DateAdd("28/02/2024", 2))", "01/03/2024"},
        {R"(DateAdd("01/01/2024", -1))", "31/12/2023"},
    });
    EXPECT_EQ(Avaliar("Date(1)"), hoje.toString("dd/MM/yyyy"));
    EXPECT_EQ(Avaliar("Date(3)"), hoje.toString("yyyyMMdd"));
    // The parts carry no leading zeros: 5 March 2024 would join to "202435".
    EXPECT_EQ(
        Avaliar("Year()") + Avaliar("Month()") + Avaliar("Day()"),
        QString::number(hoje.year()) + QString::number(hoje.month()) + QString::number(hoje.day()));
    EXPECT_EQ(TextoDaDataLonga(QDate(2024, 3, 5)), "martes, 5 de marzo de 2024");
    EXPECT_TRUE(QTime::fromString(Avaliar("Time()"), "HH:mm:ss").isValid());
}

TEST_F(FuncoesDaLinguagem_, UnguardedErrorsEndTheAction) {
    for (const char* linha :
         {R"(x = DateAdd("hoy", 1))", R"(x = StrReplace("a", "a", "b", "x"))"}) {
        // Dropping the first four characters, "x = ", leaves the right-hand side, which is what
        // AvaliarExpressao takes.
        QString valor;
        EXPECT_ANY_THROW(AvaliarExpressao(QString::fromUtf8(linha).mid(4), valor)) << linha;
    }
    // A guarded one gives the empty value instead.
    LigarComandosDosServicos();
    // Page 0 is no valid start: pages count from 1, and -1 stands for the page after the current
    // one.
    EXPECT_EQ(Avaliar(R"(FindString("a", 0))"), "");
}

TEST_F(FuncoesDaLinguagem_, PageAndKeyFacts) {
    DefinirPaginas({{Slide()}, {Slide()}, {Slide()}}, 320, 240);
    // The stored index counts from 0 while Page() counts from 1, so 1 here is reported as "2".
    Modelo.Vista.PaginaAtual = 1;
    Modelo.Documento.PropriedadesDoProjeto.UltimaTecla = 65;
    Modelo.Documento.PropriedadesDoProjeto.TeclaPendente = 13;
    VerificarCasos({{"Page()", "2"},
                    {"TotalPage()", "3"},
                    {"PageWidth()", "320"},
                    {"PageHeight()", "240"},
                    {"LastKey()", "65"},
                    {"KeyPress()", "13"}});
}

// The result is the number of the first matching page at or after the start, or 0 if there is
// none. Case and outer blanks in the searched text are ignored: "  HOLA " from page 2 passes over
// the shape and finds the label on page 3.
TEST_F(FuncoesDaLinguagem_, FindStringSearchesTextsAndLabelsFromAPage) {
    DefinirPaginas({
        {Slide(), {"texto0001", {{0, "Hola mundo"}}}},
        {Slide(), {"shape0001", {}}},
        {Slide(), {"label0001", {{0, "adiós HOLA"}}}},
        {Slide(), {"texto0001", {{0, "nada"}}}},
    });
    LigarComandosDosServicos();
    VerificarCasos({
        {R"(FindString("hola", 1))", "1"},
        {R"(FindString("  HOLA ", 2))", "3"},
        {R"(FindString("hola", -1))", "3"},  // after the current page
        {R"(FindString("hola", 4))", "0"},
        {R"(FindString("tahoma", 1))", "1"},  // any field of the line counts
        {R"(FindString("", 1))", "1"},        // every line holds the empty text
    });
}

// The third argument chooses the kind of box. Answers 1 and 6 give "1" and answer 7 gives "0".
// Kinds 0 and 7 show no box and give an empty value, which is not a failed evaluation.
TEST_F(FuncoesDaLinguagem_, MessageBoxKindsAndAnswers) {
    testing_fakes::FakeModalHost caixas;
    struct Caso {
        const char* chamada;
        QList<int> respostas;  // empty: the box's default button
        const char* valor;
        bool mostrou;
    } casos[] = {
        {R"(MsgBox("t", "m", 1))", {1}, "1", true},
        {R"(MsgBox("t", "m", 4))", {6}, "1", true},
        {R"(MsgBox("t", "m", 4))", {7}, "0", true},
        {R"(MsgBox("t", "m", 4))", {}, "1", true},  // Enter answers Yes
        {R"(MsgBox("t", "m", 5))", {}, "0", true},  // Enter answers No
        {R"(MsgBox("t", "m", 7))", {}, "", false},
        {R"(MsgBox("t", "m", 0))", {}, "", false},
    };
    for (const Caso& caso : casos) {
        // One host serves all the cases, so its record and its queue are emptied; otherwise the
        // count of boxes shown would include earlier cases.
        caixas.asked.clear();
        caixas.answers.clear();
        for (int r : caso.respostas)
            caixas.answers.append(testing_fakes::FakeModalHost::Answer{r, {}});
        EXPECT_EQ(Avaliar(caso.chamada), caso.valor) << caso.chamada;
        EXPECT_EQ(caixas.asked.size(), caso.mostrou ? 1 : 0) << caso.chamada;
    }
}

TEST_F(FuncoesDaLinguagem_, InputBoxGivesTheInitialTextWhenCancelled) {
    testing_fakes::FakeModalHost caixas;
    // Answers are used in order. Both carry the same typed text, so only the code, 2 and then 1,
    // decides whether the initial text or the typed one comes back.
    caixas.answers = {{2, "escrito"}, {1, "escrito"}};
    EXPECT_EQ(Avaliar(R"(InputBox("t", "p", "inicial"))"), "inicial");
    EXPECT_EQ(Avaliar(R"(InputBox("t", "p", "inicial"))"), "escrito");
    ASSERT_EQ(caixas.asked.size(), 2);
    EXPECT_EQ(caixas.asked[0].initialText, "inicial");
}

// The steps depend on their order: a.txt is copied to b.txt, which is renamed to c.txt, so the
// second rename finds no b.txt. Deleting c.txt likewise works only once.
TEST_F(FuncoesDaLinguagem_, FileAndFolderFunctions) {
    QTemporaryDir pasta;
    const QString raiz = pasta.path() + "/";
    {
        // The file closes at the end of this block, so its content is written out before FileCopy
        // reads it.
        QFile arquivo(raiz + "a.txt");
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("x\r\n");
    }
    // SetDir changes the working directory of the whole process, so it is saved here and restored
    // before the temporary folder is removed.
    const QString anterior = QDir::currentPath();
    // Puts the path in quotes, so that the script reads it as a string literal.
    const auto q = [&](const QString& nome) { return '"' + raiz + nome + '"'; };
    EXPECT_EQ(Avaliar("FileExists(" + q("a.txt") + ")"), "1");
    EXPECT_EQ(Avaliar("FileExists(" + q("b.txt") + ")"), "0");
    EXPECT_EQ(Avaliar("FileExists(" + q("") + ")"), "0");  // a folder is no file
    EXPECT_EQ(Avaliar("FileCopy(" + q("a.txt") + "," + q("b.txt") + ")"), "1");
    EXPECT_EQ(Avaliar("FileRename(" + q("b.txt") + "," + q("c.txt") + ")"), "1");
    EXPECT_EQ(Avaliar("FileRename(" + q("b.txt") + "," + q("d.txt") + ")"), "0");
    EXPECT_EQ(Avaliar("FileDelete(" + q("c.txt") + ")"), "1");
    EXPECT_EQ(Avaliar("FileDelete(" + q("c.txt") + ")"), "0");
    // Neither x nor x/y exists yet, so the call must create the parent folders too.
    EXPECT_EQ(Avaliar("CreateDir(" + q("x/y/z") + ")"), "1");
    EXPECT_TRUE(QFileInfo(raiz + "x/y/z").isDir());
    EXPECT_EQ(Avaliar("SetDir(" + q("x") + ")"), "1");
    EXPECT_EQ(Avaliar("GetDir()"), QDir::currentPath() + "/");
    EXPECT_TRUE(QFileInfo(QDir::currentPath()).fileName() == "x");
    EXPECT_EQ(Avaliar("SetDir(" + q("nope") + ")"), "0");
    QDir::setCurrent(anterior);
    // Both kinds of slash separate folders on any platform. A dot in a folder name starts no
    // extension, so "/a.b/c" has none, and the extracted path keeps its final separator.
    VerificarCasos({
        {R"(ExtractFileName("c:\dir\f.txt"))", "f.txt"},
        {R"(ExtractFileExt("c:\dir\f.txt"))", ".txt"},
        {R"(ExtractFileExt("/a.b/c"))", ""},
        {R"(ExtractFilePath("c:\dir\f.txt"))", "c:\\dir\\"},
        {R"(ExtractFilePath("/home/u/f"))", "/home/u/"},
        {R"(ExtractFileDrive("c:\dir\f.txt"))", "c:"},
        {R"(ExtractFileDrive("/home/u/f"))", ""},
    });
}

// A command that keeps the arguments it was given.
QStringList ArgumentosRecebidos;
void Registrar(const QStringList& argumentos) { ArgumentosRecebidos = argumentos; }

// The command still runs when an argument fails, and only the false result tells of it. Here
// Nope(1) fails in second place, so the valid 3 after it arrives empty as well, while "a" before
// it is kept.
TEST_F(FuncoesDaLinguagem_, AFailingArgumentEmptiesItAndTheOnesAfterIt) {
    // The recorder takes the place of the command's work, so the test sees the arguments as
    // evaluated: 1 + 1 arrives as "2".
    LigarTrabalhoDoComando("SoundPlay", Registrar);
    EXPECT_FALSE(ExecutarComando(R"(SoundPlay("a", Nope(1), 3))"));
    EXPECT_EQ(ArgumentosRecebidos, QStringList({"a", "", ""}));
    EXPECT_TRUE(ExecutarComando(R"(SoundPlay("a" & "b", 1 + 1, StrLen("xyz")))"));
    EXPECT_EQ(ArgumentosRecebidos, QStringList({"ab", "2", "3"}));
}

}  // namespace

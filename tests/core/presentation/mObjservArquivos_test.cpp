// The script services for files: saved variables, text files, ".dat"
// files, scrambling and printing.
#include "core/presentation/mObjservArquivos.h"

#include "core/mObjdef.h"
#include "core/presentation/mObjservComandos.h"
#include "core/script/mPlaycmd.h"
#include "platform/ansi.h"
#include "support/fArquivoDeControle.h"
#include "tests/common/diskfull.h"
#include "tests/common/fakes.h"
#include "tests/common/filebytes.h"
#include "tests/common/logcapture.h"
#include "tests/common/printerfake.h"
#include "tests/common/specialfiles.h"
#include "tests/core/presentation/projetodeteste.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Each test gets a fresh fixture, so a fresh temporary root holding a project folder and its data
// folder. The services find their files through the global Modelo, so the paths set here decide
// where every bare name in the tests lands.
class ServicosDeArquivos : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes the framework skip the test body, so no test runs against
        // global objects that were not created. TearDown still runs in that case.
        ASSERT_TRUE(CriarObjetosGlobais());
        InicializarNovoProjeto();
        TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
        // Both folders end in a slash because names are joined to them directly; Dados adds no
        // separator of its own.
        projeto.PastaDoProjeto = raiz.path() + "/proj/";
        projeto.PastaDeDados = raiz.path() + "/proj/dados/";
        // Creating the data folder also creates the project folder above it, so the tests can
        // write to either at once.
        QDir().mkpath(projeto.PastaDeDados);
    }
    void TearDown() override { LiberarObjetosGlobais(); }
    // A file that cannot be opened gives the same empty array as an empty file, so a test that
    // must tell them apart has to check for existence as well.
    QByteArray Bytes(const QString& caminho) {
        QFile arquivo(caminho);
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }
    // The result of the read is dropped: a failed read shows up only as lines that differ from the
    // expected ones.
    QStringList Linhas(const QString& nome) {
        QStringList linhas;
        (void)ansi::readTextFile(Dados(nome), linhas);
        return linhas;
    }
    QString Dados(const QString& nome) {
        return Modelo.Documento.PropriedadesDoProjeto.PastaDeDados + nome;
    }
    // The folder and all it holds are removed when the fixture is destroyed, which comes after
    // TearDown.
    QTemporaryDir raiz;
};

TEST_F(ServicosDeArquivos, SavedVariablesWriteTheTwoSeparatorsAndComeBackExactly) {
    // Empty lists still write both separator lines, each ended by CR LF. The comparison is on raw
    // bytes so that a change in line ends is caught too.
    SalvarVariaveis("vazio.txt", {}, {});
    EXPECT_EQ(Bytes(raiz.path() + "/proj/vazio.txt"),
              "---------- vars -------------\r\n---------- vetores ----------\r\n");

    const QStringList escalares = {"nome=Ana", "pontos=12"};
    const QStringList vetores = {"v[1]=a", "v[2]=b c"};
    SalvarVariaveis("vars.txt", escalares, vetores);
    // The stale entry shows that loading replaces the list: had it appended, "velho=1" would still
    // stand before the two scalars.
    QStringList lidosE = {"velho=1"}, lidosV;
    CarregarVariaveis("vars.txt", lidosE, lidosV);
    EXPECT_EQ(lidosE, escalares);
    EXPECT_EQ(lidosV, vetores);

    CarregarVariaveis("falta.txt", lidosE, lidosV);  // a missing file changes nothing
    EXPECT_EQ(lidosE, escalares);
    // Without separators, the first line "x" is dropped, the remaining lines go to the arrays, and
    // the scalars that were loaded before are emptied.
    ASSERT_TRUE(ansi::writeTextFile(raiz.path() + "/proj/sem.txt", {"x", "a=1", "b=2"}));
    CarregarVariaveis("sem.txt", lidosE, lidosV);
    EXPECT_EQ(lidosE, QStringList());
    EXPECT_EQ(lidosV, QStringList({"a=1", "b=2"}));
}

TEST_F(ServicosDeArquivos, LinesAreWrittenInsertedAndDeletedByNumber) {
    const QStringList tres = {"uno", "dos", "tres"};
    struct Caso {
        const char* como;
        std::function<void()> mudar;
        QStringList esperado;
    };
    // The number picks the action: 0 appends, -1 puts the line first, and 1 up to the line count
    // replaces that line. With three lines, 7 changes nothing. For the insert-or-delete call, a
    // last argument of 1 inserts a line holding one space before the given line, and 0 deletes the
    // line.
    const Caso casos[] = {
        {"append", [] { GravarLinhaNoArquivo("f.txt", "x", 0); }, tres + QStringList{"x"}},
        {"first", [] { GravarLinhaNoArquivo("f.txt", "x", -1); }, QStringList{"x"} + tres},
        {"replace", [] { GravarLinhaNoArquivo("f.txt", "x", 2); }, {"uno", "x", "tres"}},
        {"beyond", [] { GravarLinhaNoArquivo("f.txt", "x", 7); }, tres},
        {"delete", [] { InserirOuExcluirLinhaDoArquivo("f.txt", 1, 0); }, {"dos", "tres"}},
        {"insert",
         [] { InserirOuExcluirLinhaDoArquivo("f.txt", 3, 1); },
         {"uno", "dos", " ", "tres"}},
        {"outside", [] { InserirOuExcluirLinhaDoArquivo("f.txt", 4, 0); }, tres},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.como);
        // The file is written again for each case, so the cases don't depend on their order.
        ASSERT_TRUE(ansi::writeTextFile(Dados("f.txt"), tres));
        caso.mudar();
        EXPECT_EQ(Linhas("f.txt"), caso.esperado);
    }
    // A missing file is created with the line as its only one, whatever the number: 5 is out of
    // range here, yet "hola" is written.
    GravarLinhaNoArquivo("novo.txt", "hola", 5);
    EXPECT_EQ(Linhas("novo.txt"), QStringList{"hola"});
    // Even a delete on a missing file leaves a file behind, with a single line of one space.
    InserirOuExcluirLinhaDoArquivo("branco.txt", 1, 0);
    EXPECT_EQ(Bytes(Dados("branco.txt")), " \r\n");

    ASSERT_TRUE(ansi::writeTextFile(Dados("f.txt"), tres));
    EXPECT_EQ(ContarLinhasDoArquivo("f.txt"), 3);
    EXPECT_EQ(ContarLinhasDoArquivo("falta.txt"), 0);
    // The search ignores case and counts lines from 1, which leaves 0 free to mean not found.
    EXPECT_EQ(ProcurarLinhaNoArquivo("f.txt", "DOS"), 2);
    EXPECT_EQ(ProcurarLinhaNoArquivo("f.txt", "cuatro"), 0);
    QString linha;
    LerLinhaDoArquivo("f.txt", 3, linha);
    EXPECT_EQ(linha, "tres");
    // The variable still holds "tres" from the call before, so this shows that reading past the
    // end empties it.
    LerLinhaDoArquivo("f.txt", 4, linha);
    EXPECT_EQ(linha, "");
}

TEST_F(ServicosDeArquivos, DataFilesAlwaysEndInDatInTheDataFolder) {
    // The extension given is replaced, so "notas.txt", "notas" and "notas.x" all reach notas.dat.
    // Section and key names match without regard to case, so "alumnos" adds to "Alumnos" and the
    // count is 2.
    GravarValorNoArquivoDat("notas.txt", "Alumnos", "Ana", "10");
    GravarValorNoArquivoDat("notas", "alumnos", "Beto", "7");
    EXPECT_TRUE(QFile::exists(Dados("notas.dat")));
    EXPECT_FALSE(QFile::exists(Dados("notas.txt")));
    QString valor, chave;
    LerValorDoArquivoDat("notas.x", "ALUMNOS", "beto", valor);
    EXPECT_EQ(valor, "7");
    EXPECT_EQ(ContarChavesDoArquivoDat("notas.dat", "Alumnos"), 2);
    // Keys are numbered from 1 in the order they were written and come back with the case they
    // were written in. Past the last one, the output is emptied.
    LerChaveDoArquivoDat("notas", "Alumnos", 2, chave);
    EXPECT_EQ(chave, "Beto");
    LerChaveDoArquivoDat("notas", "Alumnos", 3, chave);
    EXPECT_EQ(chave, "");
    ExcluirChaveDoArquivoDat("notas", "Alumnos", "Ana");
    EXPECT_EQ(ContarChavesDoArquivoDat("notas", "Alumnos"), 1);
    ExcluirSecaoDoArquivoDat("notas", "Alumnos");
    EXPECT_EQ(ContarChavesDoArquivoDat("notas", "Alumnos"), 0);
    // Only the last part of the path gets the new extension; the dot in the folder name "c.d" is
    // left alone.
    EXPECT_EQ(NomeDoArquivoDat("c.d/notas"), "c.d/notas.dat");
}

// A script goes on and the user hears nothing; the core's log names the
// file, which keeps what it held.
TEST_F(ServicosDeArquivos, AWriteThatFailsLeavesTheFileWholeAndIsLogged) {
    struct Caso {
        const char* comando;
        const char* arquivo;
        std::function<void()> gravar;
    };
    const Caso casos[] = {
        {"FileWrite", "f.txt", [] { GravarLinhaNoArquivo("f.txt", "una línea más", 0); }},
        {"DBFileWriteValue", "notas.dat",
         [] { GravarValorNoArquivoDat("notas", "Alumnos", "Beto", "7"); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.comando);
        // The same two lines serve both cases: plain lines for the text command, a section with
        // one key for the ".dat" command.
        ASSERT_TRUE(ansi::writeTextFile(Dados(caso.arquivo), {"[Alumnos]", "Ana=10"}));
        testing_fakes::LogCapture registro;
        {
            // The full disk lasts only for this inner block, so it is over before the file is read
            // back and the log is checked.
            const testing_fakes::DiskFull cheio(8);
            caso.gravar();
        }
        EXPECT_EQ(Linhas(caso.arquivo), QStringList({"[Alumnos]", "Ana=10"}));
        const QStringList avisos = registro.warnings("vex.core");
        // This must be an ASSERT, since the next line indexes the first warning and would run past
        // an empty list.
        ASSERT_EQ(avisos.size(), 1);
        EXPECT_TRUE(avisos[0].contains(caso.arquivo)) << avisos[0].toStdString();
    }
}

TEST_F(ServicosDeArquivos, ScramblingTwiceGivesTheFileBack) {
    const QStringList texto = {"primera línea", "", "¡tercera!"};
    ASSERT_TRUE(ansi::writeTextFile(Dados("s.txt"), texto));
    const QByteArray original = Bytes(Dados("s.txt"));
    // The second argument sets the direction: 1 scrambles and 0 restores.
    CriptografarArquivoTexto("s.txt", 1);
    EXPECT_NE(Bytes(Dados("s.txt")), original);
    // Reversing the order of the lines alone would leave the first text readable at index 2, and
    // this rules that out. value() gives an empty string when there are fewer lines, where []
    // would be out of range.
    EXPECT_NE(Linhas("s.txt").value(2), texto[0]);
    CriptografarArquivoTexto("s.txt", 0);
    // Comparing bytes covers the line ends and the empty middle line as well as the text.
    EXPECT_EQ(Bytes(Dados("s.txt")), original);
}

// Every file command finds the name it is given by one rule: a bare name in
// the command's own folder (the data folder for text and ".dat" files, the
// project folder for saved variables, the current folder for the rest), any
// other relative path from the current folder, the project's while it is
// presented; "..", macros and absolute paths as they stand. The cases run in
// order, each on the files the ones before it left.
TEST_F(ServicosDeArquivos, EveryFileCommandFindsItsNameByOneRule) {
    struct Caso {
        const char* linha;
        const char* caminho;  // under the root; nullptr: none to look at
        bool existe;
        const char* x;  // the value x is left with; nullptr: none
    };
    // The raw strings pass backslashes to the script untouched, so both kinds of slash are tried.
    // Later rows need earlier ones: FileCopy takes the fora/n.txt of the third row, and its copy
    // is then renamed and deleted. FileExists("n.txt") gives 0 while the current folder is proj,
    // since that file lies in proj/dados, and 1 after SetDir moves to fora.
    const Caso casos[] = {
        {R"(FileWrite("n.txt", "x", 0))", "proj/dados/n.txt", true, nullptr},
        {R"(FileWrite("sub\n.txt", "x", 0))", "proj/sub/n.txt", true, nullptr},
        {R"(FileWrite("..\fora\n.txt", "x", 0))", "fora/n.txt", true, nullptr},
        {R"(FileWrite("{raiz}/fora/m.txt", "x", 0))", "fora/m.txt", true, nullptr},
        {R"(FileWrite("@projectdir@\..\fora\p.txt", "x", 0))", "fora/p.txt", true, nullptr},
        {R"(FileInsLine("../fora/i.txt", 1))", "fora/i.txt", true, nullptr},
        {R"(SaveVars("v.txt"))", "proj/v.txt", true, nullptr},
        {R"(SaveVars("../fora/v.txt"))", "fora/v.txt", true, nullptr},
        {R"(DBFileWriteValue("d", "s", "k", "1"))", "proj/dados/d.dat", true, nullptr},
        {R"(DBFileWriteValue("../fora/d", "s", "k", "2"))", "fora/d.dat", true, nullptr},
        {R"(x = DBFileReadValue("..\fora\d", "s", "k"))", nullptr, false, "2"},
        {R"(x = FileRead("..\fora\n.txt", 1))", nullptr, false, "x"},
        {R"(x = FileLen("../fora/i.txt"))", nullptr, false, "1"},
        {R"(x = FileExists("../fora/m.txt"))", nullptr, false, "1"},
        {R"(x = FileExists("v.txt"))", nullptr, false, "1"},
        {R"(x = FileExists("n.txt"))", nullptr, false, "0"},
        {R"(x = CreateDir("../fora/nueva"))", "fora/nueva", true, "1"},
        {R"(x = FileCopy("../fora/n.txt", "..\fora\c.txt"))", "fora/c.txt", true, "1"},
        {R"(x = FileRename("../fora/c.txt", "../fora/r.txt"))", "fora/r.txt", true, "1"},
        {R"(x = FileDelete("..\fora\r.txt"))", "fora/r.txt", false, "1"},
        {R"(x = FileDelete("{raiz}/fora/m.txt"))", "fora/m.txt", false, "1"},
        {R"(x = SetDir("../fora"))", nullptr, false, "1"},
        {R"(x = FileExists("n.txt"))", nullptr, false, "1"},
    };
    // The write commands need these folders to be there already; of the folders used, only
    // "fora/nueva" is made by a script.
    ASSERT_TRUE(QDir().mkpath(raiz.path() + "/proj/sub"));
    ASSERT_TRUE(QDir().mkpath(raiz.path() + "/fora"));
    RedefinirInterpretador();
    IniciarInterpretador();
    LigarComandosDosServicos();
    // The current folder belongs to the whole process and the last SetDir moves it into the
    // temporary root, so it is saved here and put back before the test ends.
    const QString atual = QDir::currentPath();
    QDir::setCurrent(raiz.path() + "/proj");  // as while the project is presented
    for (const Caso& caso : casos) {
        // The root is known only at run time, so rows with an absolute path carry a mark that is
        // filled in here.
        const QString linha = QString::fromUtf8(caso.linha).replace("{raiz}", raiz.path());
        SCOPED_TRACE(linha.toStdString());
        ExecutarScript({linha});
        if (caso.caminho) {
            EXPECT_EQ(QFileInfo::exists(raiz.path() + '/' + caso.caminho), caso.existe);
        }
        // Rows that don't assign x are skipped, because x may still hold the value of an earlier
        // row.
        if (caso.x) {
            EXPECT_EQ(ObterValorDaVariavel("x"), caso.x);
        }
    }
    EXPECT_EQ(QDir::currentPath(), raiz.path() + "/fora");
    QDir::setCurrent(atual);
    FinalizarInterpretador();
    RedefinirInterpretador();
}

// A script may name any path: a FIFO or a device reads as a file that
// cannot be read, without holding the script.
TEST_F(ServicosDeArquivos, AFifoOrADeviceReadsAsAFileThatCannotBeRead) {
    const testing_fakes::SpecialFiles arquivos(16);
    // Plain reading would never end on /dev/zero, and opening a FIFO with no writer blocks. The
    // ordinary file is the control: it shows that the same two commands do return a line and a
    // count.
    const std::pair<QString, const char*> casos[] = {
        {QStringLiteral("/dev/zero"), ""},
        {arquivos.fifo(), ""},
        {arquivos.plain(), "dos"},
    };
    RedefinirInterpretador();
    IniciarInterpretador();
    LigarComandosDosServicos();
    for (const auto& [caminho, linha] : casos) {
        SCOPED_TRACE(caminho.toStdString());
        ExecutarScript({QStringLiteral("x = FileRead(\"%1\", 2)").arg(caminho),
                        QStringLiteral("n = FileLen(\"%1\")").arg(caminho)});
        EXPECT_EQ(ObterValorDaVariavel("x"), linha);
        // An empty expected line marks a path that cannot be read, whose length must be 0; the
        // ordinary file has 2 lines.
        EXPECT_EQ(ObterValorDaVariavel("n"), *linha ? "2" : "0");
    }
    FinalizarInterpretador();
    RedefinirInterpretador();
}

// A script takes at most what a page control takes of a file: past it, the
// line commands read the file as one that cannot be read, and those that
// change it leave it as it was.
TEST_F(ServicosDeArquivos, AFilePastWhatAScriptTakesReadsAsOneThatCannotBeRead) {
    const QString arquivo = Dados("grande.txt");
    struct Caso {
        qint64 tamanho;
        const char* segunda;  // FileRead of line 2
        const char* linhas;   // FileLen
        const char* achada;   // FileFindLine of the second line
        const char* vetor;    // v[1] after LoadVars of the file
    };
    // The two sizes sit on either side of the limit: the maximum itself is still read, one byte
    // more is not. The count is 3 because what follows the two written lines counts as a third.
    const Caso casos[] = {
        {ArquivoDeControleMaximoBytes, "v[1]=dos", "3", "2", "dos"},
        {ArquivoDeControleMaximoBytes + 1, "", "0", "0", "7"},
    };
    RedefinirInterpretador();
    IniciarInterpretador();
    LigarComandosDosServicos();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tamanho);
        testing_fakes::putBytesThenHole(arquivo, "uno\r\nv[1]=dos\r\n", caso.tamanho);
        ExecutarScript({R"(x = FileRead("grande.txt", 2))", R"(n = FileLen("grande.txt"))",
                        R"(k = FileFindLine("grande.txt", "V[1]=DOS"))"});
        EXPECT_EQ(ObterValorDaVariavel("x"), caso.segunda);
        EXPECT_EQ(ObterValorDaVariavel("n"), caso.linhas);
        EXPECT_EQ(ObterValorDaVariavel("k"), caso.achada);
        // v[1] is set to 7 first, so a refused load shows as 7 and an accepted one as "dos". The
        // file has no separators, so "uno" is dropped and the next line is taken as an array
        // entry. The path is absolute because LoadVars looks for a bare name in the project
        // folder, not in the data folder.
        ExecutarScript({"v[1] = 7", QStringLiteral("LoadVars(\"%1\")").arg(arquivo), "y = v[1]"});
        EXPECT_EQ(ObterValorDaVariavel("y"), caso.vetor);
    }
    // The file is still the one from the last case, one byte over the limit, so all four commands
    // must leave it alone.
    ExecutarScript({R"(FileWrite("grande.txt", "x", 1))", R"(FileInsLine("grande.txt", 1))",
                    R"(FileDelLine("grande.txt", 2))", R"(FileEncrypt("grande.txt"))"});
    EXPECT_EQ(QFileInfo(arquivo).size(), ArquivoDeControleMaximoBytes + 1);
    // The 15 bytes are the two written lines with their line ends, 5 and 10. The size alone would
    // miss a change that keeps the length.
    EXPECT_EQ(Bytes(arquivo).left(15), "uno\r\nv[1]=dos\r\n");
    FinalizarInterpretador();
    RedefinirInterpretador();
}

TEST_F(ServicosDeArquivos, ATextFileIsPrintedWithItsTitle) {
    // The fake printer is set up before the call so that it receives the job; the title given to
    // the command must arrive as the document name, and two lines must take a single page.
    testing_fakes::FakePrinter impressora;
    ASSERT_TRUE(ansi::writeTextFile(Dados("p.txt"), {"uno", "dos"}));
    ImprimirArquivoTexto("p.txt", "Informe");
    EXPECT_EQ(impressora.pages(), 1);
    EXPECT_EQ(impressora.printer().docName(), "Informe");
}

}  // namespace

/*
 * Checks how the player reads its start-up inputs: the parameter list, the path of its own
 * executable and an optional message file beside that executable. The functions under test receive
 * the path and the parameters as arguments, so no player is started and a path such as
 * /opt/q/quillor need not exist. Tables of cases run through one function each, and SCOPED_TRACE
 * names the row that fails. The tests that depend on the disk or on the current folder build what
 * they need in a temporary folder.
 */
#include "player/mInicio.h"

#include "platform/ansi.h"
#include "support/fStrlib.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace player;

namespace {

TEST(LinhaDeComando, OptionIsTheRestOfTheLastParameterThatStartsWithThePrefix) {
    struct Caso {
        QStringList parametros;
        const char* esperado;
    };
    const Caso casos[] = {
        {{"demo.vxp", "-s=1"}, "1"},
        {{"demo.vxp", "-S=1"}, "1"},          // the parameter is lower-cased to compare
        {{"demo.vxp", "-s=0", "-s=1"}, "1"},  // the last match wins
        {{"-s=1", "demo.vxp", "-S=0"}, "0"},  // ... in either direction
        {{"-s=1", "otro"}, "1"},              // later parameters that miss change nothing
        {{"-S=Texto Con Mayúsculas"}, "Texto Con Mayúsculas"},  // the rest as typed
        {{"demo.vxp"}, ""},
        {{"-s"}, ""},  // shorter than the prefix
        {{"x-s=1"}, ""},
        {{}, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.parametros.join(' ').toStdString());
        // The expected text is read as UTF-8, which the row with the accent needs. An empty and a
        // null QString compare equal, so the "" rows accept either as "no option".
        EXPECT_EQ(ObterOpcaoDaLinhaDeComando(caso.parametros, "-s="), QString(caso.esperado));
    }
}

// The limit counts the value without its prefix: the parameter is 303 characters long, its value
// 300, and 255 of those remain, not 252.
TEST(LinhaDeComando, OptionIsCutTo255Characters) {
    const QString longo = QString(300, 'a');
    EXPECT_EQ(ObterOpcaoDaLinhaDeComando({"-s=" + longo}, "-s="), QString(255, 'a'));
}

TEST(LinhaDeComando, OnlyThePlayerUnderItsOwnNameWithParametersReadsItsCommandLine) {
    using M = TModoDeInicio;
    struct Caso {
        const char* executavel;
        QStringList parametros;
        M modo;
        bool protetor;
    };
    const Caso casos[] = {
        {"/opt/q/quillor", {"demo"}, M::ArquivoDoProjeto, false},
        {"/opt/q/Quillor", {"demo", "-s=1"}, M::ArquivoDoProjeto, false},
        {"/opt/q/QUILLOR.EXE", {"demo"}, M::ArquivoDoProjeto, false},
        {"/opt/q/quillor", {}, M::AplicativoPublicado, false},
        {"/opt/q/quillorf", {"demo"}, M::ArquivoDoProjeto, false},
        {"/opt/q/QuillorF.exe", {"demo"}, M::ArquivoDoProjeto, false},
        {"/opt/q/quillorf", {}, M::AplicativoPublicado, false},
        {"/opt/q/quillorff", {"demo"}, M::AplicativoPublicado, false},
        {"/opt/q/show", {"demo"}, M::AplicativoPublicado, false},
        {"/opt/q/show.exe", {"demo"}, M::AplicativoPublicado, false},
        {"/opt/quillor/show",
         {"demo"},
         M::AplicativoPublicado,
         false},  // the folder does not count
        {"/opt/q/show.scr", {"demo"}, M::AplicativoPublicado, true},
        {"/opt/q/SHOW.SCR", {}, M::AplicativoPublicado, true},
        {"/opt/q.scr/show", {}, M::AplicativoPublicado, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.executavel);
        EXPECT_EQ(EscolherModoDeInicio(caso.executavel, caso.parametros), caso.modo);
        EXPECT_EQ(VerificarProtetorDeTela(caso.executavel), caso.protetor);
    }
}

TEST(LinhaDeComando, ProjectPathTakesVxpAndThePlayersFolderForABareName) {
    struct Caso {
        const char* parametro;
        QString esperado;
    };
    // Only the last extension is replaced, so Mi.Demo.VXP becomes Mi.Demo.vxp, and the dot of the
    // folder /x.d is not taken for one. A name with no folder goes to the executable's folder,
    // while an absolute path keeps its own.
    const Caso casos[] = {
        {"demo", "/opt/Quillor/demo.vxp"}, {"Demo.txt", "/opt/Quillor/Demo.vxp"},
        {"/x/demo.txt", "/x/demo.vxp"},    {"/x/Mi.Demo.VXP", "/x/Mi.Demo.vxp"},
        {"/x.d/demo", "/x.d/demo.vxp"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.parametro);
        // The option after the name shows that the first parameter is the one taken as the
        // project.
        EXPECT_EQ(ObterCaminhoDoProjeto("/opt/Quillor/quillor", {caso.parametro, "-s=1"}),
                  caso.esperado);
    }
}

TEST(LinhaDeComando, ProjectPathOfARelativeNameStartsInTheFolderThePlayerWasStartedIn) {
    QTemporaryDir raiz;
    // The current folder is reported with symbolic links resolved, so the expected path must start
    // from the canonical form or it would differ where the temporary folder is reached through a
    // link.
    const QString pasta = QDir(raiz.path()).canonicalPath() + "/Shows";
    ASSERT_TRUE(QDir().mkpath(pasta));
    struct Caso {
        QString atual;
        QString esperado;
    };
    // Joining "/" and "sub/demo" with a separator without looking would give "//sub/demo.vxp"; the
    // root row guards against that.
    const Caso casos[] = {
        {"/", "/sub/demo.vxp"},  // one separator, as every path has
        {pasta, pasta + "/sub/demo.vxp"},
    };
    // The current folder belongs to the whole process, so it is put back right after the call,
    // before the result is compared, and the next row or test starts from where this one did.
    const QString doTeste = QDir::currentPath();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.atual.toStdString());
        ASSERT_TRUE(QDir::setCurrent(caso.atual));
        const QString caminho = ObterCaminhoDoProjeto("/opt/Quillor/quillor", {"sub/demo", "-s=1"});
        ASSERT_TRUE(QDir::setCurrent(doTeste));
        EXPECT_EQ(caminho, caso.esperado);
    }
}

// The parameter differs from the disk in the case of both the folder and the file, and has another
// extension. The extension is changed first, since no .txt exists to be found; the result then
// takes the spelling of the entries on disk. An empty file is enough, as its content plays no
// part.
TEST(LinhaDeComando, ProjectPathKeepsTheCaseFoundOnDisk) {
    QTemporaryDir raiz;
    const QString pasta = raiz.path() + "/Projetos/";
    ASSERT_TRUE(QDir().mkpath(pasta));
    QFile arquivo(pasta + "Meu Show.vxp");
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    EXPECT_EQ(ObterCaminhoDoProjeto("/opt/q/quillor", {raiz.path() + "/projetos/MEU SHOW.txt"}),
              pasta + "Meu Show.vxp");
}

// Capitalizing also lowers the other letters: "MI SHOW" gives "Mi Show". Folder and extension are
// dropped first.
TEST(LinhaDeComando, TitleIsTheFileNameCapitalizedWordByWord) {
    EXPECT_EQ(ObterTituloDoAplicativo("/opt/q/quillor"), "Quillor");
    EXPECT_EQ(ObterTituloDoAplicativo("/opt/q/MI SHOW.scr"), "Mi Show");
    EXPECT_EQ(ObterTituloDoAplicativo("/x.d/demo final.vxp"), "Demo Final");
}

// Gives each test a new temporary folder that stands for the executable's folder. No executable is
// ever written there: the message file is looked up from the path alone.
class TextoDeEspera : public ::testing::Test {
protected:
    QString executavel(const char* nome) { return raiz.path() + "/" + nome; }
    // The file is closed, and so flushed, when it goes out of scope at the end of the helper. A
    // failed ASSERT here leaves the helper, not the test that called it.
    void escrever(const char* nome, const QByteArray& bytes) {
        QFile arquivo(executavel(nome));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(bytes);
    }
    // Builds the bytes as they stand in a message file: the text is scrambled first and then
    // encoded in the ANSI code page.
    static QByteArray Embaralhado(const QString& texto) {
        return ansi::encode(EmbaralharTexto(texto, 1, 0));
    }
    QTemporaryDir raiz;
};

TEST_F(TextoDeEspera, DefaultWithoutAMessageFile) {
    EXPECT_EQ(PrepararTextoDeEspera(executavel("quillor")),
              "Por favor espere...\r\rEl Quillor está abriendo y inicializando\rla aplicación.");
}

TEST_F(TextoDeEspera, MessageFileBesideTheExecutableIsUnscrambledTrimmedAndCut) {
    const QString texto = "Cargando la demostración\rde ventas...";
    struct Caso {
        const char* executavel;
        const char* arquivo;
        QByteArray conteudo;
        QString esperado;
    };
    // The message file takes the executable's name with its extension replaced, so show.scr reads
    // show.msg. The blanks and line ends of the second row are added outside the scrambled bytes
    // and must not reach the text. A message of 200 characters is cut to 160.
    const Caso casos[] = {
        {"quillor", "quillor.msg", Embaralhado(texto), texto},
        {"show.scr", "show.msg", "\r\n  " + Embaralhado(texto) + "  \r\n", texto},
        {"longo", "longo.msg", Embaralhado(QString(200, 'x')), QString(160, 'x')},
        {"mudo", "mudo.msg", "", ""},  // an empty file hides the wait window
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.arquivo);
        escrever(caso.arquivo, caso.conteudo);
        EXPECT_EQ(PrepararTextoDeEspera(executavel(caso.executavel)), caso.esperado);
    }
}

TEST_F(TextoDeEspera, UnreadableMessageKeepsTheDefault) {
    // A folder with the message file's name exists but cannot be opened as a file, which tells
    // "unreadable" apart from "empty": the first gives the default text, the second no text.
    ASSERT_TRUE(QDir(raiz.path()).mkdir("pasta.msg"));
    EXPECT_EQ(PrepararTextoDeEspera(executavel("pasta")), TextoDeEsperaPadrao());
}

}  // namespace

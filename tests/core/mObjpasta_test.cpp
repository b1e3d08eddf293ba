/*
 * Exercises the path and data-folder functions of the core, plus the rescaling of object lines
 * when a page changes size. The pure text functions run as plain tests over tables of inputs and
 * expected results, while those that touch the disk or the project model use a fixture with its
 * own temporary directory. Those fixture tests set fields of the global Modelo and the global
 * rules, call a function, then check both the returned path and what stands on disk. Since that
 * state is global, the fixture rebuilds it around each test, and calls within one test build on
 * what earlier calls left behind.
 */
#include "core/mObjpasta.h"

#include "core/mObjdef.h"
#include "tests/common/fakes.h"
#include "tests/core/regrasdoplayer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class PastaDeDados : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, though TearDown still runs. The
    // folders and rules are reset after the global objects exist, so each test starts from default
    // rules and has to opt in to the player's.
    void SetUp() override {
        ASSERT_TRUE(CriarObjetosGlobais());
        ASSERT_TRUE(dir.isValid());
        PastasDoPrograma = {};
        RegrasDoPrograma = {};
    }
    // Resets the globals as well as freeing the objects, so player rules set by one test cannot
    // leak into tests that run later in the same process.
    void TearDown() override {
        LiberarObjetosGlobais();
        PastasDoPrograma = {};
        RegrasDoPrograma = {};
    }
    // A trailing slash in nome survives, which the expectations for folders such as
    // "Demo__%data%/" depend on.
    QString caminho(const QString& nome) const { return dir.path() + u'/' + nome; }
    // Creates missing parent folders first, so a test can write "fora/x" directly. The ASSERT
    // leaves this helper only: the calling test carries on after a failed open, with the failure
    // recorded. The file is closed when arquivo goes out of scope, so its content is on disk
    // before the next call reads it.
    void escrever(const QString& nome, const QByteArray& conteudo) {
        QDir().mkpath(QFileInfo(caminho(nome)).absolutePath());
        QFile arquivo(caminho(nome));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(conteudo);
    }
    // The "<missing>" marker keeps a file that cannot be opened distinct from an empty one, which
    // would also read as an empty array.
    QByteArray ler(const QString& caminhoCompleto) {
        QFile arquivo(caminhoCompleto);
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("<missing>");
    }

    // Deletes its tree when the fixture object is destroyed, after TearDown. GoogleTest builds a
    // new fixture for each test, so files from one test are not seen by another.
    QTemporaryDir dir;
};

struct CasoDeSubstituicao {
    const char* valor;
    const char* antiga;
    const char* nova;
    const char* esperado;
};

// The match ignores letter case and treats both slashes as equal, but must end at a separator:
// "%data%a.wav" stays as it is. The new folder is joined with "/" unless it already ends in a
// separator, so "/p/d__%data%" gives "/p/d__%data%/a.wav" even though the value used a backslash.
// Separators further along are kept, as in "sub\a.wav". An "@" disables the replacement even at
// the end of a value, and an empty value or old folder changes nothing.
TEST(SubstituirPastaNoCaminho, ReplacesOnlyALeadingFolderWithEitherSeparatorAndAnyCase) {
    const CasoDeSubstituicao casos[] = {
        {"%DATA%\\a.wav", "%data%", "/p/d__%data%", "/p/d__%data%/a.wav"},
        {"%data%/sub\\a.wav", "%data%", "/p/d__%data%/", "/p/d__%data%/sub\\a.wav"},
        {"%data%\\a.wav", "%data%\\", "c:\\p\\d__%data%\\", "c:\\p\\d__%data%\\a.wav"},
        {"/P/Demo__%data%/x.jpg", "/p/demo__%data%/", "%data%\\", "%data%\\x.jpg"},
        {"\\p\\demo__%data%\\x.jpg", "/p/demo__%data%/", "%data%\\", "%data%\\x.jpg"},
        // Not a leading folder: some other text that happens to hold it.
        {"x%data%\\a.wav", "%data%", "/d", "x%data%\\a.wav"},
        {"a;%data%\\b.txt", "%data%", "/d", "a;%data%\\b.txt"},
        {"%data%a.wav", "%data%", "/d", "%data%a.wav"},
        // Macros and variable references.
        {"@projectdir@\\%data%\\a.wav", "%data%", "/d", "@projectdir@\\%data%\\a.wav"},
        {":[pasta]\\a.wav", "%data%", "/d", ":[pasta]\\a.wav"},
        {"%data%\\a@", "%data%", "/d", "%data%\\a@"},
        {"", "%data%", "/d", ""},
        {"%data%\\a.wav", "", "/d", "%data%\\a.wav"},
    };
    for (const CasoDeSubstituicao& caso : casos)
        EXPECT_EQ(SubstituirPastaNoCaminho(caso.valor, caso.antiga, caso.nova), caso.esperado)
            << caso.valor << " / " << caso.antiga;
}

// A separator of either kind, an "@" macro or a ":[" reference means the text is not a bare name
// and comes back unchanged. An empty name stays empty rather than turning into the folder, and an
// empty folder adds no slash.
TEST(CompletarCaminhoDoArquivo, PutsTheFolderBeforeBareNamesOnly) {
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"a.txt", "/c/d", "/c/d/a.txt"},
        {"a.txt", "/c/d/", "/c/d/a.txt"},
        {"x\\a.txt", "/c/d", "x\\a.txt"},
        {"x/a.txt", "/c/d", "x/a.txt"},
        {"@windowsdir@", "/c/d", "@windowsdir@"},
        {":[v].txt", "/c/d", ":[v].txt"},
        {"", "/c/d", ""},
        {"a.txt", "", "a.txt"},
    };
    for (const auto& [arquivo, pasta, esperado] : casos)
        EXPECT_EQ(CompletarCaminhoDoArquivo(arquivo, pasta), esperado) << arquivo;
}

// The file is looked up without regard to letter case, and the result carries the spelling found
// on disk: asking for "forma.bmp" gives "Forma.BMP". A missing file returns the original path, so
// a reference is not redirected to something that does not exist.
TEST_F(PastaDeDados, MovingAFileIntoAFolderNeedsTheFileToExist) {
    escrever("fora/Forma.BMP", "x");
    EXPECT_EQ(MudarPastaDoArquivo(caminho("fora/forma.bmp"), "%data%\\"), "%data%\\Forma.BMP");
    EXPECT_EQ(MudarPastaDoArquivo(caminho("fora/Forma.BMP"), "/d"), "/d/Forma.BMP");
    EXPECT_EQ(MudarPastaDoArquivo(caminho("fora/nada.bmp"), "/d"), caminho("fora/nada.bmp"));
    EXPECT_EQ(MudarPastaDoArquivo("", "/d"), "");
}

TEST_F(PastaDeDados, TheEditorNamesTheDataFolderAfterTheProjectFile) {
    Modelo.Documento.PropriedadesDoProjeto.PastaBase = dir.path() + u'/';
    Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto = caminho("Demo.vxp");
    ASSERT_TRUE(CriarPastaDeDados(dir.path()));
    EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.PastaDeDados, caminho("Demo__%data%/"));
    EXPECT_TRUE(QFileInfo(caminho("Demo__%data%")).isDir());
    // The folder comes from the first argument and only the name, without its extension, from the
    // project path: "/q" plays no part in the result.
    EXPECT_EQ(PastaDeDadosDoEditor("/p", "/q/show.vxt"), "/p/show__%data%/");

    EXPECT_FALSE(CriarPastaDeDados(caminho("nao_existe")));
    escrever("arquivo", "x");
    // The argument passed below is a valid directory, so the failure has to come from the
    // project's fields, which place the data folder under a plain file.
    Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto = caminho("arquivo/x.vxp");
    Modelo.Documento.PropriedadesDoProjeto.PastaBase = caminho("arquivo");
    EXPECT_FALSE(CriarPastaDeDados(dir.path()));  // a file stands where the folder would go
}

// The first call stores "%data%/" in the global model, and the second call finds it there. Because
// "outro" has no data folder of its own, the stored one is kept although PastaBase has changed.
TEST_F(PastaDeDados, ThePlayersDataFolderStaysOnceItHoldsTheToken) {
    RegrasDoPrograma = RegrasDoPlayer();
    Modelo.Documento.PropriedadesDoProjeto.PastaBase = dir.path() + u'/';
    ASSERT_TRUE(CriarPastaDeDados(dir.path()));
    EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.PastaDeDados, caminho("%data%/"));
    EXPECT_TRUE(QFileInfo(caminho("%data%")).isDir());

    // A project reached by a jump lives in another folder; the data folder
    // of the published application stays.
    QDir().mkpath(caminho("outro"));
    Modelo.Documento.PropriedadesDoProjeto.PastaBase = caminho("outro/");
    ASSERT_TRUE(CriarPastaDeDados(caminho("outro")));
    EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.PastaDeDados, caminho("%data%/"));
}

TEST_F(PastaDeDados, ThePlayerTakesTheEditorsFolderWhenItsOwnIsMissing) {
    RegrasDoPrograma = RegrasDoPlayer();
    // A reference into the global model, so assignments through it are what CriarPastaDeDados
    // sees, and its result is read back the same way.
    TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
    projeto.PastaBase = dir.path() + u'/';
    projeto.ArquivoDoProjeto = caminho("Demo.vxp");
    // Must exist before the call: the player adopts an editor's folder that is already there, and
    // the check below confirms that no "%data%" was created beside it.
    QDir().mkpath(caminho("Demo__%data%"));
    ASSERT_TRUE(CriarPastaDeDados(dir.path()));
    EXPECT_EQ(projeto.PastaDeDados, caminho("Demo__%data%/"));
    EXPECT_FALSE(QFileInfo(caminho("%data%")).exists());

    // A jump to another project the author saved takes that one's folder.
    QDir().mkpath(caminho("outro/Fim__%data%"));
    // PastaDeDados still holds the token from the first call, yet it is replaced, because this
    // project has an editor's folder of its own. That is the difference from the jump in the
    // previous test.
    projeto.PastaBase = caminho("outro/");
    projeto.ArquivoDoProjeto = caminho("outro/Fim.vxp");
    ASSERT_TRUE(CriarPastaDeDados(caminho("outro")));
    EXPECT_EQ(projeto.PastaDeDados, caminho("outro/Fim__%data%/"));

    // A published project's own folder wins over an editor's beside it.
    QDir().mkpath(caminho("outro/%data%"));
    // Cleared so that the value left by the last call cannot decide the outcome; both candidate
    // folders now exist in "outro".
    projeto.PastaDeDados.clear();
    ASSERT_TRUE(CriarPastaDeDados(caminho("outro")));
    EXPECT_EQ(projeto.PastaDeDados, caminho("outro/%data%/"));
}

// The counter has five digits and starts at 00001. The upper-case file blocks 00003 even on a file
// system that tells letter case apart, and the folder gives the same result with or without a
// trailing slash.
TEST_F(PastaDeDados, UniqueNamesTakeTheFirstFreeCounterInAnyLetterCase) {
    escrever("demo_scr00001.vxs", "");
    escrever("demo_scr00002.vxs", "");
    EXPECT_EQ(GerarNomeDeArquivoUnico("demo_scr", ".vxs", dir.path()),
              caminho("demo_scr00003.vxs"));
    escrever("DEMO_SCR00003.VXS", "");
    EXPECT_EQ(GerarNomeDeArquivoUnico("demo_scr", ".vxs", dir.path() + u'/'),
              caminho("demo_scr00004.vxs"));
    QDir().mkpath(caminho("demo_scr00004.vxs"));  // a folder takes the name too
    EXPECT_EQ(GerarNomeDeArquivoUnico("demo_scr", ".vxs", dir.path()),
              caminho("demo_scr00005.vxs"));
}

// The project name is cut to 20 characters before the kind is added: "um_projeto_de_nome_longo"
// becomes "um_projeto_de_nome_l", then "_mem", the counter and the extension. A shorter name such
// as "demo" is used whole. The target folder is the argument, not the "/p" of the project path.
TEST_F(PastaDeDados, OwnedFilesCarryTwentyCharactersOfTheProjectNameAndTheirKind) {
    const std::tuple<TArquivoProprio, const char*> casos[] = {
        {TArquivoProprio::Memo, "um_projeto_de_nome_l_mem00001.txt"},
        {TArquivoProprio::Dados, "um_projeto_de_nome_l_dat00001.txt"},
        {TArquivoProprio::Rtf, "um_projeto_de_nome_l_rtf00001.rtf"},
        {TArquivoProprio::Script, "um_projeto_de_nome_l_scr00001.vxs"},
        {TArquivoProprio::Imagem, "um_projeto_de_nome_l_img00001.jpg"},
    };
    Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto = "/p/um_projeto_de_nome_longo.vxp";
    for (const auto& [tipo, esperado] : casos)
        EXPECT_EQ(GerarNomeDeArquivoProprio(tipo, dir.path()), caminho(esperado));

    Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto = "/p/demo.vxp";
    escrever("demo_mem00001.txt", "");
    EXPECT_EQ(PrefixoDoArquivoProprio(TArquivoProprio::Memo), "demo_mem");
    EXPECT_EQ(GerarNomeDeArquivoProprio(TArquivoProprio::Memo, dir.path()),
              caminho("demo_mem00002.txt"));
}

// The steps share one target folder and depend on their order, since each expected name follows
// from the copies made before it. Identity is judged by content: equal bytes reuse the existing
// copy, different bytes get the next counter.
TEST_F(PastaDeDados, CopyingIntoTheFolderNeverTakesOneFileForAnother) {
    const QString dados = caminho("dados/");
    QDir().mkpath(dados);
    escrever("fora/foto.jpg", "imagem nova");

    // Blank texts and missing files.
    EXPECT_EQ(CopiarArquivoParaPasta("  ", dados), "");
    EXPECT_EQ(CopiarArquivoParaPasta(caminho("fora/foto.jpg"), " "), "");
    EXPECT_EQ(CopiarArquivoParaPasta(caminho("fora/nada.jpg"), dados), caminho("fora/nada.jpg"));

    // A first copy, then the same file again: one copy only.
    EXPECT_EQ(CopiarArquivoParaPasta(caminho("fora/foto.jpg"), dados), dados + "foto.jpg");
    EXPECT_EQ(ler(dados + "foto.jpg"), "imagem nova");
    EXPECT_EQ(CopiarArquivoParaPasta(caminho("fora/foto.jpg"), dados), dados + "foto.jpg");
    EXPECT_FALSE(QFileInfo::exists(dados + "foto00001.jpg"));

    // Another file of the same name and size keeps its place.
    escrever("outra/foto.jpg", "imagem outr");
    EXPECT_EQ(CopiarArquivoParaPasta(caminho("outra/foto.jpg"), dados), dados + "foto00001.jpg");
    EXPECT_EQ(ler(dados + "foto.jpg"), "imagem nova");
    EXPECT_EQ(ler(dados + "foto00001.jpg"), "imagem outr");
    EXPECT_EQ(CopiarArquivoParaPasta(caminho("outra/foto.jpg"), dados), dados + "foto00001.jpg");
    EXPECT_FALSE(QFileInfo::exists(dados + "foto00002.jpg"));

    // A file already in the folder, named in another letter case.
    EXPECT_EQ(CopiarArquivoParaPasta(dados + "FOTO.JPG", dados), dados + "foto.jpg");
    escrever("fora/FOTO.JPG", "imagem nova");
    EXPECT_EQ(CopiarArquivoParaPasta(caminho("fora/FOTO.JPG"), dados), dados + "foto.jpg");

    // A copy that cannot be made leaves the reference on the chosen file.
    testing_fakes::FakeModalHost caixas;
    EXPECT_EQ(CopiarArquivoParaPasta(caminho("fora/foto.jpg"), caminho("nao_existe/")),
              caminho("fora/foto.jpg"));
    EXPECT_TRUE(caixas.asked.isEmpty());
}

// The number selects the letter case: 0 keeps it, 1 gives upper case and 2 lower case. Hidden
// entries are listed, ".." leads the folders, and files sort without regard to case, so "SemExt"
// comes after "c.dat".
TEST_F(PastaDeDados, ListsFoldersAndFilesInTheAskedLetterCase) {
    QDir().mkpath(caminho("Alfa"));
    QDir().mkpath(caminho(".oculta"));
    escrever("b.TXT", "");
    escrever("c.dat", "");
    escrever(".d.txt", "");
    escrever("SemExt", "");

    QStringList pastas;
    PopularListaComPastas(dir.path(), 0, &pastas);
    EXPECT_EQ(pastas, QStringList({"..", ".oculta", "Alfa"}));
    pastas.clear();
    PopularListaComPastas(dir.path() + u'/', 1, &pastas);
    EXPECT_EQ(pastas, QStringList({"..", ".OCULTA", "ALFA"}));

    // "*.*" also takes "SemExt", which has no dot, and "*.txt" takes "b.TXT". When the folder is
    // asked for, it is prefixed with the separator the mask was written with, backslash included.
    const std::tuple<QString, int, bool, QStringList> casos[] = {
        {dir.path() + u'/', 0, false, {".d.txt", "b.TXT", "c.dat", "SemExt"}},
        {dir.path() + "/*.*", 2, false, {".d.txt", "b.txt", "c.dat", "semext"}},
        {dir.path() + "/*.txt", 1, false, {".D.TXT", "B.TXT"}},
        {dir.path() + "/*.dat", 0, true, {dir.path() + "/c.dat"}},
        {dir.path() + "\\*.dat", 0, true, {dir.path() + "\\c.dat"}},
    };
    for (const auto& [mascara, caixa, comPasta, esperado] : casos) {
        // The entry placed beforehand shows that the results are appended and the list is not
        // cleared.
        QStringList arquivos{"antes"};
        PopularListaComArquivos(mascara, caixa, comPasta, &arquivos);
        EXPECT_EQ(arquivos, QStringList{"antes"} + esperado) << mascara.toStdString();
    }

    QStringList raizes;
    PopularListaComDrives(&raizes);
    EXPECT_TRUE(raizes.contains("/"));
    // Null lists have no result to compare; these calls pass by returning without a crash.
    PopularListaComDrives(nullptr);
    PopularListaComPastas(dir.path(), 0, nullptr);
    PopularListaComArquivos(dir.path() + u'/', 0, false, nullptr);
}

// One object line with the new and old page sizes; the factors are new over old, so 400 from 800
// halves a value.
struct CasoDeEscala {
    const char* linha;
    int novaLargura, novaAltura, larguraAntiga, alturaAntiga;
    const char* esperada;
};

// Bounds apply after scaling: a font of 6 halves to 3 and is raised to 4, while the shape's last
// measure of 20 doubles to 40 and is held at 30. Rounding to even also explains the image row,
// where 1 becomes 0.5 and then 0, and 3 becomes 1.5 and then 2.
TEST(RedimensionarObjetos, ScalesPositionsSizesAndMeasuresByTheirRatios) {
    const CasoDeEscala casos[] = {
        // Font sizes follow the width and keep to the row's bounds.
        {"00000:texto0001=a|10|20|Tahoma|10|", 400, 300, 800, 600,
         "00000:texto0001=a|5|10|Tahoma|5|"},
        {"00000:texto0001=a|10|20|Tahoma|6|", 400, 300, 800, 600,
         "00000:texto0001=a|5|10|Tahoma|4|"},
        {"00000:label0001=a|7|5|Arial|26|", 400, 300, 800, 600, "00000:label0001=a|4|2|Arial|13|"},
        {"00003:shape0002=3|10|10|150|150|0|20|", 640, 480, 800, 600,
         "00003:shape0002=3|8|8|120|120|0|16|"},
        {"00000:shape0001=3|10|10|150|150|0|20|", 1600, 1200, 800, 600,
         "00000:shape0001=3|20|20|300|300|0|30|"},
        {"00000:button0001=|10|10|50|50|1|FFFFFF|OK|Tahoma|10|", 400, 300, 800, 600,
         "00000:button0001=|5|5|25|25|1|FFFFFF|OK|Tahoma|5|"},
        {"00000:image0001=a.jpg|1|1|3|3|0|1|FFFFFF|0|FFFFFF||10|FFFFB7|0|0|3|", 400, 300, 800, 600,
         "00000:image0001=a.jpg|0|0|2|2|0|1|FFFFFF|0|FFFFFF||10|FFFFB7|0|0|2|"},
        // Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4.
        {"00000:memo0001=|5|7|5|7|Tahoma|10|", 400, 300, 800, 600,
         "00000:memo0001=|2|4|2|4|Tahoma|5|"},
        // A key-bound script has a position only; fields 3 and 4 are its key
        // and action.
        {"00000:prog0001=1|10|10|12|%data%\\a.vxs|", 400, 300, 800, 600,
         "00000:prog0001=1|5|5|12|%data%\\a.vxs|"},
        // The page object and lines of no kind are left alone; short lines
        // scale what they have.
        {"00000:slide=FFFFFF|FFFFFF|0||2|", 400, 300, 800, 600, "00000:slide=FFFFFF|FFFFFF|0||2|"},
        {"00000:coisa0001=1|10|10|", 400, 300, 800, 600, "00000:coisa0001=1|10|10|"},
        {"00000:video0001=v.avi|100|", 400, 300, 800, 600, "00000:video0001=v.avi|50|"},
    };
    for (const CasoDeEscala& caso : casos) {
        QStringList tabela{caso.linha};
        // True means the page sizes were usable, not that something changed: the slide and "coisa"
        // rows expect it with their lines untouched.
        EXPECT_TRUE(RedimensionarObjetos(tabela, caso.novaLargura, caso.novaAltura,
                                         caso.larguraAntiga, caso.alturaAntiga));
        EXPECT_EQ(tabela.front(), caso.esperada) << caso.linha;
    }
}

// The old sizes are the divisors, so one of them being zero is enough to refuse, as are negative
// ones. The table must then be exactly as it was, with no line partly scaled.
TEST(RedimensionarObjetos, SkipsWhenTheOldPageHasNoSize) {
    const QStringList original{"00000:shape0001=3|10|10|150|150|0|1|"};
    const std::pair<int, int> tamanhos[] = {{0, 600}, {800, 0}, {-1, -1}};
    for (const auto& [largura, altura] : tamanhos) {
        QStringList tabela = original;
        EXPECT_FALSE(RedimensionarObjetos(tabela, 400, 300, largura, altura));
        EXPECT_EQ(tabela, original);
    }
}

}  // namespace

/*
 * Drives the life of a project through real files in a home folder of the tests: starting up,
 * opening, saving, saving as, exporting the page and keeping the recent list. The tests act on the
 * fixture's estado and on the shared Modelo and PastasDoPrograma, then compare files, model and
 * ini. Message boxes and file dialogs are answered ahead of the call by Responder and
 * EscolherArquivo, and caixas.asked afterwards tells what was put to the user and in which order.
 * Failed writes are provoked by a limited disk, by a folder standing where a file should go, or by
 * removing the project's folder.
 */
#include "editor/mArqfunc.h"

#include "core/mObjcampos.h"
#include "core/mObjdef.h"
#include "core/mObjio.h"
#include "core/mObjstore.h"
#include "editor/publish/VexAviWriter.h"
#include "editor/publish/mGifanimado.h"
#include "editor/publish/mSwflib.h"
#include "platform/ansi.h"
#include "platform/inifile.h"
#include "platform/paths.h"
#include "support/VexRichEdit.h"
#include "support/fCompresslib.h"
#include "support/fIOlib.h"
#include "tests/common/diskfull.h"
#include "tests/common/imagecompare.h"
#include "tests/editor/editordeteste.h"
#include "tests/editor/publish/paginasdeteste.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace editor;

namespace {

// The answers that the tests hand to Responder before a call that puts a question or a dialog.
constexpr int Sim = 6;
constexpr int Nao = 7;
constexpr int Cancelar = 2;

class Projetos : public EditorDeTeste {
protected:
    // A project file on disk, opened as from the command line.
    QString AbrirExemplo(const QString& pasta = QStringLiteral("p")) {
        const QString arquivo = Pasta(pasta) + "a.vxp";
        EscreverProjeto(arquivo, LinhasDoProjeto());
        // EXPECT and not ASSERT, because a fatal googletest assertion returns without a value and
        // so does not compile in a function that returns one.
        EXPECT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {arquivo}));
        // Forgets what opening may have asked, so that a test counts from zero the boxes of the
        // call it is about.
        caixas.asked.clear();
        return arquivo;
    }
    QString Recente(int n) const { return LerProjetoRecente(estado.ArquivoIni, n); }
    // Reads the unused slots too, as empty strings, so the result has a fixed length of ten.
    // Expected lists are padded to match: one project is written as one entry plus QStringList(9).
    QStringList Recentes() const {
        QStringList recentes;
        for (int n = 0; n < ProjetosRecentes; ++n) recentes.append(Recente(n));
        return recentes;
    }
    // The state that start-up and a new project leave, and also the one expected after a refused
    // file. The file name has no folder, which marks a project not yet on disk. The property line
    // is compared by its beginning only, so the fields after it may change without breaking this
    // check.
    bool VerificarProjetoEmBranco() const {
        return Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto == "nuevo_proyecto.vxp" &&
               Modelo.Documento.ListaDePaginas == QStringList{"slide;"} &&
               Modelo.Documento.ListaDePropriedades.size() == 1 &&
               Modelo.Documento.ListaDePropriedades[0].startsWith(
                   "00000:slide=FFFFFF|FFFFFF|0||2|") &&
               !estado.ProjetoModificado;
    }
};

TEST_F(Projetos, StartUpLeavesABlankProjectTheDefaultFoldersAndTheIniInTheConfigFolder) {
    // Nothing is started in this test: the fixture has already brought the editor up, and the
    // checks read what that left behind.
    EXPECT_TRUE(VerificarProjetoEmBranco());
    EXPECT_EQ(Modelo.Copias.CopiaDaListaDePropriedades, Modelo.Documento.ListaDePropriedades);
    EXPECT_EQ(RegrasDoPrograma.PastaDeDados, TRegraDaPastaDeDados::DoEditor);
    EXPECT_EQ(estado.ArquivoIni, casa.home + "/.config/vextrona/vextrona.ini");
    const QString programa = QCoreApplication::applicationDirPath() + "/";
    EXPECT_EQ(PastasDoPrograma.PastaDoPrograma, programa);
    // No "clipart" lies beside the test program.
    EXPECT_EQ(PastasDoPrograma.PastaDeClipart, programa);
    // The program folder is not writable once installed: projects start in
    // the user's documents.
    const QString documentos =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/";
    EXPECT_EQ(PastasDoPrograma.PastaDeProjetos, documentos + "Vextrona/");
    EXPECT_TRUE(QFileInfo(PastasDoPrograma.PastaDeProjetos).isDir());
    // The first media picker starts among the clip-art, where there is
    // something to choose, not in the empty documents.
    EXPECT_EQ(PastasDoPrograma.UltimaPastaUsada, programa);
}

TEST_F(Projetos, TheLastFolderUsedOutlivesANewProject) {
    // A folder different from the one set at start-up, so that a new project that reset it would
    // show.
    PastasDoPrograma.UltimaPastaUsada = casa.home + "/fotos/";
    ASSERT_TRUE(CriarNovoProjeto(estado, TPergunta::NaoPerguntar));
    EXPECT_EQ(PastasDoPrograma.UltimaPastaUsada, casa.home + "/fotos/");
}

TEST_F(Projetos, AnExistingFolderIsChosenInItsRealCase) {
    const QString real = Pasta("Clip Art");
    // "clip art" must come back as "Clip Art", the spelling on disk, because a path kept in the
    // wrong case would not open on a case-sensitive file system. With no match at all, the second
    // argument is returned.
    EXPECT_EQ(EscolherPastaExistente(casa.home + "/clip art/", "/reserva/"), real);
    EXPECT_EQ(EscolherPastaExistente(casa.home + "/nada/", "/reserva/"), "/reserva/");
}

TEST_F(Projetos, TheCommandLineOpensTheProjectItNames) {
    const QString pasta = Pasta("Mis Docs");
    EscreverProjeto(pasta + "A.vxp", LinhasDoProjeto());
    struct Caso {
        const char* nome;
        QStringList parametros;
    };
    // In the first case the path arrives cut at the blank of "Mis Docs", as a shell does with a
    // path without quotes, and with a blank at its end. Both cases must lead to the same file,
    // under its spelling on disk.
    const Caso casos[] = {
        {"parameters joined by blanks", {casa.home + "/Mis", "Docs/A.vxp "}},
        {"relative to the current folder, in another letter case", {"mis docs/a.VXP"}},
    };
    // The current folder belongs to the whole process, so it is put back at the end for the tests
    // that follow.
    const QString anterior = QDir::currentPath();
    QDir::setCurrent(casa.home);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ASSERT_TRUE(IniciarEditor(estado, caso.parametros));
        EXPECT_EQ(Projeto().ArquivoDoProjeto, pasta + "A.vxp");
        EXPECT_EQ(Projeto().PastaDoProjeto, pasta);
        EXPECT_EQ(Projeto().PastaDeDados, pasta + "A__%data%/");
        EXPECT_TRUE(QFileInfo(pasta + "A__%data%").isDir());
        EXPECT_EQ(Modelo.Documento.ListaDePaginas, QStringList{"slide;image0001;"});
        EXPECT_EQ(Modelo.Vista.LarguraDaPagina, 80);
        EXPECT_FALSE(estado.ProjetoModificado);
        // The second pass opens the same project under another spelling, and the list must still
        // hold a single entry followed by nine empty slots.
        EXPECT_EQ(Recentes(), QStringList({pasta + "A.vxp"}) + QStringList(9));
    }
    QDir::setCurrent(anterior);
}

TEST_F(Projetos, ADamagedProjectIsRefusedWithTheFileMessagesAndTheEditorStaysUsable) {
    struct Caso {
        const char* nome;
        QStringList linhas;
        QString mensagem;
    };
    // The first file is refused for its heading line, whatever its config line says. The second
    // has the heading the editor looks for, and is refused for the 3 that opens its config line.
    const Caso casos[] = {
        {"foreign file",
         {"Otra cosa", "config=2|2|96|"},
         "Esta presentación no fue hecha con Vextrona."},
        {"newer format",
         {"Projeto do Vextrona", "config=3|0|96|64|48|1|1|0|1|1|0|0|1|1||1||000000|", "fontes="},
         "Esta presentación sólo puede ejecutarse con Vextrona v3.0 o superior."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A good project is opened first in each pass, so that the blank one found later comes
        // from the refusal and not from start-up.
        const QString bom = AbrirExemplo();
        const QString danificado = Pasta("d") + "roto.vxp";
        EscreverProjeto(danificado, caso.linhas);
        EscolherArquivo(danificado);
        // True although the file is refused: the result does not tell whether a project was
        // loaded. The second box does, after the file dialog that comes first.
        ASSERT_TRUE(AbrirProjeto(estado));
        ASSERT_EQ(caixas.asked.size(), 2);
        EXPECT_EQ(caixas.asked[0].title, "Abrir Proyecto");
        EXPECT_EQ(caixas.asked[1].text, caso.mensagem);
        // The good project does not stay open: the refused file leaves a blank one in its place,
        // while the recent list keeps the good path.
        EXPECT_TRUE(VerificarProjetoEmBranco());
        EXPECT_TRUE(Recentes().contains(bom));
        EXPECT_FALSE(Recentes().contains(danificado));

        // The blank project saves and opens like any other.
        const QString novo = Pasta("d") + "nuevo.vxp";
        EscolherArquivo(novo);
        ASSERT_TRUE(SalvarProjetoAtual(estado, TSalvamento::Salvar, TRecentes::Adicionar));
        EXPECT_EQ(Projeto().ArquivoDoProjeto, novo);
        EXPECT_TRUE(CarregarProjeto(novo));
    }
}

TEST_F(Projetos, APlainSaveKeepsThePreviousFileAsBakAndWritesTheThumbnail) {
    const QString arquivo = AbrirExemplo();
    const QString pasta = Projeto().PastaDoProjeto;
    // The bytes as the test wrote them. The backup must match these and not what the editor would
    // write for the same project.
    const QByteArray original = Conteudo(arquivo);
    estado.ProjetoModificado = true;
    ASSERT_TRUE(SalvarProjetoAtual(estado, TSalvamento::Salvar, TRecentes::Adicionar));
    EXPECT_EQ(Conteudo(pasta + "a.bak"), original);
    EXPECT_FALSE(estado.ProjetoModificado);

    // A second round shows that the backup follows the latest save: a.bak now has to hold the
    // result of the first one, not the file the test wrote.
    const QByteArray primeiro = Conteudo(arquivo);
    TTabelaDeObjetos& tabela = Modelo.Documento.ListaDePropriedades;
    // The model is changed directly and ProjetoModificado stays false, yet the save still writes:
    // the flag decides about questions, not about whether a plain save takes place. QString()
    // makes a copy because replace() alters the string it is called on.
    tabela.replace(0, QString(tabela[0]).replace("FF0000|FF0000", "0000FF|0000FF"));
    ASSERT_TRUE(SalvarProjetoAtual(estado, TSalvamento::Salvar, TRecentes::Adicionar));
    EXPECT_EQ(Conteudo(pasta + "a.bak"), primeiro);
    EXPECT_TRUE(Conteudo(arquivo).contains("00000:slide=0000FF|0000FF|"));
    EXPECT_TRUE(caixas.asked.isEmpty());

    // The blue was set in memory just before the save, so a thumbnail left by the first save,
    // still red, would fail here.
    const QImage miniatura(pasta + "a.jpg");
    ASSERT_EQ(miniatura.size(), QSize(150, 114));
    EXPECT_TRUE(testing_images::AreaIs(miniatura, {}, QColor(0, 0, 255), 12));

    estado.PreferenciasDoEditor.SalvarMiniaturaProjeto = false;
    // The old thumbnail is removed first; otherwise it would still be there and hide whether the
    // save wrote one.
    QFile::remove(pasta + "a.jpg");
    ASSERT_TRUE(SalvarProjetoAtual(estado, TSalvamento::Salvar, TRecentes::Adicionar));
    EXPECT_FALSE(QFileInfo::exists(pasta + "a.jpg"));
}

// On a full disk a plain save must not take the previous version from
// both the file and its backup: the backup is written whole or not at all,
// the save stops, the user hears which file failed, and closing still asks.
TEST_F(Projetos, ASaveOnAFullDiskKeepsTheFileAndItsBackupAndSaysWhichFileFailed) {
    const QString arquivo = AbrirExemplo();
    const QString pasta = Projeto().PastaDoProjeto;
    // A backup from an earlier save, and a project larger than the disk
    // takes, held in the write buffers until the file closes.
    EscreverArquivo(pasta + "a.bak", "copia anterior");
    TTabelaDeObjetos& tabela = Modelo.Documento.ListaDePropriedades;
    // Brings the file above 8000 bytes, so that under the limit of 4096 even the copy to a.bak
    // cannot be finished.
    tabela.replace(0, tabela[0] + QString(8000, u'x'));
    // A save with room on the disk, which sets the three files that the failing save has to leave
    // alone. File and backup differ after it, the backup being the short example, so one taking
    // the place of the other would be noticed.
    ASSERT_TRUE(SalvarProjetoAtual(estado, TSalvamento::Salvar, TRecentes::Adicionar));
    const QByteArray original = Conteudo(arquivo);
    const QByteArray copia = Conteudo(pasta + "a.bak");
    const QByteArray miniatura = Conteudo(pasta + "a.jpg");
    // Makes the project in memory 4000 characters longer than the file on disk; the second limit
    // below relies on this difference.
    tabela.replace(0, tabela[0] + QString(4000, u'y'));
    estado.ProjetoModificado = true;
    caixas.asked.clear();
    {
        // The limit lasts as long as this object, so the block closes before the files are read
        // back.
        testing_fakes::DiskFull cheio(4096);
        EXPECT_FALSE(SalvarProjetoAtual(estado, TSalvamento::Salvar, TRecentes::Adicionar));
    }
    // The save stops at the backup, before the project file or the thumbnail is touched.
    EXPECT_EQ(Conteudo(arquivo), original);
    EXPECT_EQ(Conteudo(pasta + "a.bak"), copia);
    EXPECT_EQ(Conteudo(pasta + "a.jpg"), miniatura);
    EXPECT_TRUE(estado.ProjetoModificado);
    ASSERT_EQ(caixas.asked.size(), 1);
    EXPECT_EQ(caixas.asked[0].title, "Error");
    EXPECT_TRUE(caixas.asked[0].text.contains(pasta + "a.bak"))
        << caixas.asked[0].text.toStdString();

    // Once the backup is written, the project itself may still not fit.
    caixas.asked.clear();
    {
        // Room for the backup, which takes original.size() bytes, but not for the project, which
        // needs about 4000 more.
        testing_fakes::DiskFull cheio(original.size() + 100);
        EXPECT_FALSE(SalvarProjetoAtual(estado, TSalvamento::Salvar, TRecentes::Adicionar));
    }
    EXPECT_EQ(Conteudo(arquivo), original);
    // Unlike in the first failure, the backup is now the current version: it was completed before
    // the project was tried. File and backup are equal, and nothing saved has been lost.
    EXPECT_EQ(Conteudo(pasta + "a.bak"), original);
    EXPECT_TRUE(estado.ProjetoModificado);
    ASSERT_EQ(caixas.asked.size(), 1);
    EXPECT_TRUE(caixas.asked[0].text.contains(arquivo)) << caixas.asked[0].text.toStdString();
    // The project still counts as modified, so the question is put and its Cancel comes back to
    // the caller.
    Responder(Cancelar);
    EXPECT_EQ(PerguntarSalvarProjeto(estado), TRespostaDaMensagem::Cancelar);
}

// Every kind of file the programs write, on a disk that takes only part of
// it: the file that was there keeps its bytes and nothing else is left.
TEST_F(Projetos, EveryWriterLeavesTheOldFileWholeWhenTheDiskIsFull) {
    constexpr int Limite = 4096;
    const QString pasta = Pasta("escritos");
    // Random bytes hardly compress, so the 16384 of them stay above the limit in an archive too. A
    // repeated character would shrink to almost nothing and the write would succeed.
    QByteArray aleatorio(4 * Limite, Qt::Uninitialized);
    for (char& c : aleatorio) c = char(QRandomGenerator::global()->generate());
    const QString fonte = Pasta("fontes") + "grande.bin";
    EscreverArquivo(fonte, aleatorio);
    // 12288 repeated characters, for the writers that store text as it is.
    const QString longo(3 * Limite, u'z');
    PaginasDeTeste paginas;
    paginas.tamanho = QSize(200, 150);
    paginas.cores = {Qt::red, Qt::green};
    // The colour changes from pixel to pixel, which keeps the encoded pages from shrinking below
    // the limit as a plain fill could.
    paginas.desenho = [](int) {
        return testing_images::imageFrom(200, 150, [](int x, int y) { return qRgb(x, y, x ^ y); });
    };
    TVexRichEdit rtf;
    rtf.Lines().SetText(longo);
    Modelo.Documento.ListaDePropriedades.replace(0,
                                                 Modelo.Documento.ListaDePropriedades[0] + longo);
    // Gives the writers one shape: a target path in, and whether the file was written out. The
    // loop below can then put them all to the same checks.
    struct Escritor {
        const char* nome;
        std::function<bool(const QString&)> gravar;
    };
    const Escritor escritores[] = {
        {"project", [&](const QString& a) { return SalvarProjeto(a, pasta); }},
        {"text lines (scripts, lists, saved variables)",
         [&](const QString& a) { return ansi::writeTextFile(a, {longo}); }},
        {"ini",
         [&](const QString& a) { return platform::IniFile(a).writeString("s", "k", longo); }},
        {"page picture",
         [&](const QString& a) { return ExportarImagemDaPagina(a, 400, 300, 100); }},
        {"copy", [&](const QString& a) { return CopiarArquivo(fonte, a); }},
        {"archive",
         [&](const QString& a) {
             return CompactarArquivos({fonte}, a, {}, FormaDoPacote::Proprio);
         }},
        {"published program",
         [&](const QString& a) {
             return CompactarArquivos({fonte}, a, {}, FormaDoPacote::Anexado);
         }},
        {"rich text", [&](const QString& a) { return rtf.Lines().SaveToFile(a + ".rtf"); }},
        {"gif",
         [&](const QString& a) { return CriarGifAnimado(paginas.fonte(), 100, true, a).ok(); }},
        {"swf",
         [&](const QString& a) {
             TColecaoSWF colecao;
             // Random bytes serve as the record, since what matters here is its length and not
             // whether a player could show it.
             colecao.Registros.append(aleatorio);
             return GravarArquivoSWF(colecao, a, QSize(40, 30), 12);
         }},
        {"avi",
         [&](const QString& a) {
             TVexAviWriter avi;
             avi.Width = 200;
             avi.Height = 150;
             avi.FileName = a;
             avi.AssignPages(paginas.fonte());
             return avi.WriteAviFile().ok();
         }},
    };
    for (const Escritor& escritor : escritores) {
        SCOPED_TRACE(escritor.nome);
        // The name ends in .bmp for the sake of the page picture, which chooses its format by the
        // extension: 400 x 300 pixels without compression are far above the limit, where a JPEG of
        // a plain page might fit.
        const QString alvo = pasta + "alvo.bmp";
        // The rich text writer adds .rtf to the path it is given. Both files get the old content,
        // so the same checks serve for whichever one is written.
        const QString rtfAlvo = alvo + ".rtf";
        EscreverArquivo(alvo, "anterior");
        EscreverArquivo(rtfAlvo, "anterior");
        // Hidden files are listed as well, so a temporary file left behind under a dotted name
        // would be found.
        const QStringList antes = QDir(pasta).entryList(QDir::Files | QDir::Hidden);
        bool gravou = true;
        {
            testing_fakes::DiskFull cheio(Limite);
            gravou = escritor.gravar(alvo);
        }
        EXPECT_FALSE(gravou);
        EXPECT_EQ(Conteudo(alvo), "anterior");
        EXPECT_EQ(Conteudo(rtfAlvo), "anterior");
        EXPECT_EQ(QDir(pasta).entryList(QDir::Files | QDir::Hidden), antes);
        // With room on the disk, each writes its file.
        EXPECT_TRUE(escritor.gravar(alvo));
    }
}

// The thumbnail shows the page as the canvas does: a video, which only a
// presentation plays, is its placeholder box.
TEST_F(Projetos, TheThumbnailDrawsThePlaceholders) {
    TCamposDoObjeto video(PropriedadesPadraoDoTipo(TipoVideo).split(u'|'));
    // Starts from the defaults of the type and changes four fields. The first pair names its type
    // so that the braces after it can be read as pairs as well.
    for (const auto& [campo, valor] : {std::pair{1, "0"}, {2, "0"}, {3, "400"}, {4, "300"}})
        video.Definir(campo, valor);
    AbrirPaginaBranca("filme.vxp",
                      {ChaveDoObjeto(0, "video0001") + u'=' + video.Lista().join(u'|')});
    estado.PreferenciasDoEditor.SalvarMiniaturaProjeto = true;
    ASSERT_TRUE(SalvarProjetoAtual(estado, TSalvamento::Salvar, TRecentes::Adicionar));
    const QImage miniatura(paths::changeExtension(Projeto().ArquivoDoProjeto, ".jpg"));
    ASSERT_EQ(miniatura.size(), QSize(150, 114));
    // The page itself is white, so a thumbnail without the placeholder would match white all over.
    EXPECT_FALSE(testing_images::AreaIs(miniatura, {}, Qt::white, 40));
}

TEST_F(Projetos, SaveAsCopiesTheDataFolderAndTheNewFileLoads) {
    // The data folder is filled before the project is opened. Its name comes from the project's:
    // a.vxp has a__%data%.
    const QString antiga = Pasta("p/a__%data%");
    EscreverArquivo(antiga + "foto.png", "foto");
    EscreverArquivo(antiga + "notas.txt", "de a");
    AbrirExemplo();
    const QString pasta = Pasta("q");
    const QString nova = Pasta("q/b__%data%");
    // The new data folder already holds a file of the same name as one to be copied. The copy must
    // leave it as it is and still bring foto.png over.
    EscreverArquivo(nova + "notas.txt", "ya estaba");

    EscolherArquivo(pasta + "b.vxp");
    ASSERT_TRUE(SalvarProjetoAtual(estado, TSalvamento::SalvarComo, TRecentes::Adicionar));
    // value() gives an empty entry when nothing was asked, so the check fails cleanly where an
    // index out of range would stop the test program.
    EXPECT_EQ(caixas.asked.value(0).title, "Guardar Archivo Como");
    EXPECT_EQ(Projeto().ArquivoDoProjeto, pasta + "b.vxp");
    EXPECT_EQ(Projeto().PastaDeDados, nova);
    EXPECT_EQ(Conteudo(nova + "foto.png"), "foto");
    EXPECT_EQ(Conteudo(nova + "notas.txt"), "ya estaba");
    EXPECT_EQ(Conteudo(antiga + "foto.png"), "foto");
    // The file keeps the marker %data% in place of the folder, while the model holds the full
    // path. This is why the media are found under the new name, both right after the save and once
    // the file is loaded again.
    EXPECT_TRUE(Conteudo(pasta + "b.vxp").contains("00000:image0001=%data%\\foto.png|"));
    // No b.vxp existed before, so there was no earlier version to keep.
    EXPECT_FALSE(QFileInfo::exists(pasta + "b.bak"));
    EXPECT_EQ(Recente(0), pasta + "b.vxp");
    ASSERT_TRUE(LerCamposDoObjeto("image0001"));
    EXPECT_EQ(CampoDoObjeto(0), nova + "foto.png");

    ASSERT_TRUE(CarregarProjeto(pasta + "b.vxp"));
    ASSERT_TRUE(LerCamposDoObjeto("image0001"));
    EXPECT_EQ(CampoDoObjeto(0), nova + "foto.png");
}

// The project is saved whole; the user hears which media stayed in the
// old data folder.
TEST_F(Projetos, SaveAsNamesTheDataFilesThatFailedToCopy) {
    const QString antiga = Pasta("p/a__%data%");
    EscreverArquivo(antiga + "foto.png", "foto");
    EscreverArquivo(antiga + "grande.avi", QByteArray(200'000, 'v'));
    AbrirExemplo();
    const QString nova = Pasta("q/b__%data%");
    // A thumbnail would be one more write on the limited disk, and its failure brings a warning of
    // its own that would upset the list of titles.
    estado.PreferenciasDoEditor.SalvarMiniaturaProjeto = false;

    EscolherArquivo(Pasta("q") + "b.vxp");
    caixas.asked.clear();
    {
        // The 4 bytes of foto.png fit in 100'000, the 200'000 of grande.avi do not: one file is
        // copied and one fails.
        testing_fakes::DiskFull cheio(100'000);
        // Media that fail to copy do not fail the save. The user is warned, and the project goes
        // on under its new name.
        ASSERT_TRUE(SalvarProjetoAtual(estado, TSalvamento::SalvarComo, TRecentes::Adicionar));
    }
    EXPECT_EQ(Conteudo(nova + "foto.png"), "foto");
    // The part that did fit is not left behind as a file that looks complete.
    EXPECT_FALSE(QFileInfo::exists(nova + "grande.avi"));
    // The copy's own question to retry the write comes first, and is declined.
    ASSERT_EQ(Titulos(), (QStringList{"Guardar Archivo Como", "Erro", "Atención"}));
    const QString aviso = caixas.asked[2].text;
    // The message box shows each line break of the text as a new line.
    EXPECT_TRUE(aviso.split(u'\n').contains("grande.avi")) << aviso.toStdString();
    EXPECT_FALSE(aviso.contains("foto.png")) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(nova)) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(antiga)) << aviso.toStdString();
}

TEST_F(Projetos, AThumbnailThatCannotBeWrittenIsNamed) {
    const QString arquivo = AbrirExemplo();
    estado.PreferenciasDoEditor.SalvarMiniaturaProjeto = true;
    // A folder stands where the picture would go.
    const QString miniatura = Pasta("p/a.jpg").chopped(1);
    // The thumbnail is an extra: its failure brings a warning, but the save succeeds and the
    // project no longer counts as modified.
    ASSERT_TRUE(SalvarProjetoAtual(estado, TSalvamento::Salvar, TRecentes::Adicionar));
    EXPECT_TRUE(QFileInfo(arquivo).isFile());
    ASSERT_EQ(caixas.asked.size(), 1);
    EXPECT_EQ(caixas.asked[0].title, "Atención");
    EXPECT_TRUE(caixas.asked[0].text.contains(miniatura)) << caixas.asked[0].text.toStdString();
    EXPECT_FALSE(estado.ProjetoModificado);
}

TEST_F(Projetos, AFailedSaveAsPutsTheProjectBackAsItWas) {
    const QString arquivo = AbrirExemplo();
    estado.ProjetoModificado = true;
    // Copied before the save, because the file name and data folder must be back to these values
    // once the save as has failed.
    const TEstrutPropPrj antes = Projeto();
    const QStringList linhas = Modelo.Documento.ListaDePropriedades;
    // A folder stands where the file would go.
    const QString alvo = Pasta("q/b.vxp");
    EscolherArquivo(alvo.chopped(1));
    EXPECT_FALSE(SalvarProjetoAtual(estado, TSalvamento::SalvarComo, TRecentes::Adicionar));
    EXPECT_EQ(Projeto().ArquivoDoProjeto, antes.ArquivoDoProjeto);
    EXPECT_EQ(Projeto().PastaDeDados, antes.PastaDeDados);
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades, linhas);
    EXPECT_TRUE(estado.ProjetoModificado);
    // The example is there from being opened; the target that failed must not join it.
    EXPECT_EQ(Recentes(), QStringList({arquivo}) + QStringList(9));
    // Nor may the failed save leave a data folder for the project that was never written.
    EXPECT_FALSE(QFileInfo::exists(casa.home + "/q/b__%data%"));
}

TEST_F(Projetos, TheSaveQuestionAnswersCancelWhenItsSaveFails) {
    const QString arquivo = AbrirExemplo();
    // With its folder gone, the project has nowhere to be written, so the save that follows a yes
    // must fail.
    ASSERT_TRUE(ApagarPastaDaCasa(paths::folderOf(arquivo)));
    estado.ProjetoModificado = true;
    Responder(Sim);
    // The user said yes, but the save failed. Answering Cancel makes the caller stop, where a yes
    // would let it go on and lose the changes.
    EXPECT_EQ(PerguntarSalvarProjeto(estado), TRespostaDaMensagem::Cancelar);
    EXPECT_EQ(caixas.asked.value(0).text,
              "El archivo actual fue modificado. ¿Usted quiere salvarlo?");
    EXPECT_TRUE(estado.ProjetoModificado);

    // Neither a new project nor the close of the window goes past it.
    Responder(Sim);
    EXPECT_FALSE(CriarNovoProjeto(estado, TPergunta::Perguntar));
    EXPECT_EQ(Projeto().ArquivoDoProjeto, arquivo);
}

// A test that failed half-way may leave a blank project, whose empty
// folder would stand for the current one: the build's own test folder.
TEST_F(Projetos, CleaningUpDeletesOnlyFoldersOfTheTestsHome) {
    const QString atual = QDir::currentPath();
    QTemporaryDir fora;
    ASSERT_TRUE(fora.isValid());
    CriarNovoProjeto(estado, TPergunta::NaoPerguntar);
    // Besides the empty folder of the blank project, these are names for the current folder, the
    // home itself written in three ways, and a folder outside it. The one with ".." leads back to
    // the home, so comparing the beginning of the text would not be enough.
    for (const QString& alheia :
         {Projeto().PastaDoProjeto, QStringLiteral(" "), QStringLiteral("."), atual, casa.home,
          casa.home + "/", casa.home + "/../" + QFileInfo(casa.home).fileName(), fora.path()}) {
        SCOPED_TRACE(alheia.toStdString());
        EXPECT_FALSE(ApagarPastaDaCasa(alheia));
    }
    EXPECT_TRUE(QFileInfo(atual).isDir());
    EXPECT_TRUE(QFileInfo(casa.home).isDir());
    EXPECT_TRUE(QFileInfo(fora.path()).isDir());

    // A folder within a folder, to show that the deletion takes the contents too.
    Pasta("p/q");
    EXPECT_TRUE(ApagarPastaDaCasa(casa.home + "/p/"));
    EXPECT_FALSE(QFileInfo::exists(casa.home + "/p"));
}

TEST_F(Projetos, TheSaveQuestionGuardsANewProject) {
    struct Caso {
        int resposta;
        bool criou;
    };
    // No drops the changes and goes on to the blank project; Cancel keeps the modified one open. A
    // yes whose save fails is covered above.
    for (const Caso caso : {Caso{Cancelar, false}, Caso{Nao, true}}) {
        SCOPED_TRACE(caso.resposta);
        const QString arquivo = AbrirExemplo();
        estado.ProjetoModificado = true;
        Responder(caso.resposta);
        EXPECT_EQ(CriarNovoProjeto(estado, TPergunta::Perguntar), caso.criou);
        EXPECT_EQ(VerificarProjetoEmBranco(), caso.criou);
        if (!caso.criou) {
            EXPECT_EQ(Projeto().ArquivoDoProjeto, arquivo);
        }
    }
}

TEST_F(Projetos, NewProjectsTemplatesAndSaveAsGoThroughTheSaveDialog) {
    struct Caso {
        const char* nome;
        const char* arquivo;  // under the home; empty for the blank project
        TSalvamento salvamento;
        bool comDialogo;
    };
    // A plain save shows the dialog for a blank project, which has no file yet, and for a
    // template, which has one but is not to be written over. A named project shows it just for
    // save as.
    const Caso casos[] = {
        {"blank project", "", TSalvamento::Salvar, true},
        {"template", "m/modelo.vxt", TSalvamento::Salvar, true},
        {"named project, save as", "p/a.vxp", TSalvamento::SalvarComo, true},
        {"named project, save", "p/a.vxp", TSalvamento::Salvar, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Leaves the project of the previous pass without a question, which would otherwise use up
        // an answer.
        CriarNovoProjeto(estado, TPergunta::NaoPerguntar);
        if (*caso.arquivo) {
            const QString arquivo = casa.home + "/" + caso.arquivo;
            Pasta(QFileInfo(caso.arquivo).path());
            EscreverProjeto(arquivo, LinhasDoProjeto());
            ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {arquivo}));
        }
        caixas.asked.clear();
        // Cancels the dialog if it comes, and the save then returns false. A plain save of a named
        // project asks nothing and returns true, which leaves the answer unused, hence the
        // clearing at the end of the pass.
        Responder(Cancelar);
        EXPECT_EQ(SalvarProjetoAtual(estado, caso.salvamento, TRecentes::Adicionar),
                  !caso.comDialogo);
        EXPECT_EQ(Titulos(), caso.comDialogo ? QStringList{"Guardar Archivo Como"} : QStringList{});
        caixas.answers.clear();
    }
}

TEST_F(Projetos, ATemplateIsNeverReplacedWithoutTheOverwriteQuestion) {
    const QString modelo = Pasta("m") + "modelo.vxt";
    EscreverProjeto(modelo, LinhasDoProjeto());
    const QByteArray original = Conteudo(modelo);
    ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {modelo}));
    caixas.asked.clear();
    // The user picks the template itself in the dialog, which is the one way left to write over
    // it.
    EscolherArquivo(modelo);
    Responder(Nao);
    // A no to the overwrite question ends the save; the dialog does not come back for another
    // name.
    EXPECT_FALSE(SalvarProjetoAtual(estado, TSalvamento::Salvar, TRecentes::Adicionar));
    ASSERT_EQ(caixas.asked.size(), 2);
    // The dialog starts in the projects folder, not the template's.
    EXPECT_EQ(caixas.asked[0].initialText, PastasDoPrograma.PastaDeProjetos + "modelo.vxt");
    EXPECT_EQ(caixas.asked[1].text, "El archivo actual ya existe. ¿Usted quiere reemplazarlo?");
    EXPECT_EQ(Conteudo(modelo), original);
}

TEST_F(Projetos, BlanksOfTheChosenNameBecomeUnderscoresAndTheFoldersKeepTheirs) {
    const QString pasta = Pasta("Mis Proyectos");
    EscolherArquivo(pasta + "mi proyecto nuevo.vxp");
    ASSERT_TRUE(SalvarProjetoAtual(estado, TSalvamento::Salvar, TRecentes::Adicionar));
    EXPECT_EQ(Projeto().ArquivoDoProjeto, pasta + "mi_proyecto_nuevo.vxp");
    EXPECT_TRUE(QFileInfo(pasta + "mi_proyecto_nuevo.vxp").isFile());
    // The data folder is named after the changed file name. Were it named after the one typed,
    // project and media would no longer match.
    EXPECT_EQ(Projeto().PastaDeDados, pasta + "mi_proyecto_nuevo__%data%/");
    EXPECT_EQ(caixas.asked.value(0).initialText,
              PastasDoPrograma.PastaDeProjetos + "nuevo_proyecto.vxp");
}

TEST_F(Projetos, PathsOverTheLimitAreRefusedNotCut) {
    const QString pasta = Pasta(QString(150, u'x'));
    // The names have 150 and 64 characters, each short enough for the file system, so it is the
    // length of the whole path that the editor refuses.
    const QString longo = pasta + QString(60, u'n') + ".vxp";
    const QString aviso = "La ruta del proyecto es demasiado larga";

    EscolherArquivo(longo);
    EXPECT_FALSE(SalvarProjetoAtual(estado, TSalvamento::Salvar, TRecentes::Adicionar));
    // The file dialog is entry 0, so the warning is entry 1. From the command line there is no
    // dialog, and further down the warning comes first.
    EXPECT_TRUE(caixas.asked.value(1).text.startsWith(aviso));
    EXPECT_FALSE(QFileInfo::exists(longo));
    EXPECT_TRUE(VerificarProjetoEmBranco());

    // The file is put on disk this time, so the refusal is for its length and not because it is
    // missing.
    EscreverProjeto(longo, LinhasDoProjeto());
    caixas.asked.clear();
    EXPECT_FALSE(AbrirProjetoDaLinhaDeComando(estado, {longo}));
    EXPECT_TRUE(caixas.asked.value(0).text.startsWith(aviso));
    EXPECT_TRUE(VerificarProjetoEmBranco());
}

TEST_F(Projetos, AProjectThatMustExistOnDiskIsSavedFirst) {
    // A blank project asks; no saves nothing.
    Responder(Nao);
    EXPECT_FALSE(GarantirProjetoSalvo(estado, false));
    EXPECT_EQ(caixas.asked.value(0).text,
              "El proyecto actual no fue ahorrado. ¿Usted quiere salvarlo ahora?");
    // After a no the file dialog must not follow.
    EXPECT_EQ(caixas.asked.size(), 1);

    const QString pasta = Pasta("s");
    Responder(Sim);
    EscolherArquivo(pasta + "s.vxp");
    EXPECT_TRUE(GarantirProjetoSalvo(estado, false));
    EXPECT_TRUE(QFileInfo(pasta + "s.vxp").isFile());

    // One on disk is saved again only when asked to.
    caixas.asked.clear();
    EXPECT_TRUE(GarantirProjetoSalvo(estado, false));
    // The backup tells whether a save took place: writing over an existing s.vxp would have left
    // one.
    EXPECT_FALSE(QFileInfo::exists(pasta + "s.bak"));
    EXPECT_TRUE(GarantirProjetoSalvo(estado, true));
    EXPECT_TRUE(QFileInfo(pasta + "s.bak").isFile());
    EXPECT_TRUE(caixas.asked.isEmpty());
}

TEST_F(Projetos, TheCurrentPageExportsAsJpegOrElseAsBmp) {
    AbrirExemplo();
    const QString pasta = Pasta("exportar");
    struct Caso {
        const char* nome;
        const char* gravado;
        const char* formato;
    };
    // The extension is compared without regard to case, and the name stays as typed. With one that
    // is not JPEG, the picture becomes a BMP and the extension changes with it, so pagina.png is
    // written as pagina.bmp.
    const Caso casos[] = {
        {"pagina.jpg", "pagina.jpg", "jpeg"},
        {"Pagina.JPEG", "Pagina.JPEG", "jpeg"},
        {"pagina.png", "pagina.bmp", "bmp"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ASSERT_TRUE(ExportarImagemDaPagina(pasta + caso.nome, 32, 24, 90));
        QImageReader leitor(pasta + caso.gravado);
        EXPECT_EQ(leitor.format(), caso.formato);
        const QImage imagem = leitor.read();
        EXPECT_EQ(imagem.size(), QSize(32, 24));
        // Red is the page colour of the example project, and it must fill the picture after the
        // page is scaled to 32 x 24.
        EXPECT_TRUE(testing_images::AreaIs(imagem, {}, Qt::red, 12));
    }
}

// --- the recent list ------------------------------------------------------------

TEST_F(Projetos, TheRecentListKeepsTheTenNewestOnceEach) {
    // Eleven projects for ten slots: proj10, the newest, ends in slot 0 and proj0 falls off the
    // end.
    for (int n = 0; n <= 10; ++n)
        AdicionarProjetoRecente(estado.ArquivoIni, QStringLiteral("/p/proj%1.vxp").arg(n));
    QStringList esperados;
    for (int n = 10; n >= 1; --n) esperados.append(QStringLiteral("/p/proj%1.vxp").arg(n));
    EXPECT_EQ(Recentes(), esperados);

    // The same path in another letter case is already there.
    AdicionarProjetoRecente(estado.ArquivoIni, "/P/PROJ4.VXP");
    // Adding a known path changes neither its place nor its spelling: proj4 does not move to the
    // front.
    EXPECT_EQ(Recentes(), esperados);
    EXPECT_TRUE(ProcurarProjetoRecente(estado.ArquivoIni, "/p/Proj7.vxp"));

    LimparProjetosRecentes(estado.ArquivoIni);
    EXPECT_EQ(Recentes(), QStringList(10));
}

TEST_F(Projetos, OpeningOneProjectUnderTwoSpellingsLeavesOneEntry) {
    const QString pasta = Pasta("P");
    EscreverProjeto(pasta + "A.vxp", LinhasDoProjeto());
    ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {casa.home + "/P/A.vxp"}));
    ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {casa.home + "/p/a.VXP"}));
    // The entry has the spelling on disk, whichever way the path was typed.
    EXPECT_EQ(Recentes(), QStringList({pasta + "A.vxp"}) + QStringList(9));
}

TEST_F(Projetos, CheckingTheRecentListDropsProjectsThatAreGone) {
    const QString pasta = Pasta("r");
    // Existe writes the file whose path it returns; Sumiu just makes up a path with no file behind
    // it.
    const auto Existe = [&](int n) {
        const QString arquivo = pasta + QStringLiteral("e%1.vxp").arg(n);
        EscreverArquivo(arquivo, "x");
        return arquivo;
    };
    const auto Sumiu = [&](int n) { return pasta + QStringLiteral("x%1.vxp").arg(n); };
    struct Caso {
        QStringList entradas;
        QStringList restantes;
    };
    // Entries whose file is gone are taken out and the later ones move up. An empty slot is not a
    // missing project and keeps its place in the order: in the last case slots 1, 3, 4 and 5
    // become 0, 1, 2 and 3, the gap included.
    const Caso casos[] = {
        {{Sumiu(0), Sumiu(1), Existe(2)}, {Existe(2)}},
        {{Existe(0), Sumiu(1), Sumiu(2)}, {Existe(0)}},
        {{Sumiu(0), Existe(1), Sumiu(2), Existe(3), "", Existe(5)},
         {Existe(1), Existe(3), "", Existe(5)}},
    };
    for (const Caso& caso : casos) {
        LimparProjetosRecentes(estado.ArquivoIni);
        platform::IniFile ini(estado.ArquivoIni);
        // The slots are written straight to the ini to fix their order and the gap;
        // AdicionarProjetoRecente would put each new entry in front.
        for (int n = 0; n < caso.entradas.size(); ++n)
            ASSERT_TRUE(ini.writeString("Projetos Recentes", QString::number(n), caso.entradas[n]));
        VerificarProjetosRecentes(estado.ArquivoIni);
        QStringList esperados = caso.restantes;
        while (esperados.size() < ProjetosRecentes) esperados.append(QString());
        EXPECT_EQ(Recentes(), esperados);
    }
}

TEST_F(Projetos, ARecentItemIsCaptionedByItsEntrysFileName) {
    // Added first, so the long name ends in slot 1 once a.vxp takes slot 0.
    AdicionarProjetoRecente(estado.ArquivoIni, "/x/" + QString(60, u'n') + ".vxp");
    AdicionarProjetoRecente(estado.ArquivoIni, "/x/projs/a.vxp");
    QAction item("sin cambiar");
    EXPECT_TRUE(DefinirLegendaProjetoRecente(item, estado.ArquivoIni, 0));
    EXPECT_EQ(item.text(), "&0  a.vxp");
    EXPECT_TRUE(DefinirLegendaProjetoRecente(item, estado.ArquivoIni, 1));
    // The 60 letters are cut to 50, and the extension goes with the rest. The & makes the slot's
    // digit the key of the menu item.
    EXPECT_EQ(item.text(), "&1  " + QString(50, u'n'));
    item.setText("sin cambiar");
    // Slot 3 is empty: the result is false and the caption is left alone, so the caller can tell
    // that there is nothing to show.
    EXPECT_FALSE(DefinirLegendaProjetoRecente(item, estado.ArquivoIni, 3));
    EXPECT_EQ(item.text(), "sin cambiar");
}

TEST_F(Projetos, OpeningARecentProjectLeavesTheListOrderAlone) {
    const QString pasta = Pasta("r");
    for (const char* nome : {"uno.vxp", "dos.vxp"}) {
        EscreverProjeto(pasta + nome, LinhasDoProjeto());
        ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {pasta + nome}));
    }
    // dos.vxp was opened last and holds slot 0, so slot 1 is uno.vxp. It must still be there
    // afterwards, and not move to the front.
    ASSERT_TRUE(AbrirProjetoRecente(estado, 1));
    EXPECT_EQ(Projeto().ArquivoDoProjeto, pasta + "uno.vxp");
    EXPECT_EQ(Recentes().mid(0, 2), QStringList({pasta + "dos.vxp", pasta + "uno.vxp"}));
}

}  // namespace

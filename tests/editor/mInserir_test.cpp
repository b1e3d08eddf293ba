/*
 * Checks what inserting an object does to the page, the data folder and the undo copy. A typical
 * test writes a small project to disk, opens it, queues the answers for the coming boxes in
 * caixas, calls an insertion function and reads the outcome back from Modelo by object name and
 * field index. Answers are used up in the order they were queued, so they have to be in place
 * before the call that asks. The boxes shown are collected in caixas.asked, which Abrir empties
 * after opening. The object's name is the return value of the insertion functions whose result is
 * checked, and an empty string means that nothing was inserted.
 */
#include "editor/mInserir.h"

#include "core/mObjcampos.h"
#include "core/mObjstore.h"
#include "editor/dialogs/mMemoedt.h"
#include "platform/ansi.h"
#include "platform/paths.h"
#include "support/fArquivoDeControle.h"
#include "tests/common/imagecompare.h"
#include "tests/common/mediafake.h"
#include "tests/editor/arquivosrecusados.h"
#include "tests/editor/editordeteste.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>

using namespace editor;

namespace {

// Button results as they are put into caixas.answers; the tests below also write 7 for No and 2
// for a cancelled question as plain numbers.
constexpr int Ok = 1;
constexpr int Sim = 6;

// Base fixture for insertions. Its helpers read the current page of the shared Modelo, so they
// show the state after the last Abrir and whatever was inserted since.
class Insercao : public EditorDeTeste {
protected:
    // Opens a saved project of 400 x 300 with the pages (extra lines after
    // each page's own) from disk.
    void Abrir(const QList<QStringList>& paginas = {{}}) {
        const QString arquivo = Pasta("Proyectos") + "insercao.vxp";
        // The fourth and fifth values of config are the page's width and height. Later
        // expectations depend on them, such as sizes scaled by 400 / 800.
        QStringList linhas = {
            "Projeto do Vextrona",
            "config=2|2|96|400|300|1|1|0|1|1|0|0|1|1|Prueba|1||000000|",
            "fontes=",
        };
        // An empty inner list still makes a page: {{}, {}, {}} writes three slide lines and no
        // objects. The slide line comes first, followed by the extra lines under the same page
        // number.
        for (int p = 0; p < paginas.size(); ++p) {
            linhas.append(ChaveDoObjeto(p, "slide=") +
                          "FFFFFF|FFFFFF|0||2|0|0|0|FFFFFF|0|FFFFFF|0|3|0|3|1|5|0||1||0||0|||");
            for (const QString& extra : paginas[p]) linhas.append(ChaveDoObjeto(p, extra));
        }
        EscreverProjeto(arquivo, linhas);
        // ASSERT_TRUE returns from the function it stands in, so this helper has to return void,
        // and a failed open ends Abrir while the calling test goes on.
        ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {arquivo}));
        // Boxes shown while opening are dropped, so that index 0 of asked is the first box of the
        // step under test.
        caixas.asked.clear();
    }
    static QString Dados() { return Modelo.Documento.PropriedadesDoProjeto.PastaDeDados; }
    // A picture file of the size whose bottom-right pixel has the colour.
    QString Figura(const QString& nome, QSize tamanho, QColor canto = Qt::white) {
        // The body is blue and the one corner pixel is set apart, because that pixel decides about
        // transparency when the picture is inserted.
        QImage figura = testing_images::filled(tamanho.width(), tamanho.height(), Qt::blue);
        figura.setPixelColor(tamanho.width() - 1, tamanho.height() - 1, canto);
        const QString arquivo = Pasta("Fotos") + nome;
        EXPECT_TRUE(figura.save(arquivo));
        return arquivo;
    }
    static TCamposDoObjeto Objeto(const QString& nome) {
        // An object that is missing reads as default fields, so the test fails at its comparison
        // instead of on an empty optional.
        return LerObjeto(Modelo.Vista.PaginaAtual, nome).value_or(TCamposDoObjeto());
    }
    static QRect Lugar(const QString& nome) {
        const TCamposDoObjeto o = Objeto(nome);
        // Fields 1 to 4 are left, top, width and height, in the order QRect takes them.
        return {o.Inteiro(1), o.Inteiro(2), o.Inteiro(3), o.Inteiro(4)};
    }
    static QStringList LinhasDe(const QString& arquivo) {
        QStringList linhas;
        // The function returns a value, which rules out ASSERT here; a file that can't be read is
        // reported by name and the lines come back as they are.
        EXPECT_TRUE(ansi::readTextFile(paths::resolve(arquivo), linhas)) << arquivo.toStdString();
        return linhas;
    }
    // Queues a typed text confirmed with Ok. Two calls in a row answer two questions in that
    // order, such as the text first and the page number second.
    void Digitar(const QString& texto) { caixas.answers.append({Ok, texto}); }
    // The page's entry lists its object names from bottom to top, with a semicolon after each
    // name: "slide;memo0001;". A page without objects reads "slide;".
    QString Entrada() const { return Modelo.Documento.ListaDePaginas[Modelo.Vista.PaginaAtual]; }
};

TEST_F(Insercao, PlainKindsComeWithTheirDefaultsOnTopAndCurrent) {
    Abrir();
    // The page is opened once, so every kind lands above the ones before it. Numbers are counted
    // per kind, which is why each name ends in 0001.
    for (const TTipoDeObjeto tipo : {TipoEdit, TipoLink, TipoLabel, TipoList, TipoProg}) {
        const QString palavra = QLatin1String(NomesDosTiposDeObjeto[tipo]);
        SCOPED_TRACE(palavra.toStdString());
        // The flag is cleared in every round; otherwise the first insertion would make the check
        // pass for the later kinds too.
        estado.ProjetoModificado = false;
        const QStringList antes = Modelo.Documento.ListaDePropriedades;
        const QString nome = InserirObjetoPadrao(estado, tipo);
        EXPECT_EQ(nome, palavra + "0001");
        EXPECT_EQ(Modelo.Vista.ObjetoSelecionado, nome);
        EXPECT_TRUE(Entrada().endsWith(nome + ';'));
        // join puts no bar after the last field, so one is added to match the form of the default
        // string.
        EXPECT_EQ(Objeto(nome).Lista().join(u'|') + u'|', PropriedadesPadraoDoTipo(tipo));
        EXPECT_TRUE(estado.ProjetoModificado);
        // The undo copy has to hold the list as it was just before this insertion, not as it was
        // when the project was opened.
        EXPECT_EQ(Modelo.Copias.CopiaDaListaDePropriedades, antes);
    }
}

TEST_F(Insercao, SeveralPicturesAreOneUndoStepAndTheLastIsCurrent) {
    Abrir();
    const QStringList antes = Modelo.Documento.ListaDePropriedades;
    const QString a = Figura("a.png", {40, 30});
    const QString b = Figura("b.png", {20, 10}, Qt::red);
    const QString c = Figura("c.png", {64, 48});
    // The picker hands back several files as one string, with a semicolon after each path, the
    // last one included.
    EscolherArquivo(a + ';' + b + ';' + c + ';');
    EXPECT_EQ(InserirObjImagem(estado, QString(), TTipoDeFigura::Imagem), "image0003");
    // value(0) gives an empty entry when no box was shown, so a missing box fails the comparison
    // instead of reading past the end of the list.
    EXPECT_EQ(caixas.asked.value(0).title, "Seleccionar Archivo");
    EXPECT_EQ(Modelo.Vista.ObjetoSelecionado, "image0003");
    // Several pictures are not spread out: they share the position 10, 10 and keep their own
    // sizes.
    EXPECT_EQ(Lugar("image0001"), QRect(10, 10, 40, 30));
    EXPECT_EQ(Lugar("image0002"), QRect(10, 10, 20, 10));
    EXPECT_EQ(Lugar("image0003"), QRect(10, 10, 64, 48));
    // Each picture is the data folder's copy.
    EXPECT_EQ(Objeto("image0001").Campo(0), Dados() + "a.png");
    EXPECT_EQ(Conteudo(Dados() + "b.png"), Conteudo(b));
    EXPECT_EQ(PastasDoPrograma.UltimaPastaUsada, paths::folderOf(a));
    // A corner other than the transparent colour switches transparency off.
    const QString transparente = Objeto("image0001").Campo(6);
    // Pictures a and c end in a white corner and b in a red one. The colour kept in field 6 is
    // therefore compared between a and c, and only has to differ from "0".
    EXPECT_NE(transparente, "0");
    EXPECT_EQ(Objeto("image0002").Campo(6), "0");
    EXPECT_EQ(Objeto("image0003").Campo(6), transparente);

    // One undo must take back the three insertions together, leaving neither properties nor names
    // behind.
    DesfazerAlteracao(estado);
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades, antes);
    EXPECT_EQ(Entrada(), "slide;");
}

TEST_F(Insercao, PicturesTakeTheirSizeOrThePagesShareOfIt) {
    // A pan picture gets half the size, with each side held between 32 and the page's side: 40 x
    // 30 halves to 20 x 15 and is raised to 32 x 32, while 2000 x 100 halves to 1000 x 50 and is
    // cut to 800 x 50. With proportional sizing the factor is 800 / 1024, so 512 x 384 becomes 400
    // x 300, and the pan picture takes half of that.
    struct Caso {
        QSize figura;
        bool proporcional;
        QSize imagem;
        QSize panoramica;
    };
    // A page of 800 x 600 on a screen of 1024 x 768.
    const Caso casos[] = {
        {{400, 300}, false, {400, 300}, {200, 150}},
        {{40, 30}, false, {40, 30}, {32, 32}},
        {{2000, 100}, false, {2000, 100}, {800, 50}},
        {{512, 384}, true, {400, 300}, {200, 150}},
    };
    // The sizes are set directly because the two functions under test need no open project, just
    // the screen, the page size and the preference.
    tela.screenSize = QSize(1024, 768);
    Modelo.Vista.LarguraDaPagina = 800;
    Modelo.Vista.AlturaDaPagina = 600;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.figura.width());
        estado.PreferenciasDoEditor.AutoDimensionarObjetos = caso.proporcional;
        EXPECT_EQ(TamanhoProporcional(estado, caso.figura), caso.imagem);
        EXPECT_EQ(TamanhoDaPanoramica(estado, caso.figura), caso.panoramica);
    }
}

TEST_F(Insercao, APanPictureIsInsertedAtHalfItsSize) {
    Abrir();
    EXPECT_EQ(InserirObjImagem(estado, Figura("p.png", {300, 200}), TTipoDeFigura::Panoramica),
              "pan0001");
    // A path passed in replaces the picker, so no box may appear.
    EXPECT_TRUE(caixas.asked.isEmpty());
    EXPECT_EQ(Lugar("pan0001"), QRect(10, 10, 150, 100));
}

TEST_F(Insercao, AnUnreadablePictureIsReportedAndInsertsNothing) {
    Abrir();
    const QString falsa = Pasta("Fotos") + "falsa.png";
    EscreverArquivo(falsa, "no picture");
    // A null QString equals an empty one, so this comparison accepts either as the sign that
    // nothing was inserted.
    EXPECT_EQ(InserirObjImagem(estado, falsa, TTipoDeFigura::Imagem), QString());
    EXPECT_EQ(caixas.asked.value(0).text, "Error al abrir el archivo especificado.");
    EXPECT_EQ(Entrada(), "slide;");
}

TEST_F(Insercao, ThePageHoldsOneVideoAndOneBrowser) {
    testing_fakes::FakeMediaFactory midias;
    const QString filme = Pasta("Videos") + "filme.avi";
    EscreverArquivo(filme, "RIFF");
    struct Caso {
        const char* tipo;
        // Wraps insertion functions of different names in one signature, so that the same steps
        // run for both kinds.
        std::function<QString(const QString&)> inserir;
    };
    const Caso casos[] = {
        {"video", [&](const QString& f) { return InserirObjFilme(estado, f); }},
        {"browser", [&](const QString& f) { return InserirObjBrowser(estado, f); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        // Reopening gives a page without objects, so the first insertion of each kind is not
        // blocked by an earlier round.
        Abrir();
        EXPECT_EQ(caso.inserir(filme), QString(caso.tipo) + "0001");
        // Through the menu the second one is refused with a message; a
        // dropped file is ignored.
        caixas.asked.clear();
        // An empty path stands for the menu. The refusal has to be the first box, which means the
        // limit is checked before a file is asked for.
        EXPECT_EQ(caso.inserir(QString()), QString());
        EXPECT_EQ(caixas.asked.value(0).text,
                  QString("Sólo es posible insertar un %1 por página.").arg(caso.tipo));
        caixas.asked.clear();
        EXPECT_EQ(caso.inserir(filme), QString());
        EXPECT_TRUE(caixas.asked.isEmpty());
    }
}

TEST_F(Insercao, AVideoIsCopiedAndSizedOneLessThanItsPictures) {
    testing_fakes::FakeMediaFactory midias;
    Abrir();
    const QString filme = Pasta("Videos") + "filme.avi";
    EscreverArquivo(filme, "RIFF");
    EXPECT_EQ(InserirObjFilme(estado, filme), "video0001");
    // The four bytes written above hold no picture size. For pictures of 320 x 240, one less on
    // each side gives 319 x 239.
    EXPECT_EQ(Lugar("video0001"), QRect(10, 10, 319, 239));
    EXPECT_EQ(Objeto("video0001").Campo(0), Dados() + "filme.avi");
}

TEST_F(Insercao, DocumentFilesAreCopiedIntoTheDataFolderAndSized) {
    struct Caso {
        const char* arquivo;
        std::function<QString(const QString&)> inserir;
        QString nome;
        // The factor is 400 / 800, so 320 x 240 becomes 160 x 120. A memo's scaled size is not
        // derived from its plain one: half of 250 x 150 would be 125 x 75, yet 200 x 150 is
        // expected.
        QSize tamanho, proporcional;  // page 400 x 300 on a screen of 800 x 600
    };
    const Caso casos[] = {
        {"nota.txt",
         [&](const QString& f) { return InserirObjMemoDeArquivo(estado, f); },
         "memo0001",
         {250, 150},
         {200, 150}},
        {"nota.rtf",
         [&](const QString& f) { return InserirObjMemoRtfDeArquivo(estado, f); },
         "rtf0001",
         {250, 150},
         {200, 150}},
        {"filme.swf",
         [&](const QString& f) { return InserirObjFlash(estado, f, TTipoDeDocumento::Flash); },
         "flash0001",
         {320, 240},
         {160, 120}},
        {"guia.pdf",
         [&](const QString& f) {
             return InserirObjFlash(estado, f, TTipoDeDocumento::Visualizador);
         },
         "viewer0001",
         {320, 240},
         {160, 120}},
    };
    for (const bool proporcional : {false, true}) {
        estado.PreferenciasDoEditor.AutoDimensionarObjetos = proporcional;
        for (const Caso& caso : casos) {
            SCOPED_TRACE(std::string(caso.arquivo) + (proporcional ? " scaled" : ""));
            Abrir();
            const QString arquivo = Pasta("Documentos") + caso.arquivo;
            // The file's content is its own name, so the copy in the data folder can be told from
            // the other documents by reading it.
            EscreverArquivo(arquivo, caso.arquivo);
            EXPECT_EQ(caso.inserir(arquivo), caso.nome);
            EXPECT_EQ(Lugar(caso.nome),
                      QRect(QPoint(10, 10), proporcional ? caso.proporcional : caso.tamanho));
            EXPECT_EQ(Objeto(caso.nome).Campo(0), Dados() + caso.arquivo);
            EXPECT_EQ(Conteudo(Dados() + caso.arquivo), caso.arquivo);
        }
    }
    // Without a file the picker asks for one; cancelling it inserts nothing.
    Abrir();
    Responder(QDialog::Rejected);
    EXPECT_EQ(InserirObjMemoDeArquivo(estado, QString()), QString());
    EXPECT_EQ(caixas.asked.value(0).title, "Seleccionar Archivo");
    EXPECT_EQ(Entrada(), "slide;");
}

TEST_F(Insercao, APageSoundGoesToTheMusicOrTheSoundChannel) {
    Abrir();
    struct Caso {
        const char* arquivo;
        int campo;
    };
    // The extension in capitals makes sure that the channel is chosen without regard to case. The
    // .MID file goes to field 18 of the page and the .wav file to field 20.
    for (const Caso caso : {Caso{"tema.MID", 18}, Caso{"clic.wav", 20}}) {
        SCOPED_TRACE(caso.arquivo);
        const QString som = Pasta("Sons") + caso.arquivo;
        EscreverArquivo(som, caso.arquivo);
        InserirSomDaPagina(estado, som);
        EXPECT_EQ(Objeto("slide").Campo(caso.campo), Dados() + caso.arquivo);
    }
    EXPECT_TRUE(estado.ProjetoModificado);
}

// Fixture for the text presets, which take their sounds from the clip art folder and may ask for a
// page to jump to.
class PredefinicoesDeTexto : public Insercao {
protected:
    // The base SetUp has to run first, since the steps after it use the editor state and the
    // test's folders. Three pages are opened so that a jump has a range of 1 to 3, and the two
    // sounds must exist because inserting a menu item copies them into the data folder.
    void SetUp() override {
        Insercao::SetUp();
        Abrir({{}, {}, {}});
        PastasDoPrograma.PastaDeClipart = Pasta("Clipart");
        for (const char* som : {"entrar03.wav", "clicar03.wav"})
            EscreverArquivo(Pasta("Clipart/wave") + som, som);
    }
};

TEST_F(PredefinicoesDeTexto, TheMenuItemPlaysItsSoundsAndJumpsToItsPage) {
    Digitar("Inicio");
    Digitar("3");
    const QString nome = InserirObjTexto(estado, 5);
    ASSERT_EQ(nome, "texto0001");
    EXPECT_EQ(caixas.asked.value(0).text, "¿Qué mensaje usted quiere insertar?");
    EXPECT_EQ(caixas.asked.value(0).initialText, "Teclee su texto aquí");
    EXPECT_EQ(caixas.asked.value(1).text, "¿Qué página usted quiere ir ( 1 - 3 ) ?");
    const TCamposDoObjeto texto = Objeto(nome);
    EXPECT_EQ(texto.Campo(0), QString(QChar(0x2022)) + " Inicio");
    const QStringList formato = {texto.Campo(3), texto.Campo(4), texto.Campo(5),  texto.Campo(7),
                                 texto.Campo(8), texto.Campo(9), texto.Campo(10), texto.Campo(14)};
    EXPECT_EQ(formato, QStringList({"Tahoma", "14", "1", "0000FF", "1", "1", "00FFFF", "1"}));
    // Fields 17 and 18 hold the names of script files and not the statements, so the files are
    // read back. The order of the lines matters: the sound is started before the page is left.
    EXPECT_EQ(LinhasDe(texto.Campo(17)),
              QStringList({"SoundPlay(datadir() & \"clicar03.wav\", 1, 2)", "JumpToPage(3)"}));
    EXPECT_EQ(LinhasDe(texto.Campo(18)),
              QStringList{"SoundPlay(datadir() & \"entrar03.wav\", 1, 2)"});
    // The generated script has to lie in the data folder, next to the copied sound that its
    // datadir() call refers to.
    EXPECT_TRUE(paths::folderOf(texto.Campo(17)) == Dados());
    EXPECT_EQ(Conteudo(Dados() + "clicar03.wav"), "clicar03.wav");
}

// What is typed for a preset ends up inside a statement, so it is checked
// before anything is inserted.
TEST_F(PredefinicoesDeTexto, TypedPagesAndAddressesAreCheckedBeforeTheyBecomeStatements) {
    struct Caso {
        int preset;
        QStringList respostas;
        QString clique;  // the click action's second line; empty: refused
    };
    const Caso casos[] = {
        {5, {"Inicio", "0"}, {}},
        {5, {"Inicio", "4"}, {}},
        {5, {"Inicio", "3); Quit("}, {}},
        {5, {"Inicio", " 2 "}, "JumpToPage(2)"},
        {6, {"Menu"}, "ReturnToPage()"},
        {7, {"http://example.org/a\"b"}, "GotoURL(\"http://example.org/a%22b\")"},
        {7, {"www.example.org/x y"}, "GotoURL(\"http://www.example.org/x%20y\")"},
        {7, {"http://"}, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.respostas.join(u'/').toStdString());
        Abrir({{}, {}, {}});
        for (const QString& resposta : caso.respostas) Digitar(resposta);
        const QString nome = InserirObjTexto(estado, caso.preset);
        if (caso.clique.isEmpty()) {
            EXPECT_EQ(nome, QString());
            EXPECT_EQ(Entrada(), "slide;");
            // The questions come before the error box, so the last box is the one to look at.
            EXPECT_EQ(caixas.asked.last().title, "Error");
            continue;
        }
        ASSERT_EQ(nome, "texto0001");
        // Index 1 skips the line in front of the statement, which for preset 5 plays the sound. A
        // shorter file gives an empty string and fails the comparison.
        EXPECT_EQ(LinhasDe(Objeto(nome).Campo(17)).value(1), caso.clique);
    }
}

TEST_F(PredefinicoesDeTexto, PresetsAskForTheirTextAndTakeTheirFormat) {
    struct Caso {
        int preset;
        QStringList respostas;
        QString texto;
        QString tamanho, estilo, sombra, destaque;
    };
    // A bar separates the fields of an object, so the one typed in "A|B" is stored as an
    // exclamation mark. Preset 10 wraps the typed name as ":[pontos]", and preset 0 asks nothing
    // and takes the standard text.
    const Caso casos[] = {
        {1, {"A|B"}, "A!B", "40", "1", "2", "0"},
        {2, {"T"}, "T", "30", "1", "2", "0"},
        {3, {"T"}, "T", "26", "1", "2", "0"},
        {4, {"T"}, "T", "14", "0", "1", "0"},
        {10, {"pontos"}, ":[pontos]", "14", "0", "1", "0"},
        {0, {}, "Teclee su texto aquí", "10", "0", "2", "0"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.preset);
        Abrir();
        for (const QString& resposta : caso.respostas) Digitar(resposta);
        const QString nome = InserirObjTexto(estado, caso.preset);
        ASSERT_EQ(nome, "texto0001");
        const TCamposDoObjeto o = Objeto(nome);
        EXPECT_EQ(QStringList({o.Campo(0), o.Campo(4), o.Campo(5), o.Campo(9), o.Campo(14)}),
                  QStringList({caso.texto, caso.tamanho, caso.estilo, caso.sombra, caso.destaque}));
    }
    // A cancelled or blank answer inserts nothing.
    for (const int resultado : {Ok, 2}) {
        Abrir();
        // The two rounds differ in what must be ignored: blanks confirmed with Ok, and a real text
        // whose box was cancelled.
        caixas.answers.append({resultado, resultado == Ok ? "  " : "x"});
        EXPECT_EQ(InserirObjTexto(estado, 1), QString());
        EXPECT_EQ(Entrada(), "slide;");
    }
}

TEST_F(PredefinicoesDeTexto, TheDatePresetsFillTheirVariableWhenThePageIsEntered) {
    // Without an enter action the page gets a new one; with one, the
    // lines go first.
    const QString acao = Pasta("Proyectos/insercao__%data%") + "entrada.vxs";
    // Beep() stands for what the page already did on entry. It must survive and come after the
    // inserted lines.
    ASSERT_TRUE(ansi::writeTextFile(acao, {"Beep()"}));
    struct Caso {
        int preset;
        QString acaoExistente;
        QStringList esperado;
    };
    const Caso casos[] = {
        {8, {}, {"var_Data1 = Date(1)", "ObjRedraw(\"texto0001\")"}},
        {9, acao, {"var_Data2 = Date(2)", "ObjRedraw(\"texto0001\")", "Beep()"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.preset);
        Abrir();
        if (!caso.acaoExistente.isEmpty()) {
            TCamposDoObjeto pagina = Objeto("slide");
            // Field 24 of the page names its enter action's file. It has to be stored before the
            // insertion, which then finds an action to extend.
            pagina.Definir(24, caso.acaoExistente);
            ASSERT_TRUE(GravarObjeto(0, "slide", pagina));
        }
        EXPECT_EQ(InserirObjTexto(estado, caso.preset), "texto0001");
        // Presets 8 and 9 use the variables var_Data1 and var_Data2, hence the preset number less
        // 7.
        EXPECT_EQ(Objeto("texto0001").Campo(0), QString(":[var_Data%1]").arg(caso.preset - 7));
        const QString entrada = Objeto("slide").Campo(24);
        if (!caso.acaoExistente.isEmpty()) {
            // An existing action is extended in its own file; the page must not be pointed to a
            // new one.
            EXPECT_EQ(entrada, caso.acaoExistente);
        }
        EXPECT_EQ(LinhasDe(entrada), caso.esperado);
    }
}

TEST_F(Insercao, PastedPlainTextKeepsItsFirst800CharactersWhole) {
    Abrir();
    struct Caso {
        QString texto;
        QString esperado;
    };
    const QString rosto = QString::fromUtf8("\xF0\x9F\x98\x80");  // two code units
    // The limit counts UTF-16 code units but must not split a pair: 799 letters and the face make
    // 801 units, so the face is dropped whole, while 798 letters and the face make exactly 800 and
    // stay. In the last case the bar is replaced and the trailing blanks are removed.
    const Caso casos[] = {
        {QString(1000, u'a'), QString(800, u'a')},
        {QString(799, u'b') + rosto + "cc", QString(799, u'b')},
        {QString(798, u'c') + rosto + "dd", QString(798, u'c') + rosto},
        {"um|dois   ", "um!dois"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto.size());
        QGuiApplication::clipboard()->setText(caso.texto);
        Responder(Sim);
        const QString nome = ColarDaAreaDeTransferencia(estado);
        EXPECT_EQ(caixas.asked.last().title, "Pegar Texto");
        // The page is not reopened between cases, so the object is looked up by the name returned
        // rather than by a fixed one.
        EXPECT_EQ(Objeto(nome).Campo(0), caso.esperado);
    }
    // The clipboard is shared by the whole application, so it is emptied to keep this text out of
    // later tests.
    QGuiApplication::clipboard()->clear();
}

TEST_F(Insercao, APastedPictureBecomesAJpegOfTheDataFolder) {
    Abrir();
    QImage figura = testing_images::filled(60, 40, Qt::green);
    QGuiApplication::clipboard()->setImage(figura);
    const QString nome = ColarDaAreaDeTransferencia(estado);
    QGuiApplication::clipboard()->clear();
    ASSERT_EQ(nome, "image0001");
    EXPECT_EQ(Lugar(nome), QRect(10, 10, 60, 40));
    const QString arquivo = Objeto(nome).Campo(0);
    // A pasted picture has no file name of its own, so the copy is named after the project, with a
    // running number of five digits.
    EXPECT_EQ(arquivo, Dados() + "insercao_img00001.jpg");
    const QImage lida(arquivo);
    EXPECT_EQ(lida.size(), QSize(60, 40));
    // JPEG changes colours slightly, so the green is compared with a tolerance of 8.
    EXPECT_TRUE(testing_images::AreaIs(lida, {}, Qt::green, 8));
    EXPECT_EQ(Objeto(nome).Campo(6), "0");
}

// An existing file becomes a memo only when a memo can read it: a FIFO held
// the editor at its open, a device never ends, and a file past what a page
// control takes would be refused by the memo when shown.
TEST_F(Insercao, AMemosExistingFileThatIsNoTextFileOrIsTooLargeIsRefusedAndSaysSo) {
    const testing_fakes::SpecialFiles arquivos(ArquivoDeControleMaximoBytes);
    const auto casos = ArquivosQueOMemoRecusa(arquivos);
    const std::pair<const char*, std::function<QString()>> memos[] = {
        {"memo", [&] { return InserirObjMemo(estado); }},
        {"rich-text memo", [&] { return InserirObjMemoRtf(estado); }},
    };
    for (const auto& [memo, inserir] : memos)
        for (const auto& [arquivo, mensagem] : casos) {
            SCOPED_TRACE(std::string(memo) + " of " + arquivo.toStdString());
            Abrir();
            // No to a new document leads to the picker, which then accepts the unsuitable file.
            caixas.answers = {{int(TRespostaDaMensagem::Nao), {}}, {QDialog::Accepted, arquivo}};
            EXPECT_EQ(inserir(), QString());
            // The source question, the picker and the refusal make three boxes. The count is
            // asserted because index 2 is read next.
            ASSERT_EQ(caixas.asked.size(), 3);
            EXPECT_EQ(caixas.asked[2].text, mensagem);
            EXPECT_EQ(Entrada(), "slide;");
        }
    // Shows that the size case lies exactly one byte past the limit, so the refusal tests the
    // boundary itself.
    EXPECT_EQ(QFileInfo(arquivos.sparse()).size(), ArquivoDeControleMaximoBytes + 1);
}

TEST_F(Insercao, ANewMemoAsksItsSourceAndStaysOnlyWithASavedFile) {
    using Conduzir = testing_fakes::DrivingModalHost<TfrmMemoEdt>;
    // F2 saves and Escape leaves the editor. Without the Escape the modal form would stay open and
    // the insertion call would not return.
    const auto digitarESalvar = [](TfrmMemoEdt& form) {
        QTest::keyClicks(form.Memo1, "hola");
        QTest::keyClick(form.Memo1, Qt::Key_F2);
        QTest::keyClick(form.Memo1, Qt::Key_Escape);
    };

    // Cancel inserts nothing; No asks for an existing file.
    Abrir();
    Responder(QDialog::Rejected);
    EXPECT_EQ(InserirObjMemo(estado), QString());
    ASSERT_EQ(caixas.asked.size(), 1);
    EXPECT_EQ(caixas.asked[0].title, "Nuevo Memo");
    EXPECT_EQ(caixas.asked[0].text,
              "Crear lo nuevo memo de ...\n\n» un documento nuevo (botón Sí)\n» un documento "
              "existente (botón No)");
    caixas.asked.clear();
    caixas.answers = {{7, {}}, {QDialog::Rejected, {}}};
    EXPECT_EQ(InserirObjMemo(estado), QString());
    EXPECT_EQ(caixas.asked.value(1).title, "Seleccionar Archivo");
    EXPECT_EQ(Entrada(), "slide;");

    // Yes: the editor saves the new memo under the first free owned name.
    estado.PreferenciasDoEditor.SalvarScriptAutomaticamente = true;
    const QString primeiro = Dados() + PrefixoDoArquivoProprio(TArquivoProprio::Memo) + "00001.txt";
    {
        // The host has to exist before the insertion call, because the form runs inside that call.
        // The block ends its life before the next host is set up.
        Conduzir host(
            [&](TfrmMemoEdt& form) {
                EXPECT_EQ(form.windowTitle(), "Editor de Texto [Nuevo Memo]");
                QTest::keyClicks(form.Memo1, "hola");
                QTest::keyClick(form.Memo1, Qt::Key_F2);
                // The title changes from the new-memo text to the file's path at the save, which
                // shows that the name was chosen without a picker.
                EXPECT_EQ(form.windowTitle(), primeiro);
                QTest::keyClick(form.Memo1, Qt::Key_Escape);
            },
            &caixas);
        Responder(Sim);
        EXPECT_EQ(InserirObjMemo(estado), "memo0001");
    }
    EXPECT_EQ(Objeto("memo0001").Campo(0), primeiro);
    EXPECT_EQ(Lugar("memo0001"), QRect(10, 10, 250, 150));
    EXPECT_EQ(LinhasDe(primeiro), QStringList{"hola"});

    // Left without saving, the memo is removed and the page is current.
    {
        Conduzir host([](TfrmMemoEdt& form) { QTest::keyClick(form.Memo1, Qt::Key_Escape); },
                      &caixas);
        // This function skips the source question. Returning "slide" tells the caller that the
        // page is current and no memo was kept.
        EXPECT_EQ(InserirObjMemoNovo(estado), "slide");
    }
    EXPECT_EQ(Modelo.Vista.ObjetoSelecionado, "slide");
    EXPECT_EQ(Entrada(), "slide;memo0001;");

    // A first save that fails leaves no memo naming a missing file.
    estado.PreferenciasDoEditor.SalvarScriptAutomaticamente = false;
    caixas.asked.clear();
    // Answers in the order of the titles checked below: the path picked for saving, Yes to the
    // warning, Ok to the error, and No to the last question, so that the editor closes with its
    // text unsaved.
    caixas.answers = {
        {QDialog::Accepted, casa.home + "/falta/nota.txt"}, {Sim, {}}, {Ok, {}}, {7, {}}};
    {
        Conduzir host(digitarESalvar, &caixas);
        EXPECT_EQ(InserirObjMemoNovo(estado), "slide");
    }
    EXPECT_EQ(Titulos(), QStringList({"Guardar Archivo Como", "Advirtiendo", "Error", "Atención"}));
    // The memo saved earlier must still be there; just the failed one is removed.
    EXPECT_EQ(Entrada(), "slide;memo0001;");
    EXPECT_FALSE(QFileInfo::exists(casa.home + "/falta/nota.txt"));
}

}  // namespace

#include "editor/wizards/mAlbumpag.h"

#include "core/kinds/mObjbutton.h"
#include "core/kinds/mObjimage.h"
#include "core/kinds/mObjslide.h"
#include "core/kinds/mObjtexto.h"
#include "core/mObjio.h"
#include "core/presentation/mComposicao.h"
#include "tests/common/imagecompare.h"
#include "tests/editor/wizards/albumdeteste.h"

#include <QFileInfo>

using namespace editor;
using testing_images::PixelIs;

namespace {

TEST(AlbumPagina, ThePhotoBoxFollowsThePageAndThePictureShape) {
    struct Caso {
        QSize foto, pagina, caixa;
    };
    const Caso casos[] = {
        {{400, 300}, {800, 600}, {640, 480}},
        {{300, 400}, {800, 600}, {360, 480}},
        {{500, 500}, {800, 600}, {640, 480}},
        {{10, 20}, {1024, 768}, {461, 614}},  // 460.8 and 614.4 round to the nearest
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CalcularTamanhoDaFoto(c.foto, c.pagina), c.caixa) << c.foto.width();
}

TEST(AlbumPagina, TitleSizesFollowThePageWidthWithinTheirBounds) {
    struct Caso {
        int largura, base, tamanho;
    };
    const Caso casos[] = {
        {800, TamanhoDoTituloDoAlbum, 26},   {800, TamanhoDoTituloDaFoto, 14},
        {100, TamanhoDoTituloDoAlbum, 4},    {100, TamanhoDoTituloDaFoto, 4},
        {1000, TamanhoDoTituloDaFoto, 18},  // 17.5 goes to the even neighbour
        {9000, TamanhoDoTituloDoAlbum, 250},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TamanhoDoTitulo(c.largura, c.base), c.tamanho) << c.largura << " " << c.base;
}

TEST(AlbumPagina, TheWallpaperIsTiledStretchedOrCentredBySize) {
    const QSize pagina(800, 600);
    EXPECT_EQ(EstiloDoPapelDoAlbum({200, 200}, pagina), 2);
    EXPECT_EQ(EstiloDoPapelDoAlbum({700, 500}, pagina), 1);
    EXPECT_EQ(EstiloDoPapelDoAlbum({500, 400}, pagina), 0);
    EXPECT_EQ(EstiloDoPapelDoAlbum({-1, -1}, pagina), 2);
}

class Album : public AlbumDeTeste {
protected:
    TConfigDoAlbum Config(bool antes) const {
        TConfigDoAlbum config;
        config.Imagens = fotos;
        config.Titulos = {"Uno", "Dos", "Tres"};
        config.Musica = Pasta("clipart/midi") + "fondo.mid";
        config.InserirAntes = antes;
        return config;
    }
    static TCamposDoObjeto Objeto(int pagina, const QString& nome) {
        return LerObjeto(pagina, nome).value_or(TCamposDoObjeto());
    }
    static QString Figura(int pagina) {
        return QFileInfo(Objeto(pagina, "image0001").Campo(CampoImage::Arquivo)).fileName();
    }
    void SetUp() override {
        AlbumDeTeste::SetUp();
        EscreverArquivo(Pasta("clipart/midi") + "fondo.mid", "MThd");
    }
};

TEST_F(Album, PagesComeInListOrderBeforeTheCurrentPageOrAfterTheLast) {
    for (const bool antes : {true, false}) {
        ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {arquivo}));
        EXPECT_EQ(CriarAlbum(estado, Config(antes)), 3);
        ASSERT_EQ(Modelo.Documento.ListaDePaginas.size(), 4);
        const int primeira = antes ? 0 : 1;
        EXPECT_EQ(Figura(primeira), "mi foto.png");
        EXPECT_EQ(Figura(primeira + 1), "retrato.png");
        EXPECT_EQ(Figura(primeira + 2), "azul.png");
        EXPECT_FALSE(VerificarObjetoNaPagina(antes ? 3 : 0, "image0001"));
    }
}

TEST_F(Album, EachPageGetsItsBackgroundTimingBoxAndTitles) {
    TConfigDoAlbum config = Config(false);
    config.Avanco = 0;
    config.Efeito = 2;
    EXPECT_EQ(CriarAlbum(estado, config), 3);
    namespace S = CampoSlide;
    for (int pagina = 1; pagina <= 3; ++pagina) {
        const TCamposDoObjeto slide = Objeto(pagina, "slide");
        EXPECT_EQ(slide.Campo(S::CorInicial), "000080");
        EXPECT_EQ(slide.Campo(S::CorFinal), "0000FF");
        EXPECT_EQ(slide.Campo(S::EstiloDoGradiente), "6");
        EXPECT_EQ(slide.Campo(S::Transicao), "2");
        EXPECT_EQ(slide.Campo(S::Velocidade), "3");
        EXPECT_EQ(slide.Campo(S::Duracao), "0");  // manual advance
        EXPECT_EQ(slide.Campo(S::Navegacao), "3");
        EXPECT_EQ(!slide.Campo(S::PrimeiroCanal).isEmpty(), pagina == 1) << pagina;
        EXPECT_EQ(Objeto(pagina, "image0001").Campo(CampoImage::Efeito), "6");
    }
    EXPECT_TRUE(Objeto(1, "slide").Campo(S::PrimeiroCanal).startsWith(Projeto().PastaDeDados));
    EXPECT_EQ(Objeto(1, "slide").Campo(S::PrimeiroCanal + 1), "1");

    struct Caixa {
        int pagina, x, y, w, h;
    };
    for (const Caixa& c : {Caixa{1, 80, 60, 640, 480}, Caixa{2, 220, 60, 360, 480}}) {
        const TCamposDoObjeto imagem = Objeto(c.pagina, "image0001");
        EXPECT_EQ(imagem.Inteiro(CampoImage::Esquerda), c.x);
        EXPECT_EQ(imagem.Inteiro(CampoImage::Topo), c.y);
        EXPECT_EQ(imagem.Inteiro(CampoImage::Largura), c.w);
        EXPECT_EQ(imagem.Inteiro(CampoImage::Altura), c.h);
        EXPECT_EQ(imagem.Campo(CampoImage::Transparente), "0");
    }
    namespace T = CampoTexto;
    const TCamposDoObjeto album = Objeto(1, "texto0001");
    EXPECT_EQ(album.Campo(T::Texto), QString::fromUtf8("Mi álbum"));
    EXPECT_EQ(album.Inteiro(T::Esquerda), 10);
    EXPECT_EQ(album.Inteiro(T::Topo), 5);
    EXPECT_EQ(album.Inteiro(T::Tamanho), 26);
    EXPECT_EQ(album.Campo(T::Estilo), "1");
    const TCamposDoObjeto foto = Objeto(1, "texto0002");
    EXPECT_EQ(foto.Campo(T::Texto), "Uno");
    EXPECT_EQ(foto.Inteiro(T::Esquerda), 80);
    EXPECT_EQ(foto.Inteiro(T::Topo), 60 + 480 + 5);
    EXPECT_EQ(foto.Inteiro(T::Tamanho), 14);
    EXPECT_EQ(foto.Campo(T::TamanhoDaSombra), "1");
}

TEST_F(Album, AMissingPictureIsSkipped) {
    TConfigDoAlbum config = Config(false);
    config.Imagens.insert(1, Pasta("fotos") + "no_existe.png");
    config.Titulos.insert(1, "X");
    EXPECT_EQ(CriarAlbum(estado, config), 3);
    EXPECT_EQ(Figura(2), "retrato.png");
}

TEST_F(Album, ButtonsStackUpTheRightEdgeWithTheirScripts) {
    TConfigDoAlbum config = Config(false);
    EXPECT_EQ(CriarAlbum(estado, config), 3);
    namespace B = CampoButton;
    for (int i = 1; i <= 7; ++i) {
        const QString nome = QStringLiteral("button%1").arg(i, 4, 10, QChar(u'0'));
        const TCamposDoObjeto botao = Objeto(1, nome);
        EXPECT_EQ(botao.Inteiro(B::Esquerda), 800 - 30 - 10) << i;
        EXPECT_EQ(botao.Inteiro(B::Topo), 561 - 39 * (i - 1)) << i;
        EXPECT_EQ(botao.Campo(B::Transparente), "0");  // "bt" pictures
        EXPECT_EQ(botao.Campo(B::Texto), "");
        EXPECT_FALSE(botao.Campo(21).isEmpty());  // the enter sound
    }
    QStringList linhas;
    ASSERT_TRUE(ansi::readTextFile(Objeto(1, "button0001").Campo(20), linhas));
    EXPECT_EQ(linhas, QStringList({"SoundPlay(datadir() & \"clicar03.wav\", 1, 2)", "Exit()"}));
    ASSERT_TRUE(ansi::readTextFile(Objeto(1, "button0007").Campo(20), linhas));
    EXPECT_EQ(linhas.value(2),
              QString::fromUtf8("p = InputBox(\"Ir a Página\", \"¿Qué página usted "
                                "quiere ir ( 1 - \" & tp & \" ) ?\", \"\")"));
    EXPECT_EQ(linhas.value(4), "     GotoPage(p)");
    ASSERT_TRUE(ansi::readTextFile(Objeto(1, "button0002").Campo(20), linhas));
    EXPECT_EQ(linhas.size(), 1 + 7 + 2 + 7 + 1);
}

// With the clip-art the build draws beside the programs, every style
// makes its seven buttons along every edge, inside the page, and their
// sounds are real ones.
TEST_F(Album, TheShippedClipArtGivesSevenButtonsInEveryStyleAndPosition) {
    PastasDoPrograma.PastaDeClipart = QStringLiteral(VEX_PASTA_DO_CLIPART);
    namespace B = CampoButton;
    for (int estilo = 1; estilo <= 5; ++estilo)
        for (int posicao = 0; posicao <= 3; ++posicao) {
            ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {arquivo}));
            TConfigDoAlbum config = Config(false);
            config.Imagens = {fotos[0]};
            config.EstiloDosBotoes = estilo;
            config.PosicaoDosBotoes = posicao;
            EXPECT_EQ(CriarAlbum(estado, config), 1);
            const QString prefixo = PrefixoDoEstiloDeBotao(estilo);
            for (int i = 1; i <= 7; ++i) {
                const QString nome = QStringLiteral("button%1").arg(i, 4, 10, QChar(u'0'));
                ASSERT_TRUE(VerificarObjetoNaPagina(1, nome))
                    << estilo << " " << posicao << " " << i;
                const TCamposDoObjeto botao = Objeto(1, nome);
                const QRect area(botao.Inteiro(B::Esquerda), botao.Inteiro(B::Topo),
                                 botao.Inteiro(B::Largura), botao.Inteiro(B::Altura));
                EXPECT_TRUE(QRect(0, 0, 800, 600).contains(area)) << estilo << " " << posicao;
                EXPECT_TRUE(QFileInfo(botao.Campo(B::Arquivo)).fileName().startsWith(prefixo));
                EXPECT_EQ(botao.Campo(B::Transparente), prefixo.startsWith(u"bz") ? "1" : "0");
            }
        }
    for (const char* som : {"clicar03.wav", "entrar03.wav"})
        EXPECT_TRUE(Conteudo(Projeto().PastaDeDados + som).startsWith("RIFF")) << som;
}

TEST_F(Album, ARowAlongTheTopEndsWhereThePageDoes) {
    ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {arquivo}));
    Projeto().Largura = 100;  // room for two buttons of 30 from the right edge
    TConfigDoAlbum config = Config(false);
    config.Imagens = {fotos[0]};
    config.PosicaoDosBotoes = 0;
    EXPECT_EQ(CriarAlbum(estado, config), 1);
    EXPECT_EQ(Objeto(1, "button0001").Inteiro(CampoButton::Esquerda), 60);
    EXPECT_EQ(Objeto(1, "button0002").Inteiro(CampoButton::Esquerda), 20);
    EXPECT_EQ(Objeto(1, "button0001").Inteiro(CampoButton::Topo), 10);
    EXPECT_FALSE(VerificarObjetoNaPagina(1, "button0003"));
}

TEST_F(Album, ASecondAlbumKeepsEditedButtonScriptsUnlessTheAuthorAgrees) {
    TConfigDoAlbum config = Config(false);
    EXPECT_EQ(CriarAlbum(estado, config), 3);
    const QString script = Objeto(1, "button0001").Campo(20);
    ASSERT_TRUE(ansi::writeTextFile(script, {"Exit()", "' mine"}));

    for (const bool substituir : {false, true}) {
        caixas.asked.clear();
        Responder(substituir ? int(TRespostaDaMensagem::Sim) : int(TRespostaDaMensagem::Nao));
        EXPECT_EQ(CriarAlbum(estado, config), 3);
        // One question for the whole album, not one per page.
        EXPECT_EQ(Titulos(), QStringList({QString::fromUtf8("Atención")}));
        QStringList linhas;
        ASSERT_TRUE(ansi::readTextFile(script, linhas));
        EXPECT_EQ(linhas.value(1) == "' mine", !substituir);
    }
    // Unchanged scripts are rewritten without a question.
    caixas.asked.clear();
    EXPECT_EQ(CriarAlbum(estado, config), 3);
    EXPECT_TRUE(caixas.asked.isEmpty());
}

TEST_F(Album, TheSavedAlbumPlaysWithItsPhotoAndButtons) {
    TConfigDoAlbum config = Config(false);
    config.TituloDoAlbum = false;
    config.TituloDaFoto = false;
    EXPECT_EQ(CriarAlbum(estado, config), 3);
    ASSERT_TRUE(SalvarProjetoAtual(estado, TSalvamento::Salvar, TRecentes::Manter));

    Modelo.Documento = TDocumento();
    ASSERT_TRUE(CarregarProjeto(arquivo));
    TEstrutPropPrj& projeto = Projeto();
    projeto.ArquivoDoProjeto = arquivo;
    projeto.PastaDoProjeto = QFileInfo(arquivo).absolutePath() + u'/';
    projeto.PastaBase = projeto.PastaDoProjeto;
    ASSERT_TRUE(CriarPastaDeDados(projeto.PastaDoProjeto));
    ASSERT_EQ(Modelo.Documento.ListaDePaginas.size(), 4);
    QImage tela(800, 600, QImage::Format_RGB32);
    ComporPagina(tela, 1, TModoDeComposicao::Apresentacao);
    EXPECT_TRUE(PixelIs(tela, 400, 300, Qt::red));
    EXPECT_TRUE(PixelIs(tela, 80, 60, Qt::red));
    EXPECT_NE(tela.pixelColor(79, 59), QColor(Qt::red));
    EXPECT_TRUE(PixelIs(tela, 775, 575, Qt::yellow));  // the exit button
    ComporPagina(tela, 2, TModoDeComposicao::Apresentacao);
    EXPECT_TRUE(PixelIs(tela, 400, 300, Qt::green));
    EXPECT_NE(tela.pixelColor(219, 300), QColor(Qt::green));
}

}  // namespace

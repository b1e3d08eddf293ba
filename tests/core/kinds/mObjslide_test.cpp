#include "core/kinds/mObjslide.h"

#include "core/kinds/mObjtexto.h"
#include "core/mObjstore.h"
#include "support/fFontlib.h"
#include "support/fGraphdraw.h"
#include "support/fGraphlib.h"
#include "support/fStrlib.h"
#include "tests/common/fakes.h"
#include "tests/common/imagecompare.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using testing_images::AreaIs;
using testing_images::filled;
using testing_images::imageFrom;
using testing_images::ImagesMatch;
using testing_images::PixelIs;
using testing_images::platformColour;

namespace {

constexpr int Largura = 60, Altura = 40;

// A page of 60 x 40 whose page object's fields the tests set, and a folder
// for its pictures.
class FundoDaPagina : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CriarObjetosGlobais());
        ASSERT_TRUE(pasta.isValid());
        Modelo.Vista.LarguraDaPagina = Largura;
        Modelo.Vista.AlturaDaPagina = Altura;
        DimensionarImagemDaPagina(Largura, Altura);
        Modelo.Vista.ImagemDaPagina.fill(Qt::magenta);  // the background replaces everything
        Modelo.Vista.CamposDoObjetoAtual =
            QString("0000FF|0000FF|0||2|0|0|0|FFFFFF|0|FFFFFF|0|3|0|3|1|5|0||1||0||0||").split('|');
    }
    void TearDown() override { LiberarObjetosGlobais(); }

    // Saves a picture in the folder and names it in the wallpaper field.
    void Papel(const QImage& figura, int estilo, const QString& nome = "papel.png") {
        ASSERT_TRUE(figura.save(pasta.filePath(nome)));
        DefinirCampoDoObjeto(CampoSlide::PapelDeParede, pasta.filePath(nome));
        DefinirCampoDoObjeto(CampoSlide::EstiloDoPapel, QString::number(estilo));
    }
    void Campo(int indice, const QString& valor) { DefinirCampoDoObjeto(indice, valor); }

    QTemporaryDir pasta;
};

constexpr int Estirado = 1, CimaIzquierda = 3;
const QColor Azul(0, 0, 255);

TEST_F(FundoDaPagina, TheGradientOfTheFieldsCoversThePage) {
    struct Caso {
        const char *inicial, *final;
        int estilo;
    } casos[] = {{"FF0000", "0000FF", 0}, {"00FF00", "FFFF00", 1}, {"102030", "F0E0D0", 5}};
    for (const Caso& c : casos) {
        Campo(CampoSlide::CorInicial, c.inicial);
        Campo(CampoSlide::CorFinal, c.final);
        Campo(CampoSlide::EstiloDoGradiente, QString::number(c.estilo));
        Modelo.Vista.ImagemDaPagina.fill(Qt::magenta);
        DesenharFundoDaPagina(Modelo.Vista.ImagemDaPagina, CamposDoObjetoAtual(), false);
        QImage esperada = filled(Largura, Altura, Qt::white);
        DesenharDegrade(esperada, c.estilo, Largura, Altura, ConverterTextoEmCor(c.inicial),
                        ConverterTextoEmCor(c.final), 128);
        EXPECT_TRUE(ImagesMatch(Modelo.Vista.ImagemDaPagina, esperada))
            << c.inicial << " " << c.estilo;
    }
}

// The picture on show shares its pixels with the page until the page is
// drawn again; drawing gives the page pixels of its own.
TEST_F(FundoDaPagina, APictureStillOnShowKeepsItsPixels) {
    const QImage emExibicao = Modelo.Vista.ImagemDaPagina;
    DesenharFundoDaPagina(Modelo.Vista.ImagemDaPagina, CamposDoObjetoAtual(), false);
    EXPECT_TRUE(AreaIs(emExibicao, {}, Qt::magenta));
    EXPECT_TRUE(AreaIs(Modelo.Vista.ImagemDaPagina, {}, Azul));
    EXPECT_EQ(Modelo.Vista.ImagemDaPagina.size(), QSize(Largura, Altura));
}

// A picture larger than the page gets the page in its top-left corner only.
TEST_F(FundoDaPagina, ALargerPictureIsDrawnInItsCornerOnly) {
    QImage maior = filled(Largura + 6, Altura + 4, Qt::magenta);
    DesenharFundoDaPagina(maior, CamposDoObjetoAtual(), false);
    EXPECT_TRUE(AreaIs(maior, QRect(0, 0, Largura, Altura), Azul));
    EXPECT_TRUE(AreaIs(maior, QRect(Largura, 0, 6, Altura + 4), Qt::magenta));
    EXPECT_TRUE(AreaIs(maior, QRect(0, Altura, Largura, 4), Qt::magenta));
}

TEST_F(FundoDaPagina, AMissingWallpaperLeavesTheGradientAlone) {
    for (const QString& nome :
         {pasta.filePath("nada.png"), QString(" "), QString("@projectdir@")}) {
        Campo(CampoSlide::PapelDeParede, nome);
        DesenharFundoDaPagina(Modelo.Vista.ImagemDaPagina, CamposDoObjetoAtual(), false);
        EXPECT_TRUE(AreaIs(Modelo.Vista.ImagemDaPagina, {}, Azul)) << nome.toStdString();
    }
    // A file that is no picture.
    QFile lixo(pasta.filePath("lixo.png"));
    ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
    lixo.write("not a picture");
    lixo.close();
    Campo(CampoSlide::PapelDeParede, lixo.fileName());
    DesenharFundoDaPagina(Modelo.Vista.ImagemDaPagina, CamposDoObjetoAtual(), false);
    EXPECT_TRUE(AreaIs(Modelo.Vista.ImagemDaPagina, {}, Azul));
}

TEST_F(FundoDaPagina, TheWallpaperIsPlacedOnTheGradientByItsStyle) {
    Papel(filled(5, 4, Qt::red), CimaIzquierda);
    DesenharFundoDaPagina(Modelo.Vista.ImagemDaPagina, CamposDoObjetoAtual(), false);
    EXPECT_TRUE(AreaIs(Modelo.Vista.ImagemDaPagina, QRect(10, 10, 5, 4), Qt::red));
    EXPECT_TRUE(AreaIs(Modelo.Vista.ImagemDaPagina, QRect(0, 0, Largura, 10), Azul));
    EXPECT_TRUE(AreaIs(Modelo.Vista.ImagemDaPagina, QRect(15, 10, 45, 30), Azul));

    Campo(CampoSlide::EstiloDoPapel, QString::number(Estirado));
    DesenharFundoDaPagina(Modelo.Vista.ImagemDaPagina, CamposDoObjetoAtual(), false);
    EXPECT_TRUE(AreaIs(Modelo.Vista.ImagemDaPagina, {}, Qt::red));
}

TEST_F(FundoDaPagina, TheWallpaperPathIsResolvedAfterItsMacros) {
    ASSERT_TRUE(QDir(pasta.path()).mkdir("Fundos"));
    ASSERT_TRUE(filled(5, 4, Qt::red).save(pasta.filePath("Fundos/Papel.PNG")));
    Modelo.Documento.PropriedadesDoProjeto.PastaDoProjeto = pasta.path() + "/projeto.vxp";
    Campo(CampoSlide::PapelDeParede, "@projectdir@\\fundos\\papel.png");
    Campo(CampoSlide::EstiloDoPapel, QString::number(Estirado));
    DesenharFundoDaPagina(Modelo.Vista.ImagemDaPagina, CamposDoObjetoAtual(), false);
    EXPECT_TRUE(AreaIs(Modelo.Vista.ImagemDaPagina, {}, Qt::red));
}

TEST_F(FundoDaPagina, FlipEffectsTurnTheWallpaper) {
    const QRgb cores[2][2] = {{qRgb(255, 0, 0), qRgb(0, 255, 0)},
                              {qRgb(0, 0, 255), qRgb(255, 255, 0)}};
    const QImage figura = imageFrom(2, 2, [&](int x, int y) { return cores[y][x]; });
    struct Caso {
        const char* efeito;
        bool vertical, horizontal;
    } casos[] = {{"0", false, false}, {"1", false, true}, {"2", true, false}, {"3", true, true}};
    Papel(figura, CimaIzquierda);
    for (const Caso& c : casos) {
        Campo(CampoSlide::Efeito, c.efeito);
        DesenharFundoDaPagina(Modelo.Vista.ImagemDaPagina, CamposDoObjetoAtual(), false);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) {
                const QRgb esperada = cores[c.vertical ? 1 - y : y][c.horizontal ? 1 - x : x];
                EXPECT_TRUE(PixelIs(Modelo.Vista.ImagemDaPagina, 10 + x, 10 + y, QColor(esperada)))
                    << "efeito " << c.efeito;
            }
    }
}

TEST_F(FundoDaPagina, EffectsThenInversionThenWatermarkInItsOwnColour) {
    const QImage figura = imageFrom(6, 6, [](int x, int y) { return qRgb(40 * x, 30 * y, 200); });
    Papel(figura, CimaIzquierda);
    Campo(CampoSlide::Efeito, "6");
    Campo(CampoSlide::Inverter, "1");
    Campo(CampoSlide::MarcaDAgua, "1");
    Campo(CampoSlide::CorDaMarcaDAgua, "00FF00");
    DesenharFundoDaPagina(Modelo.Vista.ImagemDaPagina, CamposDoObjetoAtual(), false);

    QImage esperada = figura.convertToFormat(QImage::Format_RGB32);
    AplicarRelevo(esperada);
    InverterCores(esperada);
    AplicarTramaDeCor(esperada, 1, platformColour(0, 255, 0));
    EXPECT_TRUE(ImagesMatch(Modelo.Vista.ImagemDaPagina.copy(10, 10, 6, 6), esperada));
    // The dots are painted after the inversion, so they keep their colour.
    EXPECT_TRUE(PixelIs(Modelo.Vista.ImagemDaPagina, 10, 10, QColor(0, 255, 0)));
    EXPECT_TRUE(PixelIs(Modelo.Vista.ImagemDaPagina, 12, 14, QColor(0, 255, 0)));
}

TEST_F(FundoDaPagina, GreyAndSepiaEffectsUseTheHelpers) {
    const QImage figura = imageFrom(4, 3, [](int x, int y) { return qRgb(60 * x, 80 * y, 30); });
    struct Caso {
        const char* efeito;
        void (*aplicar)(QImage&);
    } casos[] = {{"4", [](QImage& b) { ConverterEmTonsDeCinza(b); }},
                 {"5", [](QImage& b) { AplicarTomSepia(b, 20); }}};
    Papel(figura, CimaIzquierda);
    for (const Caso& c : casos) {
        Campo(CampoSlide::Efeito, c.efeito);
        DesenharFundoDaPagina(Modelo.Vista.ImagemDaPagina, CamposDoObjetoAtual(), false);
        QImage esperada = figura.convertToFormat(QImage::Format_RGB32);
        c.aplicar(esperada);
        EXPECT_TRUE(ImagesMatch(Modelo.Vista.ImagemDaPagina.copy(10, 10, 4, 3), esperada))
            << c.efeito;
    }
}

TEST_F(FundoDaPagina, TheTransparentColourLetsTheGradientThrough) {
    const QImage figura =
        imageFrom(4, 2, [](int x, int) { return x < 2 ? qRgb(255, 255, 255) : qRgb(255, 0, 0); });
    Papel(figura, CimaIzquierda);
    Campo(CampoSlide::Transparente, "1");
    Campo(CampoSlide::CorTransparente, "FFFFFF");
    DesenharFundoDaPagina(Modelo.Vista.ImagemDaPagina, CamposDoObjetoAtual(), false);
    EXPECT_TRUE(AreaIs(Modelo.Vista.ImagemDaPagina, QRect(10, 10, 2, 2), Azul));
    EXPECT_TRUE(AreaIs(Modelo.Vista.ImagemDaPagina, QRect(12, 10, 2, 2), Qt::red));

    Campo(CampoSlide::Transparente, "0");  // "0" is off
    DesenharFundoDaPagina(Modelo.Vista.ImagemDaPagina, CamposDoObjetoAtual(), false);
    EXPECT_TRUE(AreaIs(Modelo.Vista.ImagemDaPagina, QRect(10, 10, 2, 2), Qt::white));
}

TEST_F(FundoDaPagina, WatermarkDotsOfTheTransparentColourBecomeHoles) {
    Papel(filled(4, 4, Qt::red), CimaIzquierda);
    Campo(CampoSlide::MarcaDAgua, "2");
    Campo(CampoSlide::CorDaMarcaDAgua, "00FF00");
    DesenharFundoDaPagina(Modelo.Vista.ImagemDaPagina, CamposDoObjetoAtual(),
                          false);  // drawn though the wallpaper is not transparent
    EXPECT_TRUE(PixelIs(Modelo.Vista.ImagemDaPagina, 10, 10, QColor(0, 255, 0)));
    EXPECT_TRUE(PixelIs(Modelo.Vista.ImagemDaPagina, 11, 11, QColor(0, 255, 0)));
    EXPECT_TRUE(PixelIs(Modelo.Vista.ImagemDaPagina, 11, 10, Qt::red));

    Campo(CampoSlide::Transparente, "1");
    Campo(CampoSlide::CorTransparente, "00FF00");
    DesenharFundoDaPagina(Modelo.Vista.ImagemDaPagina, CamposDoObjetoAtual(), false);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_TRUE(PixelIs(Modelo.Vista.ImagemDaPagina, 10 + x, 10 + y,
                                (x + y) % 2 == 0 ? Azul : QColor(Qt::red)));
}

// The shaping picture: its left half in the window colour (cut away).
class MolduraDaJanela : public FundoDaPagina {
protected:
    void SetUp() override {
        FundoDaPagina::SetUp();
        const QImage forma = imageFrom(
            6, 4, [](int x, int) { return x < 3 ? qRgb(255, 0, 255) : qRgb(10, 20, 30); });
        ASSERT_TRUE(forma.save(pasta.filePath("forma.bmp")));
        TEstrutPropPrj& p = Modelo.Documento.PropriedadesDoProjeto;
        p.ImagemDaJanela = pasta.filePath("forma.bmp");
        p.CorDaJanela = "FF00FF";
        p.EstiloDaJanela = 2;
    }
};

TEST_F(MolduraDaJanela, TheEditorBlacksOutWhereTheShapedWindowIsCut) {
    for (int estilo : {2, 3}) {
        Modelo.Documento.PropriedadesDoProjeto.EstiloDaJanela = estilo;
        DesenharFundoDaPagina(Modelo.Vista.ImagemDaPagina, CamposDoObjetoAtual(), true);
        EXPECT_TRUE(AreaIs(Modelo.Vista.ImagemDaPagina, QRect(0, 0, 30, Altura), Qt::black))
            << estilo;
        EXPECT_TRUE(AreaIs(Modelo.Vista.ImagemDaPagina, QRect(30, 0, 30, Altura), Azul)) << estilo;
    }
}

TEST_F(MolduraDaJanela, NoOverlayInThePlayerOtherStylesOrOnTop) {
    struct Caso {
        bool comMoldura;
        int estilo;
        bool sempreVisivel;
        QString imagem;
    } casos[] = {
        {false, 2, false, pasta.filePath("forma.bmp")},  // the presentation window
        {true, 1, false, pasta.filePath("forma.bmp")},
        {true, 4, false, pasta.filePath("forma.bmp")},
        {true, 3, true, pasta.filePath("forma.bmp")},
        {true, 2, false, pasta.filePath("nenhuma.bmp")},
        {true, 2, false, ""},
    };
    for (const Caso& c : casos) {
        TEstrutPropPrj& p = Modelo.Documento.PropriedadesDoProjeto;
        p.EstiloDaJanela = c.estilo;
        p.SempreVisivel = c.sempreVisivel;
        p.ImagemDaJanela = c.imagem;
        DesenharFundoDaPagina(Modelo.Vista.ImagemDaPagina, CamposDoObjetoAtual(), c.comMoldura);
        EXPECT_TRUE(AreaIs(Modelo.Vista.ImagemDaPagina, {}, Azul)) << c.estilo << c.sempreVisivel;
    }
}

TEST_F(FundoDaPagina, AnEmptyPageDrawsNothing) {
    const QImage antes = Modelo.Vista.ImagemDaPagina.copy();
    for (QSize tamanho : {QSize(0, 40), QSize(60, 0), QSize(-5, 10)}) {
        Modelo.Vista.LarguraDaPagina = tamanho.width();
        Modelo.Vista.AlturaDaPagina = tamanho.height();
        DesenharFundoDaPagina(Modelo.Vista.ImagemDaPagina, CamposDoObjetoAtual(), true);
        EXPECT_TRUE(ImagesMatch(Modelo.Vista.ImagemDaPagina, antes));
    }
    Modelo.Vista.LarguraDaPagina = Largura;
    Modelo.Vista.AlturaDaPagina = Altura;
    Modelo.Vista.ImagemDaPagina = QImage();
    DesenharFundoDaPagina(Modelo.Vista.ImagemDaPagina, CamposDoObjetoAtual(),
                          false);  // no page bitmap yet
    EXPECT_TRUE(Modelo.Vista.ImagemDaPagina.isNull());
}

TEST(CaixaHachurada, AFramedCrossHatchWithTheCaptionCentredOnIt) {
    ASSERT_TRUE(CriarObjetosGlobais());
    DimensionarImagemDaPagina(200, 120);
    Modelo.Vista.CamposDoObjetoAtual = {"", "20", "10", "150", "90"};
    DesenharCaixaHachurada(Modelo.Vista.ImagemDaPagina, CamposDoObjetoAtual(), "memo0001");
    const QImage& p = Modelo.Vista.ImagemDaPagina;
    EXPECT_TRUE(AreaIs(p, QRect(20, 10, 150, 1), Qt::black));
    EXPECT_TRUE(AreaIs(p, QRect(20, 99, 150, 1), Qt::black));
    EXPECT_TRUE(AreaIs(p, QRect(20, 10, 1, 90), Qt::black));
    EXPECT_TRUE(AreaIs(p, QRect(169, 10, 1, 90), Qt::black));
    // Nothing outside the box.
    EXPECT_TRUE(AreaIs(p, QRect(0, 0, 200, 10), Qt::white));
    EXPECT_TRUE(AreaIs(p, QRect(170, 0, 30, 120), Qt::white));
    EXPECT_TRUE(AreaIs(p, QRect(0, 100, 200, 20), Qt::white));
    // The hatch lets the page through between its lines.
    int brancos = 0, pretos = 0;
    for (int y = 12; y < 30; ++y)
        for (int x = 22; x < 60; ++x) (p.pixel(x, y) == qRgb(0, 0, 0) ? pretos : brancos)++;
    EXPECT_GT(pretos, 0);
    EXPECT_GT(brancos, pretos);

    // The caption's black box, centred, with white ink inside.
    const QFontMetrics medida(CriarFonte("Tahoma", 8, 0));
    const int w = medida.horizontalAdvance("memo0001"), h = medida.height();
    const int x = (20 + 170 - w) / 2, y = (10 + 100 - h) / 2;
    EXPECT_TRUE(AreaIs(p, QRect(x, y, 1, h), Qt::black));
    int tinta = 0;
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx <= x + w; ++xx) tinta += qGray(p.pixel(xx, yy)) > 128;
    EXPECT_GT(tinta, 10);
    LiberarObjetosGlobais();
}

// Three pages, the second one current.
class NumeroDaPagina : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CriarObjetosGlobais());
        Modelo.Documento.ListaDePaginas = {"slide;", "slide;", "slide;"};
        Modelo.Vista.PaginaAtual = 1;
        Modelo.Documento.PropriedadesDoProjeto.PaginaMarcada = -1;
    }
    void TearDown() override { LiberarObjetosGlobais(); }
    testing_fakes::FakeModalHost host;
};

TEST_F(NumeroDaPagina, AValidNumberMakesThatPageCurrentAndMarksTheOneLeft) {
    host.answers = {{1, "3"}};
    EXPECT_TRUE(PerguntarNumeroDaPagina("Ir a", "¿Qué página?"));
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 2);
    EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.PaginaMarcada, 1);
    ASSERT_EQ(host.asked.size(), 1);
    EXPECT_EQ(host.asked[0].title, "Ir a");
    EXPECT_TRUE(host.asked[0].isInput);
    EXPECT_EQ(host.asked[0].initialText, "2");  // the current page counted from 1
}

TEST_F(NumeroDaPagina, OutOfRangeOrCancelledAnswersChangeNothing) {
    const testing_fakes::FakeModalHost::Answer respostas[] = {
        {1, "0"},          {1, "4"}, {1, "-1"}, {1, "abc"}, {1, ""}, {1, "65537"},  // 1 in 16 bits
        {1, "65538"},                                                               // 2 in 16 bits
        {1, "4294967298"},  // beyond 32 bits
        {2, "3"},           // cancelled
    };
    for (const auto& resposta : respostas) {
        host.answers = {resposta};
        EXPECT_FALSE(PerguntarNumeroDaPagina("Ir a", "¿Qué página?"))
            << resposta.text.toStdString();
        EXPECT_EQ(Modelo.Vista.PaginaAtual, 1);
        EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.PaginaMarcada, -1);
    }
}

}  // namespace

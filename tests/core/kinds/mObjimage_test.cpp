#include "core/kinds/mObjimage.h"

#include "core/mObjstore.h"
#include "platform/rtl.h"
#include "tests/common/imagecompare.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>

using testing_images::AreaIs;
using testing_images::filled;
using testing_images::imageFrom;
using testing_images::ImagesMatch;
using testing_images::PixelIs;

namespace {

const QColor Vermelho(255, 0, 0), Verde(0, 255, 0), Azul(0, 0, 255), Amarelo(255, 255, 0);
const QColor Branco(255, 255, 255), Preto(0, 0, 0), Ciano(0, 255, 255);
const QString Nome = "image0001";
constexpr int PaginaW = 60, PaginaH = 40;

// The page under the pictures: every pixel its own colour, so that a wrong
// offset of what shows through is seen.
QRgb CorDaPagina(int x, int y) { return qRgb(60 + 3 * x, 40 + 4 * y, 90); }
QImage Pagina() { return imageFrom(PaginaW, PaginaH, CorDaPagina); }

// A picture of four quadrants: red, green / blue, yellow.
QImage Quadrantes(int lado) {
    return imageFrom(lado, lado, [lado](int x, int y) {
        const bool direita = x >= lado / 2, baixo = y >= lado / 2;
        return (baixo ? (direita ? Amarelo : Azul) : (direita ? Verde : Vermelho)).rgb();
    });
}

// The page with the quadrants stretched into the rectangle.
QImage PaginaComQuadrantes(QRect r) {
    QImage pagina = Pagina();
    QPainter pintor(&pagina);
    const int w = r.width() / 2, h = r.height() / 2;
    pintor.fillRect(QRect(r.topLeft(), QSize(w, h)), Vermelho);
    pintor.fillRect(QRect(r.topLeft() + QPoint(w, 0), QSize(w, h)), Verde);
    pintor.fillRect(QRect(r.topLeft() + QPoint(0, h), QSize(w, h)), Azul);
    pintor.fillRect(QRect(r.topLeft() + QPoint(w, h), QSize(w, h)), Amarelo);
    return pagina;
}

// A GIF of 4-colour frames written by hand (Qt writes none). The LZW stream
// restarts after every two pixels, so its codes stay 3 bits wide.
QByteArray Gif(int w, int h, const QList<QRgb>& paleta,
               const QList<std::function<int(int, int)>>& quadros) {
    QByteArray gif("GIF89a");
    const auto palavra = [&gif](int v) {
        gif.append(char(v & 0xFF));
        gif.append(char(v >> 8));
    };
    palavra(w);
    palavra(h);
    gif.append("\xF1\x00\x00", 3);
    for (QRgb c : paleta)
        for (int canal : {qRed(c), qGreen(c), qBlue(c)}) gif.append(char(canal));
    for (const auto& indice : quadros) {
        gif.append("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8);
        gif.append('\x2C');
        palavra(0);
        palavra(0);
        palavra(w);
        palavra(h);
        gif.append('\x00');
        gif.append('\x02');
        QByteArray dados;
        uint32_t bits = 0;
        int quantos = 0;
        const auto codigo = [&](int c) {
            bits |= uint32_t(c) << quantos;
            for (quantos += 3; quantos >= 8; quantos -= 8, bits >>= 8) dados.append(char(bits));
        };
        for (int i = 0; i < w * h; ++i) {
            if (i % 2 == 0) codigo(4);  // clear
            codigo(indice(i % w, i / w));
        }
        codigo(5);  // end of information
        if (quantos > 0) dados.append(char(bits));
        for (qsizetype i = 0; i < dados.size(); i += 255) {
            const QByteArray bloco = dados.mid(i, 255);
            gif.append(char(bloco.size()));
            gif.append(bloco);
        }
        gif.append('\x00');
    }
    gif.append('\x3B');
    return gif;
}

// One image object on the current page, drawn on the page bitmap, and a
// folder for its pictures.
class ObjetoImage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CriarObjetosGlobais());
        ASSERT_TRUE(pasta.isValid());
        Modelo.Documento.ListaDePaginas = {"slide;image0001;"};
        Modelo.Documento.ListaDePropriedades = {
            "00000:slide=FFFFFF|",
            "00000:image0001=|10|10|150|150|0|0|FFFFFF|0|FFFFFF||10|"
            "FFFFB7|0|0|3|000000|0||0|1||||"};
        Modelo.Vista.ImagemDaPagina = Pagina();
    }
    void TearDown() override { LiberarObjetosGlobais(); }

    void Campo(int indice, const QString& valor) {
        ASSERT_TRUE(LerCamposDoObjeto(Nome));
        DefinirCampoDoObjeto(indice, valor);
        ASSERT_TRUE(GravarCamposDoObjeto(Nome));
    }
    void Campo(int indice, int valor) { Campo(indice, QString::number(valor)); }
    void Retangulo(QRect r) {
        Campo(CampoImage::Esquerda, r.left());
        Campo(CampoImage::Topo, r.top());
        Campo(CampoImage::Largura, r.width());
        Campo(CampoImage::Altura, r.height());
    }
    QString Salvar(const QString& nome, const QImage& figura) {
        const QString caminho = pasta.filePath(nome);
        EXPECT_TRUE(figura.save(caminho));
        return caminho;
    }
    QString SalvarBytes(const QString& nome, const QByteArray& bytes) {
        const QString caminho = pasta.filePath(nome);
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(bytes);
        return caminho;
    }
    void Figura(const QString& nome, const QImage& figura) {
        Campo(CampoImage::Arquivo, Salvar(nome, figura));
    }

    // As the page composition does: the fields are read, then painted.
    QImage Desenhar(TModoDaImagem modo = {}) {
        EXPECT_TRUE(LerCamposDoObjeto(Nome));
        DesenharObjetoImage(CamposDoObjetoAtual(), Modelo.Vista.ImagemDaPagina, modo);
        return Modelo.Vista.ImagemDaPagina;
    }
    QImage DesenharDeNovo(TModoDaImagem modo = {}) {
        Modelo.Vista.ImagemDaPagina = Pagina();
        return Desenhar(modo);
    }

    QTemporaryDir pasta;
};

// The page outside the rectangle is untouched.
::testing::AssertionResult SoDentroDe(const QImage& tela, QRect r) {
    QImage esperada = tela;
    const QImage pagina = Pagina();
    QPainter(&esperada).drawImage(QPoint(0, 0), pagina);
    QPainter(&esperada).drawImage(r.topLeft(), tela.copy(r));
    return ImagesMatch(tela, esperada);
}

TEST_F(ObjetoImage, EveryReadableFormatIsStretchedIntoTheRectangle) {
    const QByteArray gif = Gif(16, 16, {Vermelho.rgb(), Verde.rgb(), Azul.rgb(), Amarelo.rgb()},
                               {[](int x, int y) { return (x >= 8 ? 1 : 0) + (y >= 8 ? 2 : 0); }});
    struct Caso {
        const char* nome;
        int tolerancia;  // JPEG is lossy
    } casos[] = {{"foto.bmp", 0}, {"foto.png", 0}, {"foto.gif", 0}, {"foto.jpg", 40}};
    const QRect retangulos[] = {{4, 6, 20, 10}, {-6, -4, 20, 10}, {50, 36, 20, 10}};
    for (const Caso& c : casos) {
        const QString nome = c.nome;
        const QString caminho =
            nome.endsWith(".gif") ? SalvarBytes(nome, gif) : Salvar(nome, Quadrantes(16));
        Campo(CampoImage::Arquivo, caminho);
        for (const QRect& r : retangulos) {
            SCOPED_TRACE(nome.toStdString() + " at " + std::to_string(r.left()));
            Retangulo(r);
            const QImage tela = DesenharDeNovo();
            const QImage esperada = PaginaComQuadrantes(r);
            if (c.tolerancia == 0) {
                EXPECT_TRUE(ImagesMatch(tela, esperada));
                continue;
            }
            // JPEG smears the quadrant edges: only their middles are compared.
            for (int i = 0; i < 2; ++i) {
                for (int j = 0; j < 2; ++j) {
                    const QPoint p = r.topLeft() + QPoint(5 + 10 * i, 2 + 5 * j);
                    if (!tela.rect().contains(p)) continue;
                    EXPECT_TRUE(PixelIs(tela, p.x(), p.y(), esperada.pixel(p), c.tolerancia));
                }
            }
            EXPECT_TRUE(SoDentroDe(tela, r));
        }
    }
}

TEST_F(ObjetoImage, AGifShowsItsFirstFrame) {
    const QByteArray gif = Gif(2, 2, {Vermelho.rgb(), Azul.rgb(), Verde.rgb(), Preto.rgb()},
                               {[](int, int) { return 0; }, [](int, int) { return 1; }});
    Campo(CampoImage::Arquivo, SalvarBytes("anim.gif", gif));
    Retangulo({10, 10, 6, 4});
    EXPECT_TRUE(AreaIs(Desenhar(), QRect(10, 10, 6, 4), Vermelho));
}

TEST_F(ObjetoImage, FolderMacrosAndLetterCaseFindThePicture) {
    Salvar("foto.bmp", Quadrantes(2));
    Modelo.Documento.PropriedadesDoProjeto.PastaDoProjeto = pasta.path() + "/";
    Campo(CampoImage::Arquivo, "@projectdir@\\FOTO.BMP");
    Retangulo({4, 6, 20, 10});
    EXPECT_TRUE(ImagesMatch(Desenhar(), PaginaComQuadrantes({4, 6, 20, 10})));
}

TEST_F(ObjetoImage, NothingIsDrawnWithoutAReadablePictureOrRectangle) {
    const QString valida = Salvar("boa.png", Quadrantes(4));
    QFile png(valida);
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    const QByteArray bytes = png.readAll();
    const QString truncada = SalvarBytes("truncada.png", bytes.left(bytes.size() / 2));
    const QString bmpTruncado = SalvarBytes("truncado.bmp", QByteArray("BM\x46\x00\x00\x00", 6));
    const QString lixo = SalvarBytes("lixo.jpg", QByteArray(300, '\x5A'));
    const QString comCabecalho =
        SalvarBytes("cabecalho.gif", QByteArray("GIF89a\xFF\xFF\xFF\xFF\xF7\x00\x00", 13));
    struct Caso {
        QString arquivo;
        QRect retangulo;
    } casos[] = {
        {"", {4, 6, 20, 10}},           {pasta.filePath("nao_existe.bmp"), {4, 6, 20, 10}},
        {pasta.path(), {4, 6, 20, 10}},  // a folder
        {truncada, {4, 6, 20, 10}},     {bmpTruncado, {4, 6, 20, 10}},
        {lixo, {4, 6, 20, 10}},         {comCabecalho, {4, 6, 20, 10}},
        {valida, {4, 6, 0, 10}},        {valida, {4, 6, 20, 0}},
        {valida, {4, 6, -20, 10}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo.toStdString());
        Campo(CampoImage::Arquivo, c.arquivo);
        Retangulo(c.retangulo);
        for (const char* contorno : {"0", "1"}) {
            Campo(CampoImage::Contorno, contorno);
            EXPECT_TRUE(ImagesMatch(DesenharDeNovo(), Pagina()));
        }
        // A bitmap takes the other road; its zero rectangle draws nothing either.
        Campo(CampoImage::Arquivo, Salvar("boa.bmp", Quadrantes(4)));
        if (c.retangulo.width() <= 0 || c.retangulo.height() <= 0) {
            EXPECT_TRUE(ImagesMatch(DesenharDeNovo(), Pagina()));
        }
    }
}

TEST_F(ObjetoImage, AHiddenImageIsDrawnOnlyWhenForced) {
    Figura("foto.bmp", Quadrantes(2));
    Retangulo({4, 6, 20, 10});
    Campo(CampoImage::Visivel, 0);
    EXPECT_TRUE(ImagesMatch(Desenhar(), Pagina()));
    EXPECT_TRUE(ImagesMatch(Desenhar({.Forcar = true}), PaginaComQuadrantes({4, 6, 20, 10})));
}

TEST_F(ObjetoImage, TheTransparentColourLetsThePageShowThrough) {
    const QRect r(10, 8, 8, 6);
    Figura("foto.bmp",
           imageFrom(2, 1, [](int x, int) { return x ? qRgb(255, 0, 0) : qRgb(255, 255, 255); }));
    Retangulo(r);
    QImage tela = Desenhar();
    EXPECT_TRUE(AreaIs(tela, QRect(10, 8, 4, 6), Branco));
    EXPECT_TRUE(AreaIs(tela, QRect(14, 8, 4, 6), Vermelho));

    Campo(CampoImage::Transparente, 1);
    tela = DesenharDeNovo();
    EXPECT_TRUE(ImagesMatch(tela, Pagina(), QRect(10, 8, 4, 6)));
    EXPECT_TRUE(AreaIs(tela, QRect(14, 8, 4, 6), Vermelho));

    Campo(CampoImage::CorTransparente, "FF0000");
    tela = DesenharDeNovo();
    EXPECT_TRUE(AreaIs(tela, QRect(10, 8, 4, 6), Branco));
    EXPECT_TRUE(ImagesMatch(tela, Pagina(), QRect(14, 8, 4, 6)));
}

// A picture of 10 x 20 whose every pixel is known: red grows to the right,
// green downwards, blue falls to the right; in a PNG the three columns at
// the right are see-through.
QRgb CorDoDegrade(int x, int y) { return qRgb(20 * x, 10 * y, 200 - 10 * x); }
QImage Degrade(QImage::Format formato) {
    return imageFrom(
        10, 20,
        [](int x, int y) { return (CorDoDegrade(x, y) & 0xFFFFFFu) | (x < 7 ? 0xFF000000u : 0u); },
        formato);
}
// Drawn at its own size, so each pixel of the picture lands on one of the page.
const QRect RetanguloDoDegrade(5, 4, 10, 20);
QRgb PaginaSobODegrade(int x, int y) {
    return CorDaPagina(RetanguloDoDegrade.x() + x, RetanguloDoDegrade.y() + y);
}

// What an effect makes of a pixel of the picture, worked out by hand from
// what each effect does: a BMP takes every effect; a PNG takes its own, keeps
// each pixel's alpha in place (its right columns still show the page) and
// takes no mirror. The random diffusion starts from the seed 99, whose first
// draws move pixel (2, 0) from (0, 0) and pixel (3, 0) from (2, 1).
struct TPixelDoEfeito {
    const char* formato;
    int efeito, x, y;
    QRgb esperada;
};
const TPixelDoEfeito PixelsDosEfeitos[] = {
    {"bmp", 0, 9, 0, CorDoDegrade(9, 0)},
    {"png", 0, 9, 0, PaginaSobODegrade(9, 0)},
    {"png", 0, 4, 2, CorDoDegrade(4, 2)},
    // Flips: left and right change places, then top and bottom, then both.
    {"bmp", 1, 0, 0, CorDoDegrade(9, 0)},
    {"bmp", 1, 9, 0, CorDoDegrade(0, 0)},
    {"png", 1, 0, 0, CorDoDegrade(9, 0)},
    {"png", 1, 9, 0, PaginaSobODegrade(9, 0)},
    {"bmp", 2, 4, 0, CorDoDegrade(4, 19)},
    {"png", 2, 4, 0, CorDoDegrade(4, 19)},
    {"bmp", 3, 4, 0, CorDoDegrade(5, 19)},
    {"png", 3, 4, 0, CorDoDegrade(5, 19)},
    {"png", 3, 9, 0, PaginaSobODegrade(9, 0)},
    // Grey (80 + 20 + 160) / 3; sepia adds 40 to its red and 20 to its green;
    // the negative is 255 less each channel.
    {"bmp", 5, 4, 2, qRgb(86, 86, 86)},
    {"png", 5, 4, 2, qRgb(86, 86, 86)},
    {"bmp", 6, 4, 2, qRgb(126, 106, 86)},
    {"png", 6, 4, 2, qRgb(126, 106, 86)},
    {"bmp", 7, 4, 2, qRgb(175, 235, 95)},
    {"png", 7, 4, 2, qRgb(175, 235, 95)},
    // Relief: half of the pixel plus 255 less the pixel 3 right and 1 down;
    // the last row has none below and stays.
    {"bmp", 8, 2, 2, qRgb(97, 122, 142)},
    {"png", 8, 2, 2, qRgb(97, 122, 142)},
    {"bmp", 8, 2, 19, CorDoDegrade(2, 19)},
    {"bmp", 9, 2, 0, CorDoDegrade(0, 0)},
    {"bmp", 9, 3, 0, CorDoDegrade(2, 1)},
    {"png", 9, 2, 0, CorDoDegrade(0, 0)},
    {"png", 9, 3, 0, CorDoDegrade(2, 1)},
    // The wave of amplitude 5 lays row 5 on row 10 in the first column.
    {"bmp", 10, 0, 10, CorDoDegrade(0, 5)},
    {"png", 10, 0, 10, CorDoDegrade(0, 5)},
    // Blur: the mean of the corners 5 away, here (0, 0), (5, 0), (0, 5), (5, 5).
    {"bmp", 11, 0, 0, qRgb(50, 25, 175)},
    {"png", 11, 0, 0, qRgb(50, 25, 175)},
    // Mirrors: the left half laid over the right one, the top over the bottom.
    {"bmp", 12, 9, 0, CorDoDegrade(0, 0)},
    {"png", 12, 9, 0, PaginaSobODegrade(9, 0)},
    {"bmp", 13, 4, 19, CorDoDegrade(4, 0)},
    {"png", 13, 4, 19, CorDoDegrade(4, 19)},
};

TEST_F(ObjetoImage, EachEffectGivesItsOwnPixelsInEachFormat) {
    Retangulo(RetanguloDoDegrade);
    for (const TPixelDoEfeito& c : PixelsDosEfeitos) {
        const bool png = QLatin1String(c.formato) == QLatin1String("png");
        SCOPED_TRACE(testing::Message() << c.formato << " effect " << c.efeito << " at (" << c.x
                                        << ", " << c.y << ")");
        Figura(QStringLiteral("foto.") + QLatin1String(c.formato),
               Degrade(png ? QImage::Format_ARGB32 : QImage::Format_RGB32));
        Campo(CampoImage::Efeito, c.efeito);
        rtl::processRandom().seed = 99;
        const QImage tela = DesenharDeNovo();
        EXPECT_TRUE(PixelIs(tela, RetanguloDoDegrade.x() + c.x, RetanguloDoDegrade.y() + c.y,
                            QColor::fromRgb(c.esperada)));
    }
}

TEST_F(ObjetoImage, FlipsAndNegativeOfABitmap) {
    Figura("foto.bmp", Quadrantes(2));
    const QRect r(4, 6, 20, 10);
    Retangulo(r);
    Campo(CampoImage::Efeito, 1);  // "Flip Horizontal": left and right change places
    QImage tela = DesenharDeNovo();
    EXPECT_TRUE(AreaIs(tela, QRect(4, 6, 10, 5), Verde));
    EXPECT_TRUE(AreaIs(tela, QRect(14, 11, 10, 5), Azul));
    Campo(CampoImage::Efeito, 2);  // "Flip Vertical"
    tela = DesenharDeNovo();
    EXPECT_TRUE(AreaIs(tela, QRect(4, 6, 10, 5), Azul));
    EXPECT_TRUE(AreaIs(tela, QRect(14, 11, 10, 5), Verde));
    Campo(CampoImage::Efeito, 7);
    tela = DesenharDeNovo();
    EXPECT_TRUE(AreaIs(tela, QRect(4, 6, 10, 5), Ciano));
    EXPECT_TRUE(AreaIs(tela, QRect(14, 11, 10, 5), Azul));
}

TEST_F(ObjetoImage, TilingLaysThePictureAtItsOwnSize) {
    Figura("foto.bmp", Quadrantes(4));
    Retangulo({3, 2, 12, 8});
    Campo(CampoImage::Efeito, 4);
    const QImage tela = Desenhar();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) {
            const QPoint canto(3 + 4 * i, 2 + 4 * j);
            EXPECT_TRUE(AreaIs(tela, QRect(canto, QSize(2, 2)), Vermelho)) << i << j;
            EXPECT_TRUE(AreaIs(tela, QRect(canto + QPoint(2, 2), QSize(2, 2)), Amarelo)) << i << j;
        }
    }
    EXPECT_TRUE(SoDentroDe(tela, QRect(3, 2, 12, 8)));
}

// Tiled, a PNG lies at its own size from the rectangle's corner on, and its
// see-through columns show the page.
TEST_F(ObjetoImage, APngIsTiledAtItsOwnSizeAndKeepsItsAlpha) {
    Figura("foto.png", Degrade(QImage::Format_ARGB32));
    const QRect r(5, 4, 30, 20);
    Retangulo(r);
    Campo(CampoImage::Efeito, 4);
    const QImage tela = Desenhar();
    for (int i = 0; i < 3; ++i) {
        const int x = r.x() + 10 * i;
        EXPECT_TRUE(PixelIs(tela, x, r.y(), QColor::fromRgb(CorDoDegrade(0, 0)))) << i;
        EXPECT_TRUE(PixelIs(tela, x + 6, r.y() + 19, QColor::fromRgb(CorDoDegrade(6, 19)))) << i;
        EXPECT_TRUE(PixelIs(tela, x + 8, r.y() + 3, QColor::fromRgb(CorDaPagina(x + 8, r.y() + 3))))
            << i;
    }
    EXPECT_TRUE(SoDentroDe(tela, r));
}

TEST_F(ObjetoImage, APngGetsNoMaskTurnTransparentColourOrBorder) {
    Figura("foto.png", Quadrantes(2).convertToFormat(QImage::Format_ARGB32));
    const QRect r(4, 6, 20, 10);
    Retangulo(r);
    Campo(CampoImage::Transparente, 1);
    Campo(CampoImage::CorTransparente, "FF0000");
    Campo(CampoImage::Rotacao, 1);
    Campo(CampoImage::Contorno, 1);
    Campo(CampoImage::MascaraAlfa, Salvar("mascara.bmp", filled(2, 2, Branco)));
    EXPECT_TRUE(ImagesMatch(Desenhar(), PaginaComQuadrantes(r)));
}

TEST_F(ObjetoImage, ATurnIsStretchedBackIntoTheRectangle) {
    Figura("foto.bmp", imageFrom(20, 10, [](int x, int) {
               return x < 10 ? qRgb(255, 0, 0) : qRgb(0, 0, 255);
           }));
    const QRect r(10, 10, 20, 10);
    Retangulo(r);
    Campo(CampoImage::Rotacao, 2);  // a quarter turn counter-clockwise: the left goes down
    QImage tela = Desenhar();
    EXPECT_TRUE(AreaIs(tela, QRect(10, 10, 20, 4), Azul));
    EXPECT_TRUE(AreaIs(tela, QRect(10, 16, 20, 4), Vermelho));
    EXPECT_TRUE(SoDentroDe(tela, r));

    // An eighth of a turn leaves white corners, see-through when white is
    // the transparent colour.
    Campo(CampoImage::Rotacao, 1);
    tela = DesenharDeNovo();
    EXPECT_TRUE(PixelIs(tela, 10, 10, Branco));
    EXPECT_TRUE(PixelIs(tela, 29, 19, Branco));
    EXPECT_TRUE(SoDentroDe(tela, r));
    Campo(CampoImage::Transparente, 1);
    tela = DesenharDeNovo();
    EXPECT_TRUE(PixelIs(tela, 10, 10, CorDaPagina(10, 10)));
    EXPECT_TRUE(PixelIs(tela, 29, 19, CorDaPagina(29, 19)));
}

TEST_F(ObjetoImage, TheAlphaMaskBlendsInThePageUnderTheRectangle) {
    const QRect r(12, 9, 16, 12);
    Figura("foto.bmp", Quadrantes(2));
    Retangulo(r);
    const QImage semMascara = Desenhar();
    struct Caso {
        QColor mascara;
        const char* tonsDeCinza;
        int peso;  // of the page, out of 256
    } casos[] = {
        {Branco, "0", 255},
        {Branco, "1", 255},
        {Preto, "0", 0},
        {QColor(128, 128, 128), "1", 128},
        {QColor(128, 128, 128), "0", 0},
        {QColor(254, 254, 254), "0", 0},  // only pure white stays white
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mascara.name().toStdString() + c.tonsDeCinza);
        Campo(CampoImage::MascaraAlfa, Salvar("mascara.bmp", filled(3, 3, c.mascara)));
        Campo(CampoImage::MascaraTransparente, c.tonsDeCinza);
        const QImage tela = DesenharDeNovo();
        const QImage esperada = imageFrom(PaginaW, PaginaH, [&](int x, int y) {
            const QRgb figura = semMascara.pixel(x, y), pagina = CorDaPagina(x, y);
            if (!r.contains(x, y)) return pagina;
            const auto canal = [&](int f, int p) { return f + (((p - f) * c.peso) >> 8); };
            return qRgb(canal(qRed(figura), qRed(pagina)), canal(qGreen(figura), qGreen(pagina)),
                        canal(qBlue(figura), qBlue(pagina)));
        });
        EXPECT_TRUE(ImagesMatch(tela, esperada));
    }
}

TEST_F(ObjetoImage, AMaskThatCannotBeReadLeavesThePictureUnmasked) {
    Figura("foto.bmp", Quadrantes(2));
    Retangulo({4, 6, 20, 10});
    for (const QString& mascara :
         {pasta.filePath("nenhuma.bmp"), SalvarBytes("danificada.png", "\x89PNG\r\n\x1a\n....")}) {
        Campo(CampoImage::MascaraAlfa, mascara);
        EXPECT_TRUE(ImagesMatch(DesenharDeNovo(), PaginaComQuadrantes({4, 6, 20, 10})));
    }
}

TEST_F(ObjetoImage, TheWatermarkNeedsTheTransparentSwitch) {
    const QRect r(10, 8, 8, 6);
    Figura("foto.bmp", filled(2, 2, Vermelho));
    Retangulo(r);
    Campo(CampoImage::MarcaDAgua, 2);
    Campo(CampoImage::CorDaMarcaDAgua, "0000FF");
    Campo(CampoImage::CorTransparente, "0000FF");
    EXPECT_TRUE(AreaIs(Desenhar(), r, Vermelho));

    // Dots of the transparent colour: the page shows in a checkerboard.
    Campo(CampoImage::Transparente, 1);
    QImage tela = DesenharDeNovo();
    EXPECT_TRUE(ImagesMatch(tela, imageFrom(PaginaW, PaginaH, [&](int x, int y) {
                                const bool furo = (x - r.left() + y - r.top()) % 2 == 0;
                                return r.contains(x, y) && !furo ? Vermelho.rgb()
                                                                 : CorDaPagina(x, y);
                            })));

    // The light watermark: a dot on every other column of every other row.
    Campo(CampoImage::MarcaDAgua, 1);
    Campo(CampoImage::CorTransparente, "FFFFFF");
    tela = DesenharDeNovo();
    EXPECT_TRUE(PixelIs(tela, 10, 8, Azul));
    EXPECT_TRUE(PixelIs(tela, 12, 10, Azul));
    EXPECT_TRUE(PixelIs(tela, 11, 8, Vermelho));
    EXPECT_TRUE(PixelIs(tela, 11, 9, Vermelho));
}

TEST_F(ObjetoImage, TheHighlightPaintIsInvertedAndTransparentInBlack) {
    const QRect r(10, 8, 8, 6);
    Figura("foto.bmp", imageFrom(2, 2, [](int x, int y) {
               return y ? qRgb(255, 255, 255) : x ? qRgb(0, 0, 0) : qRgb(255, 0, 0);
           }));
    Retangulo(r);
    Campo(CampoImage::Transparente, 1);
    Campo(CampoImage::CorTransparente, "FF0000");
    QImage tela = Desenhar();
    EXPECT_TRUE(ImagesMatch(tela, Pagina(), QRect(10, 8, 4, 3)));
    EXPECT_TRUE(AreaIs(tela, QRect(14, 8, 4, 3), Preto));
    EXPECT_TRUE(AreaIs(tela, QRect(10, 11, 8, 3), Branco));

    // What had the transparent colour shows in its inverse, what was white
    // becomes black and lets the page through.
    tela = DesenharDeNovo({.Invertida = true});
    EXPECT_TRUE(AreaIs(tela, QRect(10, 8, 4, 3), Ciano));
    EXPECT_TRUE(AreaIs(tela, QRect(14, 8, 4, 3), Branco));
    EXPECT_TRUE(ImagesMatch(tela, Pagina(), QRect(10, 11, 8, 3)));

    // A PNG is inverted too.
    Figura("foto.png", filled(2, 2, Vermelho, QImage::Format_ARGB32));
    EXPECT_TRUE(AreaIs(DesenharDeNovo({.Invertida = true}), r, Ciano));
}

TEST_F(ObjetoImage, BordersAreDrawnOnTheRectangle) {
    const QRect r(5, 5, 40, 30);
    Figura("foto.bmp", filled(2, 2, Amarelo));
    Retangulo(r);
    Campo(CampoImage::EspessuraDoContorno, 1);
    Campo(CampoImage::CorDoContorno, "0000FF");
    Campo(CampoImage::Contorno, 1);
    QImage tela = Desenhar();
    QImage esperada = Pagina();
    QPainter pintor(&esperada);
    pintor.fillRect(r, Azul);
    pintor.fillRect(r.adjusted(1, 1, -1, -1), Amarelo);
    pintor.end();
    EXPECT_TRUE(ImagesMatch(tela, esperada));

    // Rounded: the corners are cut by quarters of a 30 x 30 ellipse.
    Campo(CampoImage::Contorno, 2);
    tela = DesenharDeNovo();
    EXPECT_TRUE(PixelIs(tela, 5, 5, Amarelo));
    EXPECT_TRUE(PixelIs(tela, 44, 34, Amarelo));
    EXPECT_TRUE(AreaIs(tela, QRect(20, 5, 10, 1), Azul));
    EXPECT_TRUE(AreaIs(tela, QRect(5, 19, 1, 2), Azul));
    EXPECT_TRUE(SoDentroDe(tela, r));
}

}  // namespace

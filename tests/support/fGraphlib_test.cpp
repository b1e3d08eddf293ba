/*
 * Runs picture effects such as recolouring, rotation, flipping, blur, diffusion and waves on
 * mostly tiny images and compares the results with values worked out by hand or built by Qt.
 * Effects change the QImage they are given, so tests pass a copy or a fresh picture and inspect
 * that same object afterwards. A common function type lets tables run many effects through one
 * loop. Diffusion draws from the process-wide random generator, so tests that compare two runs set
 * the seed before each. PNG variants are checked against their bitmap counterparts.
 */
#include "support/fGraphlib.h"

#include "platform/rtl.h"
#include "tests/common/imagecompare.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTransform>
#include <functional>

using testing_images::alphaPlane;
using testing_images::AreaIs;
using testing_images::filled;
using testing_images::imageFrom;
using testing_images::ImagesMatch;
using testing_images::PixelIs;
using testing_images::platformColour;

namespace {

// Red, green, blue and yellow quarters, clockwise from the top left.
QImage quadrantes(int w, int h) {
    // With an odd size the larger part falls to the right or bottom, since the halves are rounded
    // down.
    return imageFrom(w, h, [w, h](int x, int y) {
        const bool direita = x >= w / 2, baixo = y >= h / 2;
        if (!baixo) return direita ? qRgb(0, 255, 0) : qRgb(255, 0, 0);
        return direita ? qRgb(255, 255, 0) : qRgb(0, 0, 255);
    });
}

using Efeito = std::function<void(QImage&)>;

}  // namespace

// Grey is the truncated mean: (10 + 20 + 31) / 3 = 20. Sepia with depth 20 makes that grey first,
// then adds 40 to red and 20 to green and leaves blue, so (250, 0, 50) becomes grey 100 and then
// (140, 120, 100). Results stop at 255, which keeps white white.
TEST(GraphEffects, ColourFormulasOnSinglePixels) {
    struct Caso {
        const char* nome;
        Efeito efeito;
        QColor antes, depois;
    } casos[] = {
        {"grey divides the sum", ConverterEmTonsDeCinza, QColor(10, 20, 31), QColor(20, 20, 20)},
        {"grey truncates", ConverterEmTonsDeCinza, QColor(255, 255, 254), QColor(254, 254, 254)},
        {"sepia of grey 100", [](QImage& b) { AplicarTomSepia(b, 20); }, QColor(100, 100, 100),
         QColor(140, 120, 100)},
        {"sepia keeps white", [](QImage& b) { AplicarTomSepia(b, 20); }, QColor(255, 255, 255),
         QColor(255, 255, 255)},
        {"sepia greys first", [](QImage& b) { AplicarTomSepia(b, 20); }, QColor(250, 0, 50),
         QColor(140, 120, 100)},
        {"negative", InverterCores, QColor(10, 20, 30), QColor(245, 235, 225)},
    };
    for (const Caso& c : casos) {
        QImage bitmap = filled(2, 2, c.antes);
        c.efeito(bitmap);
        EXPECT_TRUE(AreaIs(bitmap, {}, c.depois)) << c.nome;
        EXPECT_EQ(bitmap.format(), QImage::Format_RGB32) << c.nome;
    }
}

TEST(GraphEffects, EffectsConvertOtherFormatsToRgb32) {
    QImage indexada = filled(3, 3, QColor(10, 20, 30)).convertToFormat(QImage::Format_Indexed8);
    // The inversion works on colours, not on palette indices, so the caller's picture comes back
    // as RGB32 and no longer in the format it had.
    InverterCores(indexada);
    EXPECT_EQ(indexada.format(), QImage::Format_RGB32);
    EXPECT_TRUE(AreaIs(indexada, {}, QColor(245, 235, 225)));
}

TEST(GraphEffects, EmbossReadsThreeColumnsRightInTheUnchangedNextRow) {
    QImage bitmap = filled(6, 3, QColor(100, 100, 100));
    // Pixel (x, y) is combined with (x + 3, y + 1), so this dark pixel affects (0, 0) alone: 315
    // div 2 = 157. It lies in the last three of six columns and therefore keeps its own 40.
    bitmap.setPixel(3, 1, qRgb(40, 40, 40));
    AplicarRelevo(bitmap);
    // (100 + 255 - 40) div 2 where the lower-right neighbour is dark,
    // (100 + 255 - 100) div 2 elsewhere; the last three columns and the last
    // row stay.
    EXPECT_TRUE(PixelIs(bitmap, 0, 0, QColor(157, 157, 157)));
    EXPECT_TRUE(AreaIs(bitmap, QRect(1, 0, 2, 1), QColor(127, 127, 127)));
    EXPECT_TRUE(AreaIs(bitmap, QRect(0, 1, 3, 1), QColor(127, 127, 127)));
    EXPECT_TRUE(AreaIs(bitmap, QRect(3, 0, 3, 1), QColor(100, 100, 100)));
    EXPECT_TRUE(PixelIs(bitmap, 3, 1, QColor(40, 40, 40)));
    EXPECT_TRUE(AreaIs(bitmap, QRect(0, 2, 6, 1), QColor(100, 100, 100)));
}

TEST(GraphEffects, RightAngleRotationsArePixelExact) {
    const QImage original = quadrantes(200, 100);
    struct Caso {
        double graus;
        QImage esperada;
    } casos[] = {
        // Counter-clockwise on the screen is a negative turn for QTransform.
        {90, original.transformed(QTransform().rotate(-90))},
        {180, original.mirrored(true, true)},
        {270, original.transformed(QTransform().rotate(90))},
    };
    for (const Caso& c : casos) {
        QImage bitmap = original;
        GirarImagem(bitmap, platformColour(255, 255, 255), c.graus);
        // A quarter turn swaps 200 x 100 to 100 x 200. A wrong size ends the test here, before
        // pixels are compared.
        ASSERT_EQ(bitmap.size(), c.esperada.size()) << c.graus;
        EXPECT_TRUE(ImagesMatch(bitmap, c.esperada)) << c.graus;
    }
    QImage bitmap = original;
    GirarImagem(bitmap, platformColour(255, 255, 255), 90);
    // The old top-right corner is now top left: a counter-clockwise turn.
    EXPECT_TRUE(PixelIs(bitmap, 0, 0, QColor(0, 255, 0)));
    EXPECT_TRUE(PixelIs(bitmap, 99, 199, QColor(0, 0, 255)));
}

TEST(GraphEffects, RotationBy45DegreesGrowsAndFillsCornersWithTheBackground) {
    QImage bitmap = filled(100, 100, QColor(255, 0, 0));
    GirarImagem(bitmap, platformColour(0, 0, 255), 45);
    // A 100-pixel square turned by 45 degrees spans 100 * sqrt(2) = 141.4 pixels, cut to 141. The
    // corners of that larger square lie outside the picture and take the background colour.
    ASSERT_EQ(bitmap.size(), QSize(141, 141));
    for (QPoint canto : {QPoint(0, 0), QPoint(140, 0), QPoint(0, 140), QPoint(140, 140)})
        EXPECT_TRUE(PixelIs(bitmap, canto.x(), canto.y(), QColor(0, 0, 255))) << canto.x();
    EXPECT_TRUE(AreaIs(bitmap, QRect(50, 50, 41, 41), QColor(255, 0, 0)));
    // The picture's corners now point up, down, left and right.
    EXPECT_TRUE(PixelIs(bitmap, 70, 2, QColor(255, 0, 0)));
    EXPECT_TRUE(PixelIs(bitmap, 2, 70, QColor(255, 0, 0)));
}

TEST(GraphEffects, RotationAndDotPatternRefusePicturesBeyondSixteenBits) {
    QImage largo = filled(LadoMaximoPx + 1, 1, QColor(255, 0, 0));
    GirarImagem(largo, platformColour(0, 0, 255), 90);
    EXPECT_EQ(largo.size(), QSize(LadoMaximoPx + 1, 1));
    AplicarTramaDeCor(largo, 1, platformColour(0, 0, 255));
    EXPECT_TRUE(AreaIs(largo, {}, QColor(255, 0, 0)));

    // The limit is inclusive: a side of exactly LadoMaximoPx still rotates.
    QImage maximo = filled(LadoMaximoPx, 1, QColor(255, 0, 0));
    GirarImagem(maximo, platformColour(0, 0, 255), 90);
    EXPECT_EQ(maximo.size(), QSize(1, LadoMaximoPx));
}

TEST(GraphEffects, FlipMirrorsEitherWayAndKeepsTheFormat) {
    struct Caso {
        bool vertical, horizontal;
        QColor cantoSuperiorEsquerdo;
    } casos[] = {
        {false, false, QColor(255, 0, 0)},
        {true, false, QColor(0, 0, 255)},
        {false, true, QColor(0, 255, 0)},
        {true, true, QColor(255, 255, 0)},
    };
    for (const Caso& c : casos) {
        // Unlike the colour effects, a flip keeps ARGB32. The vertical flip brings the bottom-left
        // blue to the top-left corner, the horizontal one the top-right green, and both together
        // the yellow.
        QImage bitmap = quadrantes(4, 2).convertToFormat(QImage::Format_ARGB32);
        VirarImagem(bitmap, c.vertical, c.horizontal);
        EXPECT_TRUE(PixelIs(bitmap, 0, 0, c.cantoSuperiorEsquerdo)) << c.vertical << c.horizontal;
        EXPECT_EQ(bitmap.format(), QImage::Format_ARGB32);
    }
}

TEST(GraphEffects, MirrorHalfCopiesTheFirstHalfOverTheSecond) {
    const auto porLinha = [](int, int y) { return qRgb(y * 100, 0, 0); };
    QImage linhas = imageFrom(2, 3, porLinha);
    // False mirrors rows and true mirrors columns. Row y of the second half takes row h - 1 - y,
    // so of three rows the middle one stays and row 2 becomes row 0. Columns 0, 60, 120, 180
    // become 0, 60, 60, 0.
    EspelharMetade(linhas, false);
    EXPECT_TRUE(ImagesMatch(
        linhas, imageFrom(2, 3, [](int, int y) { return qRgb(y == 1 ? 100 : 0, 0, 0); })));

    QImage colunas = imageFrom(4, 1, [](int x, int) { return qRgb(0, x * 60, 0); });
    EspelharMetade(colunas, true);
    const int esperadas[] = {0, 60, 60, 0};
    EXPECT_TRUE(ImagesMatch(colunas,
                            imageFrom(4, 1, [&](int x, int) { return qRgb(0, esperadas[x], 0); })));
}

TEST(GraphEffects, DotPatternByDensity) {
    struct Caso {
        int densidade;
        bool linhasImparesPontilhadas;
    } casos[] = {{1, false}, {2, true}, {5, true}};
    for (const Caso& c : casos) {
        QImage bitmap = filled(4, 4, Qt::white);
        AplicarTramaDeCor(bitmap, c.densidade, platformColour(0, 0, 255));
        const QImage esperada = imageFrom(4, 4, [&](int x, int y) {
            // Density 1 dots even rows at even columns. Densities 2 and 5 also dot odd rows at odd
            // columns, which gives the same checkerboard for both.
            const bool ponto = y % 2 == 0 ? x % 2 == 0 : c.linhasImparesPontilhadas && x % 2 == 1;
            return ponto ? qRgb(0, 0, 255) : qRgb(255, 255, 255);
        });
        EXPECT_TRUE(ImagesMatch(bitmap, esperada)) << c.densidade;
    }
}

TEST(GraphEffects, BlurWorksInPlaceAndClampsItsNeighboursToTheEdges) {
    // One row: upper and lower rows are the row itself, so each pixel becomes
    // the mean of its left and right neighbours, the left one already
    // blurred. One column is the same walk downwards.
    const int valores[] = {0, 100, 200};
    // At the ends the missing neighbour is the pixel itself: (0 + 100) / 2 = 50, then (50 + 200) /
    // 2 = 125, then (125 + 200) / 2 = 162.5, truncated to 162. Reading the original left neighbour
    // would give 100 in the middle.
    const int esperados[] = {50, 125, 162};
    const auto cinzaDe = [](const int* v) {
        // One coordinate is 0 throughout in a one-pixel-wide picture, so x + y walks the values in
        // either direction.
        return [v](int x, int y) { return qRgb(v[x + y], v[x + y], v[x + y]); };
    };
    for (QSize tamanho : {QSize(3, 1), QSize(1, 3)}) {
        QImage bitmap = imageFrom(tamanho.width(), tamanho.height(), cinzaDe(valores));
        DesfocarImagem(bitmap, 1);
        EXPECT_TRUE(
            ImagesMatch(bitmap, imageFrom(tamanho.width(), tamanho.height(), cinzaDe(esperados))))
            << tamanho.width();
    }
}

TEST(GraphEffects, EffectsWithNothingToDoLeaveThePictureAlone) {
    struct Caso {
        const char* nome;
        int altura;
        Efeito efeito;
    } casos[] = {
        {"blur 0", 8, [](QImage& b) { DesfocarImagem(b, 0); }},
        {"blur negative", 8, [](QImage& b) { DesfocarImagem(b, -2); }},
        {"diffuse 0", 8, [](QImage& b) { AplicarDifusao(b, 0); }},
        {"diffuse negative", 8, [](QImage& b) { AplicarDifusao(b, -4); }},
        {"diffuse 1 never draws an offset", 8, [](QImage& b) { AplicarDifusao(b, 1); }},
        {"wave amplitude 0", 30, [](QImage& b) { AplicarOndulacao(b, 0, 1, 2); }},
        {"wave amplitude negative", 30, [](QImage& b) { AplicarOndulacao(b, -3, 1, 2); }},
        {"wave too high for 14 rows", 14, [](QImage& b) { AplicarOndulacao(b, 5, 1, 2); }},
    };
    for (const Caso& c : casos) {
        // Neighbouring pixels differ in both directions, so a displaced pixel shows in the
        // comparison.
        const QImage original =
            imageFrom(8, c.altura, [](int x, int y) { return qRgb(x * 30, y * 8, (x * y) % 256); });
        QImage bitmap = original;
        rtl::processRandom().seed = 42;
        c.efeito(bitmap);
        EXPECT_TRUE(ImagesMatch(bitmap, original)) << c.nome;
    }
}

TEST(GraphEffects, DiffuseFollowsTheProcessGenerator) {
    const QImage original = imageFrom(12, 12, [](int x, int y) { return qRgb(x * 20, y * 20, 0); });
    QImage primeira = original, segunda = original, ponto = filled(1, 1, Qt::red);
    rtl::processRandom().seed = 7;
    AplicarDifusao(primeira, 5);
    // The first run moved the shared generator on; without a new seed the second would draw other
    // offsets.
    rtl::processRandom().seed = 7;
    AplicarDifusao(segunda, 5);
    EXPECT_TRUE(ImagesMatch(primeira, segunda));
    EXPECT_FALSE(ImagesMatch(primeira, original));
    // Every offset from a lone pixel leaves the bitmap.
    AplicarDifusao(ponto, 5);
    EXPECT_TRUE(PixelIs(ponto, 0, 0, Qt::red));
}

TEST(GraphEffects, WaveMovesCopyRowsDownByAmplitudePlusShift) {
    // Amplitude 1, kind 0: the shift used at column x is Round(sin(x - 1
    // quarter turns)): 0, 0, 1, 0, -1. Rows 1..7 of the copy are written at
    // 1 + y + shift; rows nobody writes keep their content.
    const auto porLinha = [](int, int y) { return qRgb(y * 20, 0, 0); };
    const auto esperada = [](std::initializer_list<int> deslocamentos) {
        const std::vector<int> d(deslocamentos);
        return imageFrom(5, 10, [d](int x, int y) {
            // Works back from the target: row y shows old row y - 1 - shift if that lies in 1 to
            // 7, else its own content. With shift 1, row 3 shows row 1 and row 2 stays. Shift -1
            // cancels the amplitude, so the last column looks untouched.
            const int origem = y - 1 - d[x];
            return qRgb((origem >= 1 && origem <= 7 ? origem : y) * 20, 0, 0);
        });
    };
    QImage onda = imageFrom(5, 10, porLinha);
    AplicarOndulacao(onda, 1, 1, 0);
    EXPECT_TRUE(ImagesMatch(onda, esperada({0, 0, 1, 0, -1})));

    QImage semForma = imageFrom(5, 10, porLinha);
    // Kind 7 gives no shift, yet the rows still move down by the amplitude of 1.
    AplicarOndulacao(semForma, 1, 1, 7);
    EXPECT_TRUE(ImagesMatch(semForma, esperada({0, 0, 0, 0, 0})));
}

TEST(GraphEffects, PngVariantsChangeColoursLikeTheBitmapOnesAndLeaveAlpha) {
    struct Caso {
        const char* nome;
        Efeito bitmap, png;
    } casos[] = {
        {"flip", [](QImage& b) { VirarImagem(b, true, true); },
         [](QImage& p) { VirarImagemPng(p, true, true); }},
        {"dots", [](QImage& b) { AplicarTramaDeCor(b, 2, platformColour(1, 2, 3)); },
         [](QImage& p) { AplicarTramaDeCorPng(p, 2, platformColour(1, 2, 3)); }},
        {"grey", ConverterEmTonsDeCinza, ConverterEmTonsDeCinzaPng},
        {"sepia", [](QImage& b) { AplicarTomSepia(b, 20); },
         [](QImage& p) { AplicarTomSepiaPng(p, 20); }},
        {"negative", InverterCores, InverterCoresPng},
        {"emboss", AplicarRelevo, AplicarRelevoPng},
        {"diffuse", [](QImage& b) { AplicarDifusao(b, 3); },
         [](QImage& p) { AplicarDifusaoPng(p, 3); }},
        {"wave", [](QImage& b) { AplicarOndulacao(b, 1, 1, 2); },
         [](QImage& p) { AplicarOndulacaoPng(p, 1, 1, 2); }},
        {"blur", [](QImage& b) { DesfocarImagem(b, 1); },
         [](QImage& p) { DesfocarImagemPng(p, 1); }},
    };
    const auto cor = [](int x, int y) { return qRgb(x * 30, y * 40, (x + y) * 15); };
    const QImage cores = imageFrom(7, 6, cor);
    // Alpha varies from pixel to pixel without symmetry, so a variant that moved it along with the
    // colours would be caught. This matters for flip: the colours turn over while the alpha plane
    // stays where it was.
    const QImage original = imageFrom(
        7, 6, [&](int x, int y) { return (cor(x, y) & 0xFFFFFF) | QRgb((x * 51 + y) % 256) << 24; },
        QImage::Format_ARGB32);
    for (const Caso& c : casos) {
        QImage bitmap = cores, png = original;
        rtl::processRandom().seed = 99;
        c.bitmap(bitmap);
        // Both runs need the same seed, or the diffuse row would draw different offsets and the
        // colours could not match.
        rtl::processRandom().seed = 99;
        c.png(png);
        EXPECT_EQ(png.format(), QImage::Format_ARGB32) << c.nome;
        EXPECT_TRUE(ImagesMatch(png, bitmap)) << c.nome;
        EXPECT_TRUE(ImagesMatch(alphaPlane(png), alphaPlane(original))) << c.nome;
        // Catches a row whose effect does nothing in either version, which the comparisons above
        // would let pass.
        EXPECT_FALSE(ImagesMatch(png, original)) << c.nome << " changed nothing";
    }
}

TEST(GraphEffects, NullPicturesAreLeftAlone) {
    // Amounts are above zero and the flips and the angle ask for real work, so a case with nothing
    // to do cannot stand in for the null check.
    const Efeito efeitos[] = {
        [](QImage& b) { GirarImagem(b, 0, 45); },
        [](QImage& b) { VirarImagem(b, true, true); },
        [](QImage& b) { AplicarTramaDeCor(b, 1, 0); },
        ConverterEmTonsDeCinza,
        [](QImage& b) { AplicarTomSepia(b, 20); },
        InverterCores,
        AplicarRelevo,
        [](QImage& b) { AplicarDifusao(b, 5); },
        [](QImage& b) { AplicarOndulacao(b, 5, 1, 2); },
        [](QImage& b) { EspelharMetade(b, true); },
        [](QImage& b) { DesfocarImagem(b, 5); },
        [](QImage& p) { VirarImagemPng(p, true, true); },
        InverterCoresPng,
        [](QImage& p) { AplicarOndulacaoPng(p, 5, 1, 2); },
    };
    for (const Efeito& efeito : efeitos) {
        QImage vazia;
        efeito(vazia);
        EXPECT_TRUE(vazia.isNull());
    }
}

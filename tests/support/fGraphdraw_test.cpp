/*
 * Paints stretched pictures, key-colour regions, wallpaper, gradients, masked blends and alpha
 * pictures into small in-memory images and compares the pixels. A typical test fills a canvas with
 * a known colour, makes one call, then probes both the painted area and pixels that must stay as
 * they were. Many sources are built from a function of x and y, so expected positions can be
 * worked out by hand. Longer sets of cases sit in tables, and the loop gives each row a fresh
 * canvas.
 */
#include "support/fGraphdraw.h"

#include "tests/common/imagecompare.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <functional>
#include <vector>

using testing_images::alphaPlane;
using testing_images::AreaIs;
using testing_images::filled;
using testing_images::imageFrom;
using testing_images::ImagesMatch;
using testing_images::PixelIs;
using testing_images::platformColour;

namespace {}  // namespace

// Each destination pixel takes the source pixel under its own centre. Pixel 1 has its centre at
// 1.5 * 3 / 7 = 0.64 and takes source 0; pixel 2, at 1.07, takes source 1. The white columns 0 and
// 8 show that nothing spills outside the rectangle.
TEST(GraphDrawing, StretchSamplesUnderPixelCentres) {
    const QColor cores[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    const QImage origem = imageFrom(3, 1, [&](int x, int) { return cores[x].rgb(); });
    QImage tela = filled(9, 2, Qt::white);
    EsticarImagem(tela, QRect(1, 0, 7, 2), origem);
    // 3 into 7: widths 2, 3, 2.
    EXPECT_TRUE(AreaIs(tela, QRect(0, 0, 1, 2), Qt::white));
    EXPECT_TRUE(AreaIs(tela, QRect(1, 0, 2, 2), cores[0]));
    EXPECT_TRUE(AreaIs(tela, QRect(3, 0, 3, 2), cores[1]));
    EXPECT_TRUE(AreaIs(tela, QRect(6, 0, 2, 2), cores[2]));
    EXPECT_TRUE(AreaIs(tela, QRect(8, 0, 1, 2), Qt::white));

    // Clipping keeps the sampling of the unclipped stretch.
    QImage parte = filled(4, 2, Qt::white);
    // The rectangle starts three pixels left of the canvas, so canvas column 0 shows stretch
    // column 3. In the first canvas the stretch begins at column 1, which puts the same column at
    // 4.
    EsticarImagem(parte, QRect(-3, 0, 7, 2), origem);
    EXPECT_TRUE(ImagesMatch(parte, tela.copy(4, 0, 4, 2)));
}

TEST(GraphDrawing, StretchedDrawSkipsTheTransparentColourOnlyWhenAsked) {
    const QRgb magenta = qRgb(255, 0, 255);
    const QImage bitmap = imageFrom(2, 2, [&](int x, int y) {
        const QRgb cores[2][2] = {{qRgb(255, 0, 0), magenta}, {qRgb(0, 255, 0), qRgb(0, 0, 255)}};
        return cores[y][x];
    });
    struct Caso {
        bool usarTransparencia;
        QColor onde;
    } casos[] = {{true, Qt::white}, {false, QColor(magenta)}};
    for (const Caso& c : casos) {
        QImage tela = filled(6, 6, Qt::white);
        DesenharImagemEsticada(tela, QRect(1, 1, 4, 4), bitmap, c.usarTransparencia,
                               platformColour(255, 0, 255));
        EXPECT_TRUE(AreaIs(tela, QRect(3, 1, 2, 2), c.onde)) << c.usarTransparencia;
        EXPECT_TRUE(AreaIs(tela, QRect(1, 1, 2, 2), QColor(255, 0, 0)));
        EXPECT_TRUE(AreaIs(tela, QRect(3, 3, 2, 2), QColor(0, 0, 255)));
        EXPECT_TRUE(AreaIs(tela, QRect(0, 0, 6, 1), Qt::white));
    }
    QImage tela = filled(6, 6, Qt::white);
    DesenharImagemEsticada(tela, QRect(0, 0, 6, 6), QImage(), false, 0);
    EXPECT_TRUE(AreaIs(tela, {}, Qt::white));
}

TEST(GraphDrawing, RegionLeavesOutRunsOfTheTransparentColour) {
    const QRgb chave = qRgb(255, 0, 255), opaca = qRgb(200, 10, 10);
    // Row 0 all opaque; row 1 a run inside and a run reaching the right
    // edge; row 2 all transparent.
    const QImage figura = imageFrom(6, 3, [&](int x, int y) {
        const bool transparente = y == 2 || (y == 1 && (x == 1 || x == 2 || x == 5));
        return transparente ? chave : opaca;
    });
    QRegion esperada(0, 0, 6, 3);
    esperada -= QRect(1, 1, 2, 1);
    esperada -= QRect(5, 1, 1, 1);
    esperada -= QRect(0, 2, 6, 1);
    const QRegion regiao =
        CriarRegiaoDaImagem(figura, QRect(0, 0, 6, 3), platformColour(255, 0, 255));
    // The exclusive-or holds the points that belong to just one region, so an empty result means
    // equal shapes.
    EXPECT_TRUE((regiao ^ esperada).isEmpty());

    // Stretched to twice the size, every run doubles.
    QRegion dobrada(0, 0, 12, 6);
    dobrada -= QRect(2, 2, 4, 2);
    dobrada -= QRect(10, 2, 2, 2);
    dobrada -= QRect(0, 4, 12, 2);
    const QRegion grande =
        CriarRegiaoDaImagem(figura, QRect(0, 0, 12, 6), platformColour(255, 0, 255));
    EXPECT_TRUE((grande ^ dobrada).isEmpty());

    // No pixel has this key colour, so nothing is cut out.
    const QRegion inteira = CriarRegiaoDaImagem(figura, QRect(0, 0, 6, 3), platformColour(1, 2, 3));
    EXPECT_TRUE((inteira ^ QRegion(0, 0, 6, 3)).isEmpty());
}

TEST(GraphDrawing, WallpaperLandsWhereEachStyleSays) {
    // Canvas 100 x 80, picture 30 x 20: red with a blue top-left pixel, so
    // that every copy shows where it starts.
    const QRgb vermelho = qRgb(255, 0, 0), azul = qRgb(0, 0, 255);
    const auto figuraDe = [&](int w, int h) {
        return imageFrom(w, h, [&](int x, int y) { return x == 0 && y == 0 ? azul : vermelho; });
    };
    // Tile corners row by row. Three columns cover only 90 of 100 pixels, so a fourth is needed
    // and is cut at the right edge. The fifth row starts at y = 80, just below the canvas, and
    // leaves no mark.
    const auto grade = [](int colunas, int linhas) {
        std::vector<QPoint> pontos;
        for (int j = 0; j < linhas; ++j)
            for (int i = 0; i < colunas; ++i) pontos.push_back({30 * i, 20 * j});
        return pontos;
    };
    // Copies overlap here, so the order of the four loops is part of the expectation. The left
    // side puts a blue pixel at (0, 60), but the last bottom copy, at x = 100 - 120 = -20, paints
    // columns 0 to 9 red over it. Reordering the loops would leave other blue pixels visible.
    const auto contorno = [] {
        std::vector<QPoint> pontos;
        for (int j = 0; j <= 4; ++j) pontos.push_back({0, 20 * j});
        for (int j = 0; j <= 5; ++j) pontos.push_back({70, 80 - 20 * j});
        for (int i = 0; i <= 3; ++i) pontos.push_back({30 * i, 0});
        for (int i = 0; i <= 4; ++i) pontos.push_back({100 - 30 * i, 60});
        return pontos;
    };
    // copias lists top-left corners in paint order. Centred means (100 - 30) / 2 = 35 and (80 -
    // 20) / 2 = 30. Styles 3 to 10 keep a margin of 10 from the edges they lean on, so on the
    // right x = 100 - 30 - 10 = 60; a picture 130 wide gets -40 by the same sum and loses its left
    // part. Numbers 20 and -1 expect the tiling of style 2.
    struct Caso {
        int estilo;
        QSize figura;
        std::vector<QPoint> copias;
    } casos[] = {
        {0, {30, 20}, {{35, 30}}},
        {2, {30, 20}, grade(4, 5)},
        {3, {30, 20}, {{10, 10}}},
        {4, {30, 20}, {{60, 10}}},
        {4, {130, 20}, {{-40, 10}}},
        {5, {30, 20}, {{10, 50}}},
        {6, {30, 20}, {{60, 50}}},
        {7, {30, 20}, {{10, 30}}},
        {8, {30, 20}, {{60, 30}}},
        {9, {30, 20}, {{35, 10}}},
        {10, {30, 20}, {{35, 50}}},
        {11, {30, 20}, {{0, 0}, {0, 20}, {0, 40}, {0, 60}, {0, 80}}},
        {12, {30, 20}, {{70, 0}, {70, 20}, {70, 40}, {70, 60}, {70, 80}}},
        {13, {30, 20}, {{0, 0}, {30, 0}, {60, 0}, {90, 0}}},
        {14, {30, 20}, {{0, 60}, {30, 60}, {60, 60}, {90, 60}}},
        {15, {30, 20}, contorno()},
        {20, {30, 20}, grade(4, 5)},
        {-1, {30, 20}, grade(4, 5)},
    };
    for (const Caso& c : casos) {
        const QImage figura = figuraDe(c.figura.width(), c.figura.height());
        QImage tela = filled(100, 80, Qt::white);
        DesenharPapelDeParede(tela, figura, c.estilo);
        QImage esperada = filled(100, 80, Qt::white);
        {
            // The blue pixel goes on right after its own red copy, so that a later copy can cover
            // it again.
            QPainter pintor(&esperada);
            for (QPoint p : c.copias) {
                pintor.fillRect(QRect(p, c.figura), QColor(vermelho));
                pintor.fillRect(QRect(p, QSize(1, 1)), QColor(azul));
            }
        }
        EXPECT_TRUE(ImagesMatch(tela, esperada)) << "style " << c.estilo;
    }

    // Stretched: the blue pixel covers the destination pixels whose centres
    // fall on it (3 of 100 across, 4 of 80 down).
    QImage tela = filled(100, 80, Qt::white);
    // Across, (i + 0.5) * 30 / 100 stays below 1 for i up to 2; down, (j + 0.5) * 20 / 80 stays
    // below 1 for j up to 3. The proportions are not kept.
    DesenharPapelDeParede(tela, figuraDe(30, 20), 1);
    EXPECT_TRUE(AreaIs(tela, QRect(0, 0, 3, 4), QColor(azul)));
    EXPECT_TRUE(AreaIs(tela, QRect(3, 0, 97, 80), QColor(vermelho)));
    EXPECT_TRUE(AreaIs(tela, QRect(0, 4, 3, 76), QColor(vermelho)));
}

TEST(GraphDrawing, WallpaperOfAFailedLoadOrAHugeCanvasDrawsNothing) {
    // One style for each way of placing copies: centred, stretched, tiled and along the border. A
    // null picture has width 0, so a loop stepping by that width would never advance.
    for (int estilo : {0, 1, 2, 15}) {
        QImage tela = filled(40, 30, Qt::white);
        DesenharPapelDeParede(tela, QImage(), estilo);
        EXPECT_TRUE(AreaIs(tela, {}, Qt::white)) << estilo;
    }
    // The limit applies to the canvas, although the picture itself is tiny.
    QImage larga = filled(LadoMaximoPx + 1, 1, Qt::white);
    DesenharPapelDeParede(larga, filled(2, 1, Qt::red), 2);
    EXPECT_TRUE(AreaIs(larga, {}, Qt::white));
}

TEST(GraphDrawing, WallpaperWithAlphaBlendsOverTheCanvas) {
    // The two pixels left at alpha 0 are blue, so ignoring alpha would show on the canvas. Red
    // with alpha 128 over white leaves 255 - 128 = 127 in green and blue, give or take 1 for
    // rounding.
    QImage figura = filled(2, 2, QColor(0, 0, 255, 0), QImage::Format_ARGB32);
    figura.setPixel(0, 0, qRgba(0, 0, 255, 255));
    figura.setPixel(1, 1, qRgba(255, 0, 0, 128));
    QImage tela = filled(20, 20, Qt::white);
    DesenharPapelDeParede(tela, figura, 3);
    EXPECT_TRUE(PixelIs(tela, 10, 10, QColor(0, 0, 255)));
    EXPECT_TRUE(PixelIs(tela, 11, 10, Qt::white));
    EXPECT_TRUE(PixelIs(tela, 10, 11, Qt::white));
    EXPECT_TRUE(PixelIs(tela, 11, 11, QColor(255, 127, 127), 1));
    EXPECT_EQ(tela.format(), QImage::Format_RGB32);
}

namespace {

// One expected pixel of a gradient. Tolerance 0 demands the exact colour; the styles that sweep by
// angle allow 1 or 2.
struct Sonda {
    int x, y;
    QColor cor;
    int tolerancia = 0;
};

// One gradient call with its probes. largura and altura are the gradient's size, not the canvas's.
// The table fills the members by position, so their order must match the rows.
struct CasoDeDegrade {
    const char* nome;
    int estilo, largura, altura, faixas;
    uint32_t inicial, final;
    std::vector<Sonda> sondas;
};

}  // namespace

// In the first row 128 bands share 1000 pixels, 7.8125 each. The probes fit band starts at k *
// 1000 / 128 rounded to the nearest pixel: 7.81 gives 8 and 23.44 gives 23, so pixel 22 is still
// band 2. The centred styles mirror their halves: columns 10 and 89 share red 10.
TEST(GraphDrawing, GradientBandsAndCentresPerStyle) {
    // The end colours are chosen so that the red channel of step k is k
    // (green falls where given), which makes band indices readable.
    const QColor branco = Qt::white;
    // The diagonal styles step by pixel position, not by the 7 passed as band count: (10, 20)
    // gives 10 + 20 + 1 = 31 in style 6 and 10 + (49 - 20) + 1 = 40 in style 7, which starts at
    // the bottom left. In the angular styles red changes by one per degree, so the side corners of
    // style 8 sit halfway at 90, while style 9 goes from start to end within 90 degrees.
    const CasoDeDegrade casos[] = {
        {"Horizontal: bands of 8 or 7 pixels",
         0,
         1000,
         4,
         128,
         platformColour(0, 200, 0),
         platformColour(127, 73, 0),
         {{0, 0, QColor(0, 200, 0)},
          {7, 3, QColor(0, 200, 0)},
          {8, 0, QColor(1, 199, 0)},
          {22, 0, QColor(2, 198, 0)},
          {23, 0, QColor(3, 197, 0)},
          {999, 3, QColor(127, 73, 0)}}},
        {"Vertical",
         1,
         4,
         1000,
         128,
         platformColour(0, 200, 0),
         platformColour(127, 73, 0),
         {{0, 0, QColor(0, 200, 0)},
          {3, 7, QColor(0, 200, 0)},
          {0, 8, QColor(1, 199, 0)},
          {2, 999, QColor(127, 73, 0)}}},
        {"Horizontal - Centro",
         2,
         100,
         3,
         128,
         platformColour(0, 0, 0),
         platformColour(50, 0, 0),
         {{0, 0, QColor(0, 0, 0)},
          {99, 2, QColor(0, 0, 0)},
          {10, 1, QColor(10, 0, 0)},
          {89, 1, QColor(10, 0, 0)},
          {49, 0, QColor(50, 0, 0)},
          {50, 0, QColor(50, 0, 0)}}},
        {"Vertical - Centro",
         3,
         3,
         100,
         128,
         platformColour(0, 0, 0),
         platformColour(50, 0, 0),
         {{0, 0, QColor(0, 0, 0)},
          {2, 99, QColor(0, 0, 0)},
          {1, 89, QColor(10, 0, 0)},
          {0, 49, QColor(50, 0, 0)},
          {0, 50, QColor(50, 0, 0)}}},
        {"Rectangular: first rectangle one step in",
         4,
         256,
         256,
         128,
         platformColour(0, 0, 0),
         platformColour(128, 0, 0),
         {{0, 100, branco},
          {100, 0, branco},
          {1, 1, QColor(0, 0, 0)},
          {255, 255, QColor(1, 0, 0)},
          {128, 128, QColor(127, 0, 0)}}},
        {"Circular",
         5,
         100,
         100,
         7,
         platformColour(0, 0, 0),
         platformColour(50, 0, 0),
         // The second ellipse still reaches the corners.
         {{0, 0, QColor(1, 0, 0)},
          {99, 99, QColor(1, 0, 0)},
          {49, 49, QColor(50, 0, 0)},
          {50, 50, QColor(50, 0, 0)}}},
        {"Diagonal #1",
         6,
         50,
         50,
         7,
         platformColour(0, 0, 0),
         platformColour(100, 0, 0),
         {{0, 0, QColor(1, 0, 0)}, {49, 49, QColor(99, 0, 0)}, {10, 20, QColor(31, 0, 0)}}},
        {"Diagonal #2",
         7,
         50,
         50,
         7,
         platformColour(0, 0, 0),
         platformColour(100, 0, 0),
         {{0, 49, QColor(1, 0, 0)}, {49, 0, QColor(99, 0, 0)}, {10, 20, QColor(40, 0, 0)}}},
        {"Piramide: start towards 225, end towards 45 degrees",
         8,
         100,
         100,
         7,
         platformColour(0, 0, 0),
         platformColour(180, 0, 0),
         {{0, 99, QColor(0, 0, 0), 1},
          {99, 0, QColor(179, 0, 0), 1},
          {0, 0, QColor(90, 0, 0), 2},
          {99, 99, QColor(90, 0, 0), 2}}},
        {"Radar: start towards 225 and 45, end towards 315 and 135 degrees",
         9,
         100,
         100,
         7,
         platformColour(0, 0, 0),
         platformColour(90, 0, 0),
         {{0, 99, QColor(0, 0, 0), 1},
          {99, 0, QColor(0, 0, 0), 1},
          {0, 0, QColor(89, 0, 0), 1},
          {99, 99, QColor(89, 0, 0), 1}}},
        {"styles 10 and 11 show the unpainted work bitmap",
         10,
         20,
         20,
         128,
         platformColour(0, 0, 0),
         platformColour(90, 0, 0),
         {{0, 0, branco}, {19, 19, branco}}},
        {"style 11",
         11,
         20,
         20,
         128,
         platformColour(0, 0, 0),
         platformColour(90, 0, 0),
         {{5, 5, branco}}},
        {"unknown styles paint as Horizontal",
         12,
         20,
         2,
         20,
         platformColour(0, 0, 0),
         platformColour(19, 0, 0),
         {{0, 0, QColor(0, 0, 0)}, {19, 1, QColor(19, 0, 0)}}},
        {"a single band is the start colour",
         0,
         20,
         2,
         1,
         platformColour(10, 20, 30),
         platformColour(90, 0, 0),
         {{0, 0, QColor(10, 20, 30)}, {19, 1, QColor(10, 20, 30)}}},
        {"no bands paints nothing",
         4,
         20,
         2,
         0,
         platformColour(10, 20, 30),
         platformColour(90, 0, 0),
         {{0, 0, branco}, {10, 1, branco}}},
    };
    for (const CasoDeDegrade& c : casos) {
        // The canvas is larger than the gradient and grey, so white probes can only come from the
        // blank working picture copied onto it. That holds for the row with no bands too: its
        // white area is still drawn.
        QImage tela = filled(c.largura + 5, c.altura + 5, QColor(7, 7, 7));
        DesenharDegrade(tela, c.estilo, c.largura, c.altura, c.inicial, c.final, c.faixas);
        for (const Sonda& s : c.sondas)
            EXPECT_TRUE(PixelIs(tela, s.x, s.y, s.cor, s.tolerancia))
                << c.nome << " at " << s.x << "," << s.y;
        // Only the work bitmap's area is drawn.
        EXPECT_TRUE(AreaIs(tela, QRect(c.largura, 0, 5, c.altura + 5), QColor(7, 7, 7))) << c.nome;
    }
}

// A canvas of the gradient's own size is drawn in place; a larger one
// through a working picture. Both must give the same pixels, in every
// style and at sizes whose steps do not divide evenly.
TEST(GraphDrawing, GradientInPlaceMatchesTheWorkingPicture) {
    const QSize tamanhos[] = {{37, 23}, {100, 100}, {64, 1}, {1, 50}, {301, 199}};
    for (const QSize tamanho : tamanhos) {
        for (int estilo = 0; estilo <= 12; ++estilo) {
            const int w = tamanho.width(), h = tamanho.height();
            // Grey shows up a difference between the two paths: a style that leaves pixels
            // unpainted must give white here as well, as the working picture does, and not let the
            // old canvas through.
            QImage noLugar = filled(w, h, QColor(7, 7, 7));
            QImage maior = filled(w + 3, h + 2, QColor(7, 7, 7));
            for (QImage* tela : {&noLugar, &maior})
                DesenharDegrade(*tela, estilo, w, h, platformColour(16, 32, 48),
                                platformColour(224, 240, 160), 128);
            EXPECT_TRUE(ImagesMatch(noLugar, maior.copy(0, 0, w, h)))
                << "style " << estilo << " at " << w << "x" << h;
        }
    }
}

// Equal colours override the style. Styles 10 and 11, which stay white when the colours differ,
// and style 4, which leaves its first row and column white, must fill completely here.
TEST(GraphDrawing, GradientWithEqualColoursFillsPlainlyInEveryStyle) {
    for (int estilo = 0; estilo <= 12; ++estilo) {
        QImage tela = filled(30, 20, Qt::white);
        DesenharDegrade(tela, estilo, 30, 20, platformColour(10, 20, 30),
                        platformColour(10, 20, 30), 128);
        EXPECT_TRUE(AreaIs(tela, {}, QColor(10, 20, 30))) << estilo;
    }
}

TEST(GraphDrawing, GradientRefusesSizesBeyondSixteenBits) {
    QImage tela = filled(4, 4, Qt::white);
    // The limit applies to the gradient's own size, so this is refused although the canvas is only
    // 4 by 4. A width of 0 is refused in the same way.
    DesenharDegrade(tela, 0, LadoMaximoPx + 1, 4, platformColour(0, 0, 0), platformColour(9, 9, 9),
                    128);
    DesenharDegrade(tela, 0, 0, 4, platformColour(0, 0, 0), platformColour(9, 9, 9), 128);
    EXPECT_TRUE(AreaIs(tela, {}, Qt::white));
}

TEST(GraphDrawing, MaskBlendsEachChannelByTheMask) {
    const QImage origem = filled(2, 2, QColor(200, 100, 0));
    const QImage mascara = imageFrom(2, 2, [](int x, int y) {
        // Each channel has its own weight. From target 100, source red 200 at weight 255 gives 100
        // + (25500 >> 8) = 199; source blue 0 gives 100 + (-25500 >> 8) = 0, because the shift
        // rounds downwards. Source green equals the target, so it stays 100 at any weight.
        const QRgb pesos[2][2] = {{qRgb(255, 255, 255), qRgb(0, 0, 0)},
                                  {qRgb(128, 64, 255), qRgb(255, 0, 128)}};
        return pesos[y][x];
    });
    QImage destino = filled(4, 4, QColor(100, 100, 100));
    MesclarComMascara(1, 1, origem, destino, &mascara);
    // t + (((s - t) * m) >> 8): a full mask falls one short going up and
    // reaches the source going down.
    EXPECT_TRUE(PixelIs(destino, 1, 1, QColor(199, 100, 0)));
    EXPECT_TRUE(PixelIs(destino, 2, 1, QColor(100, 100, 100)));
    EXPECT_TRUE(PixelIs(destino, 1, 2, QColor(150, 100, 0)));
    EXPECT_TRUE(PixelIs(destino, 2, 2, QColor(199, 100, 50)));
    EXPECT_TRUE(AreaIs(destino, QRect(0, 0, 4, 1), QColor(100, 100, 100)));

    // Off the target's edges the source is skipped.
    QImage canto = filled(4, 4, QColor(100, 100, 100));
    // Only the source's top-right pixel lands on the canvas, at (0, 3), and its weight is 0, so
    // the canvas stays clean for the next call. There the bottom-left pixel lands at (3, 0) with
    // red weight 128 and gives 150.
    MesclarComMascara(-1, 3, origem, canto, &mascara);
    EXPECT_TRUE(PixelIs(canto, 0, 3, QColor(100, 100, 100)));
    EXPECT_TRUE(AreaIs(canto, QRect(1, 0, 3, 4), QColor(100, 100, 100)));
    MesclarComMascara(3, -1, origem, canto, &mascara);
    EXPECT_TRUE(PixelIs(canto, 3, 0, QColor(150, 100, 0)));
}

TEST(GraphDrawing, MaskBlendKeepsTheTargetsFourthByte) {
    const QImage origem = filled(2, 2, QColor(200, 100, 0));
    const QImage mascara = filled(2, 2, QColor(255, 255, 255));
    // The source is opaque, so blending the fourth byte like a colour would raise this alpha of
    // 0x80.
    QImage destino = filled(2, 2, QColor(100, 100, 100, 0x80), QImage::Format_ARGB32);
    MesclarComMascara(0, 0, origem, destino, &mascara);
    EXPECT_TRUE(AreaIs(destino, {}, QColor(199, 100, 0)));
    EXPECT_TRUE(AreaIs(alphaPlane(destino), {}, QColor(0x80, 0x80, 0x80)));
}

TEST(GraphDrawing, MaskBlendRefusesASmallerMaskAndDrawsPlainlyWithout) {
    const QImage origem = filled(2, 2, QColor(200, 100, 0));
    // Each mask is too small in one direction only, so width and height both have to be checked
    // before pixels are read.
    for (QSize pequena : {QSize(1, 2), QSize(2, 1)}) {
        const QImage mascara = filled(pequena.width(), pequena.height(), Qt::white);
        QImage destino = filled(4, 4, QColor(100, 100, 100));
        MesclarComMascara(0, 0, origem, destino, &mascara);
        EXPECT_TRUE(AreaIs(destino, {}, QColor(100, 100, 100))) << pequena.width();
    }
    QImage destino = filled(4, 4, QColor(100, 100, 100));
    // Without a mask the source is copied exactly: red is 200, not the 199 of a full mask.
    MesclarComMascara(1, 1, origem, destino, nullptr);
    EXPECT_TRUE(AreaIs(destino, QRect(1, 1, 2, 2), QColor(200, 100, 0)));
    EXPECT_TRUE(AreaIs(destino, QRect(0, 0, 4, 1), QColor(100, 100, 100)));
}

TEST(GraphDrawing, PngStretchedDrawsWithItsAlpha) {
    const QImage png = imageFrom(
        3, 1,
        [](int x, int) {
            const QRgb cores[] = {qRgba(255, 0, 0, 255), qRgba(0, 0, 255, 0),
                                  qRgba(255, 0, 0, 128)};
            return cores[x];
        },
        QImage::Format_ARGB32);
    QImage tela = filled(6, 2, Qt::white);
    // Each source pixel covers two columns. The middle one is blue with alpha 0 and must leave the
    // canvas white.
    DesenharImagemPng(tela, QRect(0, 0, 6, 2), png, false);
    EXPECT_TRUE(AreaIs(tela, QRect(0, 0, 2, 2), QColor(255, 0, 0)));
    EXPECT_TRUE(AreaIs(tela, QRect(2, 0, 2, 2), Qt::white));
    EXPECT_TRUE(AreaIs(tela, QRect(4, 0, 2, 2), QColor(255, 127, 127), 1));
}

TEST(GraphDrawing, PngTiledFromTheRectanglesCorner) {
    // 3 x 2 tiles: opaque colours except a transparent bottom-right pixel.
    const QImage png = imageFrom(
        3, 2,
        [](int x, int y) {
            return x == 2 && y == 1 ? qRgba(0, 0, 0, 0) : qRgba(40 * x, 100 * y, 50, 255);
        },
        QImage::Format_ARGB32);
    QImage tela = filled(10, 8, Qt::white);
    // Seven by five holds two whole tiles each way plus one column and one row, so both far edges
    // cut a tile.
    DesenharImagemPng(tela, QRect(1, 1, 7, 5), png, true);
    const QImage esperada = imageFrom(10, 8, [&](int x, int y) {
        if (x < 1 || x >= 8 || y < 1 || y >= 6) return qRgb(255, 255, 255);
        // Subtracting 1 starts the pattern at the rectangle's corner and not at the canvas origin.
        const QRgb p = png.pixel((x - 1) % 3, (y - 1) % 2);
        return qAlpha(p) == 0 ? qRgb(255, 255, 255) : p;
    });
    EXPECT_TRUE(ImagesMatch(tela, esperada));
}

TEST(GraphDrawing, PngRefusesRectanglesBeyondSixteenBitsAndEmptyPictures) {
    const QImage png = filled(2, 2, Qt::red, QImage::Format_ARGB32);
    QImage tela = filled(4, 4, Qt::white);
    // Stretching and tiling must both refuse a rectangle one pixel too wide and a null picture.
    for (bool ladrilhar : {false, true}) {
        DesenharImagemPng(tela, QRect(0, 0, LadoMaximoPx + 1, 4), png, ladrilhar);
        DesenharImagemPng(tela, QRect(0, 0, 4, 4), QImage(), ladrilhar);
    }
    EXPECT_TRUE(AreaIs(tela, {}, Qt::white));
}

#include "support/fImg_pixels.h"

#include "platform/rtl.h"
#include "support/fImg_fx.h"
#include "tests/common/imagecompare.h"
#include "tests/support/fImg_testing.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <numbers>
#include <set>

using testing_images::AreaIs;
using testing_images::imageFrom;
using testing_images::ImagesMatch;

namespace {

QImage Padrao(int W, int H, int semente) {
    return imageFrom(W, H, [semente](int x, int y) {
        return qRgb((x * 9 + semente) & 255, (y * 7 + semente) & 255, (x * y + semente) & 255);
    });
}

TEST(TransicoesDePixels, FillTheirSlotsOfTheTable) {
    std::set<int> vistos;
    for (const TLinhaDeTransicao& linha : TransicoesDePixels()) {
        EXPECT_TRUE(vistos.insert(linha.Efeito).second) << "twice: " << linha.Efeito;
        EXPECT_EQ(RotinasDeTransicao()[linha.Efeito - 1], linha.Rotina) << linha.Efeito;
    }
    EXPECT_EQ(vistos, (std::set<int>{118, 119, 120, 121, 122, 168, 169, 170, 171}));
}

TEST(TransicoesDePixels, CrossFadeWeighsEachChannelByTheProgress) {
    const QImage origem = Padrao(13, 7, 10), nova = Padrao(13, 7, 200);
    EXPECT_TRUE(ImagesMatch(Desenhar(118, origem, nova, 100), nova));
    // p = 30: k = MulDiv(256, 30, 100) = 77, the shift rounding down.
    const QImage escura = testing_images::filled(13, 7, QColor(200, 10, 0));
    const QImage clara = testing_images::filled(13, 7, QColor(0, 110, 255));
    EXPECT_TRUE(AreaIs(Desenhar(118, escura, clara, 30), {},
                       QColor(200 - 61, 10 + 30, 0 + 76)));  // -60.2, 30.08, 76.7
}

// The rotation as a bottom-up bitmap sees it: rows counted from the bottom,
// the destination pixel found by 16.16 fixed-point arithmetic.
QImage GiradaDeReferencia(const QImage& origem, const QImage& nova, int a, int b, double angulo) {
    const int W = nova.width(), H = nova.height();
    const int64_t S = int64_t(std::trunc(std::sin(-angulo) * 65536));
    const int64_t C = int64_t(std::trunc(std::cos(-angulo) * 65536));
    return imageFrom(W, H, [&](int x, int y) {
        const int64_t u = x + 1 - a, v = (H - 1 - y) + 1 - b;
        const int64_t fx = a + ((u * C - v * S) >> 16), fy = b + ((u * S + v * C) >> 16);
        if (fx < 0 || fx >= W || fy < 0 || fy >= H) return origem.pixel(x, y);
        return nova.pixel(int(fx), H - 1 - int(fy));
    });
}

TEST(TransicoesDePixels, SwingsTurnAboutTheirCorner) {
    constexpr int W = 37, H = 23;
    const QImage origem = Padrao(W, H, 10), nova = Padrao(W, H, 200);
    struct Caso {
        int efeito, a, b, sentido;
    } casos[] = {{119, -1, -1, 1}, {120, -1, H, -1}, {121, W, -1, -1}, {122, W, H, 1}};
    for (const Caso& caso : casos) {
        for (int p : {1, 30, 50, 77, 99, 100}) {
            const double angulo = caso.sentido * (100 - p) * std::numbers::pi / 200;
            EXPECT_TRUE(ImagesMatch(Desenhar(caso.efeito, origem, nova, p),
                                    GiradaDeReferencia(origem, nova, caso.a, caso.b, angulo)))
                << "effect " << caso.efeito << " at p = " << p;
        }
    }
}

TEST(TransicoesDePixels, SwingsEndOnePixelOffTheNewPicture) {
    constexpr int W = 20, H = 12;
    const QImage origem = Padrao(W, H, 10), nova = Padrao(W, H, 200);
    const QImage esperado = imageFrom(W, H, [&](int x, int y) {
        return x == W - 1 || y == 0 ? origem.pixel(x, y) : nova.pixel(x + 1, y - 1);
    });
    for (int efeito : {119, 120, 121, 122})
        EXPECT_TRUE(ImagesMatch(Desenhar(efeito, origem, nova, 100), esperado)) << efeito;
}

TEST(TransicoesDePixels, SwingsCarryTheNewPictureFromTheirSideOfThePage) {
    // A quarter turn less a tenth: what shows of the new picture lies along
    // the page edge it swings in over.
    constexpr int W = 60, H = 60;
    const QImage origem = testing_images::filled(W, H, Qt::black);
    const QImage nova = testing_images::filled(W, H, Qt::white);
    struct Caso {
        int efeito;
        QRect mostrada, coberta;  // near the pivot's edge; the far corner
    } casos[] = {{119, {0, 0, 2, 30}, {40, 40, 20, 20}},
                 {120, {0, 30, 2, 30}, {40, 0, 20, 20}},
                 {121, {58, 2, 2, 28}, {0, 40, 20, 20}},
                 {122, {58, 30, 2, 30}, {0, 0, 20, 20}}};
    for (const Caso& caso : casos) {
        const QImage quadro = Desenhar(caso.efeito, origem, nova, 10);
        EXPECT_TRUE(AreaIs(quadro, caso.mostrada, Qt::white)) << caso.efeito;
        EXPECT_TRUE(AreaIs(quadro, caso.coberta, Qt::black)) << caso.efeito;
    }
}

// Every column its own colour, so a stretched frame tells which column of
// which picture each display column shows.
QImage PorColuna(int W, int H, int base) {
    return imageFrom(W, H, [base](int x, int) { return qRgb(base, x % 256, x / 256); });
}

TEST(TransicoesDePixels, PixelateMagnifiesTheMiddleOfThePage) {
    constexpr int W = 800, H = 6;
    const QImage origem = PorColuna(W, H, 10), nova = PorColuna(W, H, 200);
    struct Caso {
        int p, x, largura;
        int vermelho;  // of the picture stretched: old, blended half-way or new
    } casos[] = {
        {20, rtl::mulDiv(160, 180 - rtl::mulDiv(20, 82, 50), 100), 0, 10},
        // At the middle a 16-pixel strip is stretched to 2368 pixels.
        {50, 392, 16, 10 + ((128 * 190) >> 8)},
        {70, rtl::mulDiv(240, rtl::mulDiv(-30, 82, 50) + 180, 100), 0, 200},
    };
    for (Caso caso : casos) {
        if (caso.largura == 0) caso.largura = W - 2 * caso.x;
        const int esticada = W + 4 * caso.x;
        const QImage esperado = imageFrom(W, H, [&](int X, int) {
            const int i = X + 2 * caso.x;
            const int coluna = caso.x + (2 * i + 1) * caso.largura / (2 * esticada);
            return qRgb(caso.vermelho, coluna % 256, coluna / 256);
        });
        EXPECT_TRUE(ImagesMatch(Desenhar(168, origem, nova, caso.p), esperado)) << "p = " << caso.p;
    }
    EXPECT_TRUE(ImagesMatch(Desenhar(168, origem, nova, 100), nova));
}

TEST(TransicoesDePixels, PixelateBlendsTheNewPictureInAroundTheMiddle) {
    // Uniform pictures, so only the blend shows: 5p - 200 percent of the new
    // one from p = 41 to 59, nothing of it before.
    const QImage origem = testing_images::filled(80, 60, QColor(0, 0, 0));
    const QImage nova = testing_images::filled(80, 60, QColor(200, 200, 200));
    struct Caso {
        int p, cinza;
    } casos[] = {{40, 0},
                 {41, (200 * rtl::mulDiv(256, 5, 100)) >> 8},
                 {50, 100},
                 {59, (200 * rtl::mulDiv(256, 95, 100)) >> 8}};
    for (const Caso& caso : casos)
        EXPECT_TRUE(AreaIs(Desenhar(168, origem, nova, caso.p), {},
                           QColor(caso.cinza, caso.cinza, caso.cinza)))
            << "p = " << caso.p;
}

// The dissolves as a bottom-up bitmap walks them: the pixels, rows (bottom
// row first) or columns whose draw from seed W + H falls below p show the new
// picture.
QImage DissolvidaDeReferencia(int efeito, const QImage& origem, const QImage& nova, int p) {
    const int W = nova.width(), H = nova.height();
    rtl::RandomGenerator sorteio{uint32_t(W + H)};
    const auto mostra = [&] { return sorteio.below(100) < p; };
    QImage esperado = origem.copy();
    const auto copiar = [&](QRect area) {
        QPainter(&esperado).drawImage(area.topLeft(), nova, area);
    };
    if (efeito == 171) {
        for (int x = 0; x < W; ++x)
            if (mostra()) copiar({x, 0, 1, H});
        return esperado;
    }
    for (int y = H - 1; y >= 0; --y) {
        if (efeito == 170) {
            if (mostra()) copiar({0, y, W, 1});
            continue;
        }
        for (int x = 0; x < W; ++x)
            if (mostra()) copiar({x, y, 1, 1});
    }
    return esperado;
}

TEST(TransicoesDePixels, DissolvesFollowTheBottomUpOrderOfTheDraws) {
    // Odd sizes, and rows shorter than the draws worked out together.
    for (QSize tamanho : {QSize(37, 23), QSize(5, 9), QSize(64, 3)}) {
        const QImage origem = Padrao(tamanho.width(), tamanho.height(), 10);
        const QImage nova = Padrao(tamanho.width(), tamanho.height(), 200);
        for (int efeito : {169, 170, 171}) {
            for (int p : {1, 33, 50, 99, 100}) {
                rtl::processRandom().seed = 987654;
                EXPECT_TRUE(ImagesMatch(Desenhar(efeito, origem, nova, p),
                                        DissolvidaDeReferencia(efeito, origem, nova, p)))
                    << "effect " << efeito << " at p = " << p << " on " << tamanho.width() << "x"
                    << tamanho.height();
                EXPECT_EQ(rtl::processRandom().seed, 987654u) << efeito;
            }
        }
    }
}

TEST(TransicoesDePixels, DissolvesShowEverythingAtTheEndAndKeepWhatTheyShowed) {
    const QImage origem = Padrao(31, 17, 10), nova = Padrao(31, 17, 200);
    for (int efeito : {169, 170, 171}) {
        EXPECT_TRUE(ImagesMatch(Desenhar(efeito, origem, nova, 100), nova)) << efeito;
        // What shows at 40 still shows at 60: drawn over the frame of 40 the
        // frame of 60 changes nothing.
        const QImage quarenta = Desenhar(efeito, origem, nova, 40);
        const QImage sessenta = Desenhar(efeito, origem, nova, 60);
        EXPECT_TRUE(ImagesMatch(Desenhar(efeito, quarenta, nova, 60), sessenta)) << efeito;
    }
}

TEST(TransicoesDePixels, DrawsAfterARowDissolveContinueAsWithoutIt) {
    rtl::processRandom().seed = 31337;
    rtl::RandomGenerator semDissolucao{31337};
    semDissolucao.below(10);
    rtl::random(10);
    Desenhar(170, Padrao(30, 20, 10), Padrao(30, 20, 200), 50);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rtl::random(1000), semDissolucao.below(1000)) << i;
}

TEST(TSementeTemporaria, PutsThePreviousSeedBackAlsoOnAnException) {
    rtl::processRandom().seed = 55;
    try {
        const TSementeTemporaria semente(9);
        EXPECT_EQ(rtl::processRandom().seed, 9u);
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(rtl::processRandom().seed, 55u);
}

}  // namespace

#include "support/fImg_effect.h"

#include "tests/common/imagecompare.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

using testing_images::AreaIs;
using testing_images::ImagesMatch;
using testing_images::PixelIs;

namespace {

QImage Padrao(int W, int H, int semente) {
    QImage imagem(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            imagem.setPixel(x, y, qRgb((x * 9 + semente) & 255, (y * 7 + semente) & 255, semente));
    return imagem;
}

QImage Cheia(int W, int H, QRgb cor) {
    QImage imagem(W, H, QImage::Format_RGB32);
    imagem.fill(cor);
    return imagem;
}

QImage Gerada(int W, int H, const std::function<QRgb(int x, int y)>& cor) {
    QImage imagem(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) imagem.setPixel(x, y, cor(x, y));
    return imagem;
}

TEST(TamanhoEscalado, ScalesTheLongerSideAndKeepsTheAspect) {
    struct Caso {
        int W, H, p, sw, sh;
    } casos[] = {{64, 48, 50, 32, 24},       {48, 64, 50, 24, 32},      {800, 600, 1, 8, 6},
                 {1920, 1080, 33, 634, 357}, {100, 100, 100, 100, 100}, {64, 48, 30, 19, 14}};
    for (const Caso& caso : casos) {
        const TTamanhoEscalado t = TamanhoEscalado(caso.W, caso.H, caso.p);
        EXPECT_EQ(t.Largura, caso.sw) << caso.W << "x" << caso.H << " p " << caso.p;
        EXPECT_EQ(t.Altura, caso.sh) << caso.W << "x" << caso.H << " p " << caso.p;
    }
}

TEST(TransferirBloco, CopiesClippedOnBothSides) {
    const QImage fonte = Padrao(20, 10, 40);
    QImage exibicao = Cheia(16, 12, qRgb(1, 2, 3));
    // From column -2 of the source (outside it) and beyond the display's
    // right and bottom edges.
    TransferirBloco(exibicao, fonte, {-2, 30, 0, 30}, {0, 10, 4, 10});
    QImage esperado = Cheia(16, 12, qRgb(1, 2, 3));
    QPainter pintor(&esperado);
    pintor.drawImage(QPoint(2, 4), fonte, QRect(0, 0, 14, 8));
    pintor.end();
    EXPECT_TRUE(ImagesMatch(exibicao, esperado));
}

TEST(TransferirBloco, StretchesToTheNearestPixelAndMirrors) {
    const QImage fonte = Padrao(4, 2, 40);
    QImage exibicao = Cheia(8, 4, 0);
    TransferirBloco(exibicao, fonte, {0, 4, 0, 8}, {0, 2, 0, 4});
    EXPECT_TRUE(ImagesMatch(exibicao,
                            Gerada(8, 4, [&](int x, int y) { return fonte.pixel(x / 2, y / 2); })));

    QImage espelhada = Cheia(4, 2, 0);
    TransferirBloco(espelhada, fonte, {0, 4, 0, 4, true}, FaixaNoLugar(0, 2));
    EXPECT_TRUE(
        ImagesMatch(espelhada, Gerada(4, 2, [&](int x, int y) { return fonte.pixel(3 - x, y); })));

    QImage reduzida = Cheia(2, 2, 0);
    TransferirBloco(reduzida, Gerada(4, 2, [](int x, int) { return qRgb(x / 2 * 90, 0, 0); }),
                    {0, 4, 0, 2}, FaixaNoLugar(0, 2));
    EXPECT_TRUE(PixelIs(reduzida, 0, 0, qRgb(0, 0, 0)));
    EXPECT_TRUE(PixelIs(reduzida, 1, 0, qRgb(90, 0, 0)));
}

TEST(TransferirBloco, EmptyMappingsDrawNothing) {
    const QImage fonte = Padrao(8, 8, 40);
    QImage exibicao = Cheia(8, 8, qRgb(5, 5, 5));
    TransferirBloco(exibicao, fonte, {0, 0, 0, 8}, FaixaNoLugar(0, 8));
    TransferirBloco(exibicao, fonte, {0, 8, 3, 0}, FaixaNoLugar(0, 8));
    TransferirBloco(exibicao, fonte, {0, 8, 9, 8}, FaixaNoLugar(0, 8));
    EXPECT_TRUE(AreaIs(exibicao, {}, qRgb(5, 5, 5)));
}

TEST(TransferirBloco, MovesWithinTheDisplayAsIfReadFirst) {
    struct Caso {
        TFaixa colunas, linhas;
        int dx, dy;
    } casos[] = {{{0, 12, 4, 12}, FaixaNoLugar(0, 10), 4, 0},
                 {{4, 12, 0, 12}, FaixaNoLugar(0, 10), -4, 0},
                 {FaixaNoLugar(0, 16), {0, 7, 3, 7}, 0, 3},
                 {FaixaNoLugar(0, 16), {3, 7, 0, 7}, 0, -3}};
    const QImage origem = Padrao(16, 10, 70);
    for (const Caso& caso : casos) {
        QImage exibicao = origem.copy();
        TransferirBloco(exibicao, exibicao, caso.colunas, caso.linhas);
        QImage esperado = origem.copy();
        QPainter pintor(&esperado);
        pintor.drawImage(QPoint(caso.colunas.Destino, caso.linhas.Destino), origem,
                         QRect(caso.colunas.Origem, caso.linhas.Origem, caso.colunas.TamanhoOrigem,
                               caso.linhas.TamanhoOrigem));
        pintor.end();
        EXPECT_TRUE(ImagesMatch(exibicao, esperado)) << caso.dx << "," << caso.dy;
    }
}

TEST(TransferirBloco, LargePagesDoNotOverflow) {
    // Doubling 30000 columns takes products past 2^31.
    const QImage fonte = Gerada(30000, 1, [](int x, int) { return qRgb(x & 255, x >> 8, 7); });
    QImage exibicao = Cheia(60000, 1, 0);
    TransferirBloco(exibicao, fonte, {0, 30000, 0, 60000}, FaixaNoLugar(0, 1));
    EXPECT_TRUE(
        ImagesMatch(exibicao, Gerada(60000, 1, [&](int x, int) { return fonte.pixel(x / 2, 0); })));
}

// Reads the shading offset of every column (row) from a grey picture.
TEST(TransferirBloco, MirrorsWithinTheDisplayAsIfReadFirst) {
    const QImage origem = Padrao(16, 10, 70);
    for (bool horizontal : {true, false}) {
        QImage exibicao = origem.copy();
        if (horizontal)
            TransferirBloco(exibicao, exibicao, {0, 16, 0, 16, true}, FaixaNoLugar(0, 10));
        else
            TransferirBloco(exibicao, exibicao, FaixaNoLugar(0, 16), {0, 10, 0, 10, true});
        EXPECT_TRUE(ImagesMatch(exibicao, origem.mirrored(horizontal, !horizontal))) << horizontal;
    }
}

TEST(TransferirBloco, StretchesWithinTheDisplayAsIfReadFirst) {
    // Every pixel its own colour, so that a row read after it was written
    // shows.
    const QImage origem = Gerada(24, 20, [](int x, int y) { return qRgb(x * 10, y * 12, 99); });
    struct Caso {
        TFaixa colunas, linhas;
    } casos[] = {
        // Magnified about the middle, as the zoom through the middle does,
        // along both axes and along the rows alone.
        {{6, 12, -6, 36}, {5, 10, -5, 30}},
        {FaixaNoLugar(0, 24), {5, 10, -5, 30}},
        // Magnified about rows off the middle, by about two and by less.
        {FaixaNoLugar(0, 24), {2, 12, -1, 25}},
        {FaixaNoLugar(0, 24), {3, 14, 0, 20}},
        // Shrunk into the middle.
        {{0, 24, 6, 12}, {0, 20, 5, 10}},
    };
    for (const Caso& caso : casos) {
        QImage exibicao = origem.copy();
        TransferirBloco(exibicao, exibicao, caso.colunas, caso.linhas);
        QImage esperado = origem.copy();
        TransferirBloco(esperado, origem, caso.colunas, caso.linhas);
        EXPECT_TRUE(ImagesMatch(exibicao, esperado))
            << "rows " << caso.linhas.Origem << "+" << caso.linhas.TamanhoOrigem << " onto "
            << caso.linhas.Destino << "+" << caso.linhas.TamanhoDestino;
    }
}

struct CasoDeSombra {
    bool colunas;
    int profundidade, inicio, n;
};

QImage Sombreada(const CasoDeSombra& caso, int W, int H) {
    QImage imagem = Cheia(W, H, qRgb(128, 128, 128));
    if (caso.colunas)
        SombrearColunas(imagem, caso.profundidade, caso.inicio, caso.n);
    else
        SombrearLinhas(imagem, caso.profundidade, caso.inicio, caso.n);
    return imagem;
}

TEST(Sombrear, BandsOfOneOrNoDepthStayAsTheyAre) {
    for (bool colunas : {true, false})
        for (auto [profundidade, n] : {std::pair{48, 1}, std::pair{0, 40}})
            EXPECT_TRUE(AreaIs(Sombreada({colunas, profundidade, 5, n}, 100, 100), {},
                               qRgb(128, 128, 128)));
}

TEST(Sombrear, DarkensTheEdgesOfTheBandMost) {
    struct Caso {
        CasoDeSombra sombra;
        int borda, meio, fim;  // offsets at the band's first, middle and last pixel
    } casos[] = {
        {{true, 48, 10, 80}, -48, -8, -47},   // narrow band: steps of 48 div 40
        {{false, 48, 10, 80}, -48, -8, -47},  //
        {{true, 10, 10, 80}, -10, 0, -9},     // wide band: one step every 40 div 10
        {{false, 10, 10, 80}, -10, 0, -9},
    };
    for (const Caso& caso : casos) {
        const QImage imagem = Sombreada(caso.sombra, 120, 120);
        const auto faixa = [&](int i, int tamanho) {
            return caso.sombra.colunas ? QRect(caso.sombra.inicio + i, 0, tamanho, 120)
                                       : QRect(0, caso.sombra.inicio + i, 120, tamanho);
        };
        const auto cinza = [](int deslocamento) {
            return qRgb(128 + deslocamento, 128 + deslocamento, 128 + deslocamento);
        };
        EXPECT_TRUE(AreaIs(imagem, faixa(-10, 10), cinza(0)));
        EXPECT_TRUE(AreaIs(imagem, faixa(0, 1), cinza(caso.borda)));
        EXPECT_TRUE(AreaIs(imagem, faixa(40, 1), cinza(caso.meio)));
        EXPECT_TRUE(AreaIs(imagem, faixa(79, 1), cinza(caso.fim)));
        EXPECT_TRUE(AreaIs(imagem, faixa(80, 30), cinza(0)));
    }
}

TEST(MesclarRetangulo, MovesEachChannelTowardsTheDestination) {
    struct Caso {
        int percentual, d, n, esperado;
    } casos[] = {{50, 0, 200, 100}, {50, 200, 0, 100}, {100, 30, 220, 220},
                 {0, 30, 220, 30},  {50, 10, 9, 9},    {25, 0, 255, 63}};
    for (const Caso& caso : casos) {
        QImage exibicao = Cheia(10, 10, qRgb(caso.d, caso.d, caso.d));
        const QImage destino = Cheia(10, 10, qRgb(caso.n, caso.n, caso.n));
        MesclarRetangulo(exibicao, destino, caso.percentual, 2, 3, 4, 5);
        const QRgb e = qRgb(caso.esperado, caso.esperado, caso.esperado);
        EXPECT_TRUE(AreaIs(exibicao, QRect(2, 3, 4, 5), e)) << caso.percentual << " " << caso.d;
        EXPECT_TRUE(AreaIs(exibicao, QRect(0, 0, 10, 3), qRgb(caso.d, caso.d, caso.d)));
    }
}

TEST(DesenharImagemGirada, AtAngleZeroTakesThePixelRightAndAbove) {
    const QImage destino = Padrao(12, 9, 30);
    const QImage origem = Cheia(12, 9, qRgb(1, 1, 1));
    for (auto [a, b] : {std::pair{-1, -1}, std::pair{5, 3}, std::pair{12, 9}}) {
        QImage exibicao = origem.copy();
        DesenharImagemGirada(exibicao, destino, a, b, 0);
        const QImage esperado = Gerada(12, 9, [&](int x, int y) {
            return x == 11 || y == 0 ? origem.pixel(x, y) : destino.pixel(x + 1, y - 1);
        });
        EXPECT_TRUE(ImagesMatch(exibicao, esperado)) << a << "," << b;
    }
}

TEST(DesenharImagemGirada, LargePagesDoNotOverflow) {
    // 40000 columns times 65536 pass 2^31.
    const QImage destino = Gerada(40000, 2, [](int x, int y) { return qRgb(x & 255, x >> 8, y); });
    const QImage origem = Cheia(40000, 2, qRgb(1, 1, 1));
    QImage exibicao = origem.copy();
    DesenharImagemGirada(exibicao, destino, 0, 0, 0);
    EXPECT_TRUE(ImagesMatch(exibicao, Gerada(40000, 2, [&](int x, int y) {
                                return x == 39999 || y == 0 ? origem.pixel(x, y)
                                                            : destino.pixel(x + 1, 0);
                            })));
}

TEST(DesenharImagemGirada, PositiveAngleTurnsCounterClockwise) {
    // A quarter turn about the middle of an 8 x 8 picture puts its top row up
    // the left side, read from the bottom.
    const QImage destino = Padrao(8, 8, 30);
    const QImage origem = Cheia(8, 8, qRgb(1, 1, 1));
    QImage exibicao = origem.copy();
    DesenharImagemGirada(exibicao, destino, 4, 4, std::numbers::pi / 2);
    const QImage esperado = Gerada(
        8, 8, [&](int x, int y) { return y == 0 ? origem.pixel(x, y) : destino.pixel(8 - y, x); });
    EXPECT_TRUE(ImagesMatch(exibicao, esperado));
}

TEST(GirarPontos, TurnsClockwiseOnTheScreen) {
    std::vector<QPoint> pontos{{10, 0}, {0, 0}, {3, 4}};
    GirarPontos(pontos, 0, 0, std::numbers::pi / 2);
    EXPECT_EQ(pontos, (std::vector<QPoint>{{0, 10}, {0, 0}, {-4, 3}}));
    GirarPontos(pontos, 1, 1, std::numbers::pi);
    EXPECT_EQ(pontos, (std::vector<QPoint>{{2, -8}, {2, 2}, {6, -1}}));
}

}  // namespace

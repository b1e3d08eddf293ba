#include "support/fImg_regiao.h"

#include "platform/rtl.h"
#include "tests/common/imagecompare.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <numbers>
#include <vector>

using testing_images::AreaIs;
using testing_images::ImagesMatch;
using testing_images::PixelIs;

namespace {

const QRgb Preto = qRgb(0, 0, 0);
const QRgb Branco = qRgb(255, 255, 255);

QImage Cheia(int W, int H, QRgb cor) {
    QImage imagem(W, H, QImage::Format_RGB32);
    imagem.fill(cor);
    return imagem;
}

// The region made visible: white where it is covered, black elsewhere.
QImage Pintar(const TComplexRegion& regiao) {
    QImage exibicao = Cheia(regiao.Largura(), regiao.Altura(), Preto);
    regiao.CopyThrough(exibicao, Cheia(regiao.Largura(), regiao.Altura(), Branco));
    return exibicao;
}

QImage ComRetangulos(int W, int H, const std::vector<QRect>& retangulos) {
    QImage imagem = Cheia(W, H, Preto);
    QPainter pintor(&imagem);
    for (const QRect& r : retangulos) pintor.fillRect(r, Qt::white);
    return imagem;
}

QImage ComRegiao(int W, int H, const QRegion& regiao) {
    return ComRetangulos(W, H, std::vector<QRect>(regiao.begin(), regiao.end()));
}

TEST(TComplexRegion, EmptyClearedAndInvertedRectanglesCoverNothing) {
    TComplexRegion regiao(20, 10);
    EXPECT_TRUE(AreaIs(Pintar(regiao), {}, Preto));
    regiao.AddRect(2, 2, 8, 8);
    regiao.Clear();
    EXPECT_TRUE(AreaIs(Pintar(regiao), {}, Preto));
    regiao.AddRect(5, 5, 5, 9);
    regiao.AddRect(9, 2, 3, 8);
    regiao.AddRect(3, 8, 9, 2);
    regiao.AddRect(30, 0, 40, 10);
    EXPECT_TRUE(AreaIs(Pintar(regiao), {}, Preto));
}

TEST(TComplexRegion, ManyOverlappingRectanglesMakeTheirUnion) {
    rtl::RandomGenerator sorteio{99};
    TComplexRegion regiao(90, 70);
    std::vector<QRect> retangulos;
    for (int i = 0; i < 2000; ++i) {
        const int l = sorteio.below(110) - 10, t = sorteio.below(90) - 10;
        const int w = sorteio.below(12), h = sorteio.below(5);
        regiao.AddRect(l, t, l + w, t + h);
        retangulos.emplace_back(l, t, w, h);
    }
    EXPECT_TRUE(ImagesMatch(Pintar(regiao), ComRetangulos(90, 70, retangulos)));
}

TEST(TComplexRegion, CopyThroughLeavesTheUncoveredDisplayAlone) {
    TComplexRegion regiao(12, 6);
    regiao.AddRect(1, 1, 4, 3);
    regiao.AddRect(9, 0, 12, 6);
    QImage exibicao = Cheia(12, 6, qRgb(7, 8, 9));
    regiao.CopyThrough(exibicao, Cheia(12, 6, Branco));
    QImage esperado = Cheia(12, 6, qRgb(7, 8, 9));
    QPainter(&esperado).fillRect(QRect(1, 1, 3, 2), Qt::white);
    QPainter(&esperado).fillRect(QRect(9, 0, 3, 6), Qt::white);
    EXPECT_TRUE(ImagesMatch(exibicao, esperado));
}

TEST(TComplexRegion, IntersectKeepsWhatBothCover) {
    TComplexRegion regiao(30, 20);
    regiao.AddRect(2, 2, 20, 12);
    regiao.AddRect(25, 0, 30, 20);
    TComplexRegion outra(30, 20);
    outra.AddRect(10, 5, 28, 18);
    regiao.Intersect(outra);
    const std::vector<QRect> ambas{QRect(10, 5, 10, 7), QRect(25, 5, 3, 13)};
    EXPECT_TRUE(ImagesMatch(Pintar(regiao), ComRetangulos(30, 20, ambas)));
    EXPECT_TRUE(regiao.Covers(12, 6));
    EXPECT_FALSE(regiao.Covers(3, 3));

    // Beyond a smaller page the other region covers nothing.
    TComplexRegion pequena(12, 8);
    pequena.AddRect(0, 0, 12, 8);
    regiao.Intersect(pequena);
    EXPECT_TRUE(ImagesMatch(Pintar(regiao), ComRetangulos(30, 20, {QRect(10, 5, 2, 3)})));
    EXPECT_FALSE(regiao.Covers(26, 6));

    // Emptied, it still takes new rectangles.
    regiao.Intersect(TComplexRegion(30, 20));
    EXPECT_TRUE(AreaIs(Pintar(regiao), {}, Preto));
    regiao.AddRect(0, 0, 4, 4);
    EXPECT_TRUE(ImagesMatch(Pintar(regiao), ComRetangulos(30, 20, {QRect(0, 0, 4, 4)})));
}

TEST(TComplexRegion, IntersectHoldsForRunsAndMasksAlike) {
    // A single rectangle keeps one run a row; several overlapping ones need
    // the mask, whose rows are words of 64 pixels: pages of one word and of
    // several, and an other page narrower or wider. Every pairing against
    // Qt's own region arithmetic.
    rtl::RandomGenerator sorteio{77};
    const auto sortear = [&](int quantos, QSize pagina, TComplexRegion& regiao, QRegion& esperada) {
        const int w = pagina.width(), h = pagina.height();
        for (int i = 0; i < quantos; ++i) {
            const QRect r(sorteio.below(w + 2) - 5, sorteio.below(h - 2) - 5,
                          1 + sorteio.below(w * 5 / 8), 1 + sorteio.below(h * 5 / 8));
            regiao.AddRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
            esperada += r;
        }
    };
    const struct {
        QSize A, B;
    } paginas[] = {
        {{48, 32}, {48, 32}}, {{150, 24}, {150, 24}}, {{150, 24}, {70, 40}}, {{70, 40}, {150, 24}}};
    for (const auto& [paginaA, paginaB] : paginas)
        for (int quantosA : {1, 6})
            for (int quantosB : {0, 1, 6})
                for (int vez = 0; vez < 5; ++vez) {
                    TComplexRegion a(paginaA.width(), paginaA.height()),
                        b(paginaB.width(), paginaB.height());
                    QRegion esperadaA, esperadaB;
                    sortear(quantosA, paginaA, a, esperadaA);
                    sortear(quantosB, paginaB, b, esperadaB);
                    a.Intersect(b);
                    const QRegion comum = esperadaA & esperadaB & QRegion(QRect({}, paginaA)) &
                                          QRegion(QRect({}, paginaB));
                    QImage pintada = Cheia(paginaA.width(), paginaA.height(), Preto);
                    QPainter pintor(&pintada);
                    for (const QRect& r : comum) pintor.fillRect(r, Qt::white);
                    pintor.end();
                    EXPECT_TRUE(ImagesMatch(Pintar(a), pintada))
                        << paginaA.width() << " " << quantosA << " & " << paginaB.width() << " "
                        << quantosB;
                    // Covers answers past the bounds that the copy stops at.
                    int diferentes = 0;
                    for (int y = 0; y < paginaA.height(); ++y)
                        for (int x = 0; x < paginaA.width(); ++x)
                            diferentes += a.Covers(x, y) != comum.contains(QPoint(x, y));
                    EXPECT_EQ(diferentes, 0) << paginaA.width() << " & " << paginaB.width();
                }
}

TEST(TComplexRegion, ARegionMadeForABoxCoversWhatItIsGivenInsideTheBoxOnly) {
    // Rectangles, rectangles changed over and intersections with a region of
    // the whole page and with one of another box, in runs (one rectangle) and
    // in the mask (several), against Qt's own region arithmetic.
    constexpr int W = 150, H = 40;
    const QRect pagina(0, 0, W, H);
    rtl::RandomGenerator sorteio{31};
    const auto sortear = [&](int quantos, TComplexRegion& regiao, QRegion& esperada) {
        for (int i = 0; i < quantos; ++i) {
            const QRect r(sorteio.below(W + 10) - 10, sorteio.below(H + 10) - 10,
                          1 + sorteio.below(W / 2), 1 + sorteio.below(H / 2));
            const QPoint cantos[] = {r.topLeft(),
                                     {r.left() + r.width(), r.top()},
                                     {r.left() + r.width(), r.top() + r.height()},
                                     {r.left(), r.top() + r.height()}};
            if (i % 2 == 0) {
                regiao.AddRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
                esperada += r;
            } else {
                regiao.AddPolygon(cantos, TCombinacao::OuExclusivo);
                esperada ^= r;
            }
        }
    };
    const QRect caixas[] = {QRect(70, 5, 40, 20), QRect(0, 0, 90, 30), QRect(130, -5, 40, 60),
                            QRect(-20, 10, 30, 100), QRect(60, 10, 0, 10)};
    const QRect outras[] = {pagina, QRect(75, 0, 70, 18)};
    for (const QRect& caixa : caixas)
        for (const QRect& outraCaixa : outras)
            for (int quantos : {1, 7})
                for (int vez = 0; vez < 4; ++vez) {
                    SCOPED_TRACE(testing::Message() << caixa.x() << "," << caixa.y() << " & "
                                                    << outraCaixa.x() << " x" << quantos);
                    TComplexRegion regiao(W, H, caixa), outra(W, H, outraCaixa);
                    QRegion esperada, daOutra;
                    sortear(quantos, regiao, esperada);
                    esperada &= caixa & pagina;
                    EXPECT_TRUE(ImagesMatch(Pintar(regiao), ComRegiao(W, H, esperada)));
                    sortear(quantos, outra, daOutra);
                    regiao.Intersect(outra);
                    esperada &= daOutra & outraCaixa;
                    EXPECT_TRUE(ImagesMatch(Pintar(regiao), ComRegiao(W, H, esperada)));
                    int diferentes = 0;
                    for (int y = -1; y <= H; ++y)
                        for (int x = -1; x <= W; ++x)
                            diferentes += regiao.Covers(x, y) != esperada.contains(QPoint(x, y));
                    EXPECT_EQ(diferentes, 0);
                }
}

TEST(TComplexRegion, PolygonsSamplePixelCentresWithTheWindingRule) {
    TComplexRegion quadrado(20, 20);
    const QPoint cantos[] = {{2, 3}, {12, 3}, {12, 9}, {2, 9}};
    quadrado.AddPolygon(cantos);
    EXPECT_TRUE(ImagesMatch(Pintar(quadrado), ComRetangulos(20, 20, {QRect(2, 3, 10, 6)})));

    // A five-pointed star drawn in one stroke winds twice round its middle,
    // which the even-odd rule would leave out.
    TComplexRegion estrela(100, 100);
    std::vector<QPoint> pontas;
    for (int k = 0; k < 5; ++k) {
        const double angulo = -std::numbers::pi / 2 + k * 4 * std::numbers::pi / 5;
        pontas.emplace_back(50 + int(std::lround(45 * std::cos(angulo))),
                            50 + int(std::lround(45 * std::sin(angulo))));
    }
    estrela.AddPolygon(pontas);
    const QImage pintada = Pintar(estrela);
    EXPECT_TRUE(AreaIs(pintada, QRect(45, 45, 10, 10), Branco));
    EXPECT_TRUE(PixelIs(pintada, 50, 15, Branco));
    EXPECT_TRUE(PixelIs(pintada, 2, 2, Preto));

    const int coordenadas[] = {1, 1, 15, 15, 3};  // two points and a stray value
    EXPECT_TRUE(AreaIs(Pintar(CriarRegiaoPoligonal(20, 20, coordenadas)), {}, Preto));
}

TEST(TComplexRegion, EllipsesSamplePixelCentres) {
    struct Caso {
        QRect caixa;
        double cx, cy, rx, ry;
    } casos[] = {{QRect(10, 10, 20, 20), 20, 20, 10, 10}, {QRect(5, 9, 30, 13), 20, 15.5, 15, 6.5}};
    for (const Caso& caso : casos) {
        TComplexRegion regiao(40, 40);
        regiao.AddEllipse(caso.caixa.left(), caso.caixa.top(), caso.caixa.right() + 1,
                          caso.caixa.bottom() + 1);
        const QImage esperado = testing_images::imageFrom(40, 40, [&](int x, int y) {
            const double dx = (x + 0.5 - caso.cx) / caso.rx, dy = (y + 0.5 - caso.cy) / caso.ry;
            return dx * dx + dy * dy < 1 ? Branco : Preto;
        });
        EXPECT_TRUE(ImagesMatch(Pintar(regiao), esperado)) << caso.rx << " x " << caso.ry;
    }
    TComplexRegion vazia(40, 40);
    vazia.AddEllipse(30, 10, 10, 30);
    vazia.AddEllipse(10, 10, 30, 10);
    EXPECT_TRUE(AreaIs(Pintar(vazia), {}, Preto));
}

TEST(TComplexRegion, ExclusiveOrChangesCoveredAndUncoveredOver) {
    // Against Qt's own region arithmetic, with rectangles given as polygons
    // (which cover the same pixels).
    rtl::RandomGenerator sorteio{2024};
    TComplexRegion regiao(60, 40);
    QRegion esperada;
    for (int i = 0; i < 300; ++i) {
        const int l = sorteio.below(70) - 5, t = sorteio.below(50) - 5;
        const QRect r(l, t, 1 + sorteio.below(20), 1 + sorteio.below(8));
        const QPoint cantos[] = {r.topLeft(),
                                 {r.left() + r.width(), r.top()},
                                 {r.left() + r.width(), r.top() + r.height()},
                                 {r.left(), r.top() + r.height()}};
        if (i % 3 == 0) {
            regiao.AddPolygon(cantos);
            esperada += r;
        } else {
            regiao.AddPolygon(cantos, TCombinacao::OuExclusivo);
            esperada ^= r;
        }
    }
    QImage pintada = Cheia(60, 40, Preto);
    QPainter pintor(&pintada);
    for (const QRect& r : esperada) pintor.fillRect(r, Qt::white);
    pintor.end();
    EXPECT_TRUE(ImagesMatch(Pintar(regiao), pintada));
}

TEST(CriarRegiaoDeBarras, FirstHalfFillsTheEvenBandsSecondHalfTheOdd) {
    constexpr int W = 500, H = 500, e = 11;
    std::vector<QRect> pares, pares2, impares2;
    for (int f = 0; f < H; f += 2 * e) pares.emplace_back(0, f, W, e);
    for (int f = 0; f < H; f += 2 * e) pares2.emplace_back(W / 2, f, W / 2, e);
    for (int f = e; f < H; f += 2 * e) impares2.emplace_back(0, f, W / 2, e);
    std::vector<QRect> entrelacadas = pares2;
    entrelacadas.insert(entrelacadas.end(), impares2.begin(), impares2.end());
    std::vector<QRect> colunasDeCima;
    for (int f = 0; f < W; f += 2 * e) colunasDeCima.emplace_back(f, 0, e, H);

    struct Caso {
        int A, B, linhas, colunas;
        std::vector<QRect> esperado;
    } casos[] = {
        {W, 0, 1, 0, pares},
        {W, 0, 2, 0, pares},
        {2 * W, 0, 1, 0, {QRect(0, 0, W, H)}},
        {2 * W, 0, 4, 0, {QRect(0, 0, W, H)}},
        {W / 2, 0, 3, 0, entrelacadas},
        {0, H, 0, 2, colunasDeCima},
    };
    for (const Caso& caso : casos)
        EXPECT_TRUE(ImagesMatch(
            Pintar(CriarRegiaoDeBarras(caso.A, caso.B, W, H, caso.linhas, caso.colunas)),
            ComRetangulos(W, H, caso.esperado)))
            << caso.A << " " << caso.B << " modes " << caso.linhas << "/" << caso.colunas;
}

TEST(CriarRegiaoDeBarras, SecondHalfGrowsTheOddBandsFromTheirSide) {
    // Mode 4 sweeps the even bands from the left, then the odd ones from the
    // right.
    constexpr int W = 100, H = 50, e = 2;
    std::vector<QRect> esperado;
    for (int f = 0; f < H; f += 2 * e) esperado.emplace_back(0, f, W, e);
    for (int f = e; f < H; f += 2 * e) esperado.emplace_back(70, f, 30, e);
    EXPECT_TRUE(ImagesMatch(Pintar(CriarRegiaoDeBarras(130, 0, W, H, 4, 0)),
                            ComRetangulos(W, H, esperado)));
}

TEST(CriarRegiaoFragmentada, EachBandDrawsItsOwnJitteredEnd) {
    // 100 x 100: bands one pixel high, jitter of 10 while A < W.
    struct Caso {
        int A, modo;
    } casos[] = {{50, 1}, {50, 2}, {3, 1}};
    for (const Caso& caso : casos) {
        rtl::processRandom().seed = 777;
        rtl::RandomGenerator copia{777};
        std::vector<QRect> esperado;
        for (int f = 0; f < 100; ++f) {
            const int r = copia.below(20) + caso.A - 10;
            if (r > 0) esperado.emplace_back(caso.modo == 1 ? 100 - r : 0, f, r, 1);
        }
        EXPECT_TRUE(ImagesMatch(Pintar(CriarRegiaoFragmentada(caso.A, 0, 100, 100, caso.modo, 0)),
                                ComRetangulos(100, 100, esperado)))
            << caso.A << " mode " << caso.modo;
        EXPECT_EQ(rtl::processRandom().seed, copia.seed);
    }
}

TEST(CriarRegiaoFragmentada, AtTheFullExtentTheEdgeIsStraight) {
    for (int modo : {1, 2, 3, 4}) {
        EXPECT_TRUE(AreaIs(Pintar(CriarRegiaoFragmentada(100, 0, 100, 60, modo, 0)), {}, Branco))
            << modo;
        EXPECT_TRUE(AreaIs(Pintar(CriarRegiaoFragmentada(0, 60, 100, 60, 0, modo)), {}, Branco))
            << modo;
    }
}

TEST(CriarRegiaoBorrifada, SolidPartWithSquaresJustBeyondIt) {
    // 200 x 200 at A = 100: squares of 2 pixels, at most 10 beyond the edge.
    rtl::processRandom().seed = 5;
    const QImage deEsquerda = Pintar(CriarRegiaoBorrifada(100, 0, 200, 200, 2, 0));
    EXPECT_TRUE(AreaIs(deEsquerda, QRect(0, 0, 102, 200), Branco));
    EXPECT_TRUE(AreaIs(deEsquerda, QRect(120, 0, 80, 200), Preto));
    const QImage deBaixo = Pintar(CriarRegiaoBorrifada(0, 100, 200, 200, 0, 1));
    EXPECT_TRUE(AreaIs(deBaixo, QRect(0, 98, 200, 102), Branco));
    EXPECT_TRUE(AreaIs(deBaixo, QRect(0, 0, 200, 80), Preto));
    EXPECT_TRUE(AreaIs(Pintar(CriarRegiaoBorrifada(200, 0, 200, 200, 1, 0)), {}, Branco));
}

TEST(CriarRegiaoDeSetor, StopsOneStepShortOfTheEndAngle) {
    const TComplexRegion regiao = CriarRegiaoDeSetor(400, 400, 200, 200, 190, -std::numbers::pi / 2,
                                                     3 * std::numbers::pi / 2, 100);
    const QImage pintada = Pintar(regiao);
    const auto ponto = [](double graus) {
        const double a = graus * std::numbers::pi / 180;
        return QPoint(200 + int(std::lround(150 * std::cos(a))),
                      200 + int(std::lround(150 * std::sin(a))));
    };
    // Angles clockwise from "up" (-90 degrees); the last 3.6 degrees stay out.
    for (double graus : {-85.0, 0.0, 90.0, 180.0, 264.0})
        EXPECT_TRUE(PixelIs(pintada, ponto(graus).x(), ponto(graus).y(), Branco)) << graus;
    EXPECT_TRUE(PixelIs(pintada, ponto(268.2).x(), ponto(268.2).y(), Preto));
    EXPECT_TRUE(PixelIs(pintada, 200, 5, Preto));  // outside the radius

    const TComplexRegion degenerado = CriarRegiaoDeSetor(200, 200, 100, 100, 90, 0, 1, 1);
    EXPECT_TRUE(AreaIs(Pintar(degenerado), {}, Preto));
}

}  // namespace

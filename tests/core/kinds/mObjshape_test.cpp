#include "core/kinds/mObjshape.h"

#include "core/mObjstore.h"
#include "platform/rtl.h"
#include "tests/common/imagecompare.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

using testing_images::AreaIs;
using testing_images::filled;
using testing_images::ImagesMatch;
using testing_images::PixelIs;

namespace {

const QColor Branco(255, 255, 255), Caneta(0, 0, 0), Pincel(0, 0, 255), CorDaSombra(0, 255, 255);
const QString Nome = "shape0001";

// One shape object on the current page, painted on a white canvas.
class ObjetoShape : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CriarObjetosGlobais());
        Modelo.Documento.ListaDePaginas = {"slide;shape0001;"};
        Modelo.Documento.ListaDePropriedades = {
            "00000:slide=FFFFFF|",
            "00000:shape0001=3|10|10|150|150|0|1|000000|0000FF|0|3|"
            "00FFFF|3|3|1|"};
    }
    void TearDown() override { LiberarObjetosGlobais(); }

    void Campo(int indice, const QString& valor) {
        ASSERT_TRUE(LerCamposDoObjeto(Nome));
        DefinirCampoDoObjeto(indice, valor);
        ASSERT_TRUE(GravarCamposDoObjeto(Nome));
    }
    void Campo(int indice, int valor) { Campo(indice, QString::number(valor)); }
    void Caixa(int numero, int esquerda, int topo, int largura, int altura) {
        Campo(CampoShape::Tipo, numero);
        Campo(CampoShape::Esquerda, esquerda);
        Campo(CampoShape::Topo, topo);
        Campo(CampoShape::Largura, largura);
        Campo(CampoShape::Altura, altura);
    }
    void Sombra(int direcao, int distancia) {
        Campo(CampoShape::Sombra, direcao);
        Campo(CampoShape::TamanhoDaSombra, distancia);
    }

    // As the page composition does: the fields are read, then painted.
    QImage Desenhar(int largura, int altura, TModoDoShape modo = {}) {
        QImage tela = filled(largura, altura, Branco);
        EXPECT_TRUE(LerCamposDoObjeto(Nome));
        DesenharObjetoShape(CamposDoObjetoAtual(), tela, modo);
        return tela;
    }
};

TEST(PontosDaForma, PercentPointsAreScaledIntoTheRectangleAndClosed) {
    EXPECT_EQ(PontosDaForma(5, 10, 20, 100, 60),
              QList<QPoint>({{60, 20}, {110, 80}, {10, 80}, {60, 20}}));
    // Halves of odd sizes round to the nearer pixel.
    EXPECT_EQ(PontosDaForma(13, 0, 0, 7, 5),
              QList<QPoint>({{4, 0}, {7, 3}, {4, 5}, {0, 3}, {4, 0}}));
    for (int numero : {0, 1, 2, 3, 4, 48, 49, 50, -1, 55})
        EXPECT_TRUE(PontosDaForma(numero, 0, 0, 10, 10).isEmpty()) << numero;
}

// Per figure: a point inside it (none for the lines) and a point of its
// outline, in percent of its rectangle.
struct TCasoDeForma {
    int numero;
    QPoint dentro;  // (-1, -1): a line, nothing inside
    QPoint borda;
};
const QPoint Linha(-1, -1);
const TCasoDeForma CasosDeForma[] = {
    {0, Linha, {0, 0}},         {1, Linha, {100, 0}},      {2, {50, 50}, {0, 50}},
    {3, {50, 50}, {0, 50}},     {4, {50, 50}, {0, 50}},    {5, {50, 50}, {50, 0}},
    {6, {50, 50}, {50, 100}},   {7, {50, 50}, {0, 50}},    {8, {50, 50}, {100, 50}},
    {9, {25, 25}, {0, 0}},      {10, {75, 25}, {100, 0}},  {11, {25, 75}, {0, 100}},
    {12, {75, 75}, {100, 100}}, {13, {50, 50}, {50, 0}},   {14, {50, 50}, {25, 0}},
    {15, {50, 50}, {0, 0}},     {16, {50, 50}, {0, 0}},    {17, {50, 50}, {25, 0}},
    {18, {50, 50}, {35, 0}},    {19, {50, 50}, {50, 0}},   {20, {50, 50}, {25, 0}},
    {21, {50, 50}, {25, 0}},    {22, {50, 50}, {50, 0}},   {23, {50, 50}, {50, 0}},
    {24, {50, 50}, {50, 0}},    {25, {50, 50}, {0, 45}},   {26, {50, 45}, {35, 0}},
    {27, {50, 45}, {65, 0}},    {28, {50, 50}, {50, 0}},   {29, {50, 50}, {50, 100}},
    {30, {50, 50}, {0, 50}},    {31, {50, 50}, {100, 50}}, {32, {50, 20}, {57, 100}},
    {33, {50, 20}, {43, 100}},  {34, {50, 20}, {57, 100}}, {35, {50, 20}, {43, 100}},
    {36, {50, 20}, {31, 100}},  {37, {50, 20}, {69, 100}}, {38, {50, 20}, {31, 100}},
    {39, {50, 20}, {69, 100}},  {40, {60, 50}, {0, 69}},   {41, {40, 50}, {100, 69}},
    {42, {50, 60}, {50, 0}},    {43, {50, 40}, {50, 100}}, {44, {60, 50}, {0, 50}},
    {45, {40, 50}, {100, 50}},  {46, {50, 50}, {50, 0}},   {47, {50, 50}, {0, 50}},
    {48, {50, 50}, {0, 0}},     {49, Linha, {0, 50}},      {50, Linha, {50, 0}},
    {51, {50, 75}, {0, 75}},    {52, {50, 75}, {100, 75}}, {53, {50, 25}, {0, 25}},
    {54, {50, 25}, {100, 25}},
};

constexpr int L = 15, T = 12, W = 60, H = 40, TelaW = 100, TelaH = 70;

QPoint NaCaixa(QPoint percentual) {
    return {L + rtl::mulDiv(percentual.x(), W, 100), T + rtl::mulDiv(percentual.y(), H, 100)};
}

// Everything outside `area` (inclusive edges) is still white.
::testing::AssertionResult SoDentroDe(const QImage& tela, QRect area) {
    const QRect fora[] = {
        QRect(0, 0, area.left(), tela.height()),
        QRect(0, 0, tela.width(), area.top()),
        QRect(area.right() + 1, 0, tela.width() - area.right() - 1, tela.height()),
        QRect(0, area.bottom() + 1, tela.width(), tela.height() - area.bottom() - 1),
    };
    for (const QRect& faixa : fora) {
        if (faixa.isEmpty()) continue;  // AreaIs would take the whole image
        if (auto r = AreaIs(tela, faixa, Branco); !r) return r;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(ObjetoShape, EveryFigureIsFilledInsideOutlinedOnItsEdgeAndStaysInItsBoxAndShadow) {
    constexpr int s = 4;
    for (const TCasoDeForma& c : CasosDeForma) {
        SCOPED_TRACE(c.numero);
        Caixa(c.numero, L, T, W, H);
        Campo(CampoShape::Transparente, 0);
        Sombra(2, s);
        const QImage tela = Desenhar(TelaW, TelaH);
        // Polygon outlines reach the pixel of the right and bottom edges.
        EXPECT_TRUE(SoDentroDe(tela, QRect(QPoint(L, T), QPoint(L + W + s, T + H + s))));
        const QPoint borda = NaCaixa(c.borda);
        EXPECT_TRUE(PixelIs(tela, borda.x(), borda.y(), Caneta));
        if (c.dentro != Linha) {
            const QPoint dentro = NaCaixa(c.dentro);
            EXPECT_TRUE(PixelIs(tela, dentro.x(), dentro.y(), Pincel));
        }
    }
}

TEST_F(ObjetoShape, ATransparentFigureIsOnlyItsOutline) {
    for (const TCasoDeForma& c : CasosDeForma) {
        SCOPED_TRACE(c.numero);
        Caixa(c.numero, L, T, W, H);
        Campo(CampoShape::Transparente, 1);
        const QImage tela = Desenhar(TelaW, TelaH);
        EXPECT_TRUE(SoDentroDe(tela, QRect(QPoint(L, T), QPoint(L + W, T + H))));
        const QPoint borda = NaCaixa(c.borda);
        EXPECT_TRUE(PixelIs(tela, borda.x(), borda.y(), Caneta));
        if (c.dentro != Linha) {
            const QPoint dentro = NaCaixa(c.dentro);
            EXPECT_TRUE(PixelIs(tela, dentro.x(), dentro.y(), Branco));
        }
    }
}

TEST_F(ObjetoShape, ATransparentStarCastsAFilledShadow) {
    constexpr int Estrela3 = 24;
    Caixa(Estrela3, 10, 10, 60, 60);
    Sombra(2, 3);
    Campo(CampoShape::Transparente, 1);
    QImage tela = Desenhar(80, 80);
    EXPECT_TRUE(PixelIs(tela, 40, 40, CorDaSombra));  // through the unfilled star
    EXPECT_TRUE(PixelIs(tela, 40, 10, Caneta));       // its tip
    EXPECT_TRUE(PixelIs(tela, 73, 43, CorDaSombra));  // the shadow's right tip
    EXPECT_TRUE(PixelIs(tela, 20, 20, Branco));       // between the points

    Campo(CampoShape::Transparente, 0);
    tela = Desenhar(80, 80);
    EXPECT_TRUE(PixelIs(tela, 40, 40, Pincel));
    EXPECT_TRUE(PixelIs(tela, 73, 43, CorDaSombra));
}

TEST_F(ObjetoShape, TheShadowLiesInItsDirectionWithThePenWidth) {
    struct Caso {
        int direcao;
        QPoint canto;  // the shadow's corner away from the figure
    } casos[] = {
        {1, {20 - 5, 29 + 5}},
        {2, {39 + 5, 29 + 5}},
        {3, {20 - 5, 20 - 5}},
        {4, {39 + 5, 20 - 5}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.direcao);
        Caixa(2, 20, 20, 20, 10);
        Sombra(c.direcao, 5);
        const QImage tela = Desenhar(60, 50);
        EXPECT_TRUE(PixelIs(tela, c.canto.x(), c.canto.y(), CorDaSombra));
        EXPECT_TRUE(SoDentroDe(tela, QRect(20, 20, 20, 10) | QRect(c.canto, QSize(1, 1))));
    }
    Sombra(0, 5);
    EXPECT_TRUE(SoDentroDe(Desenhar(60, 50), QRect(20, 20, 20, 10)));

    // A line's shadow is the line again, as wide as the pen.
    constexpr int LineaHorizontal = 49;
    Caixa(LineaHorizontal, 10, 10, 30, 10);
    Campo(CampoShape::Espessura, 3);
    Sombra(2, 6);
    const QImage tela = Desenhar(60, 50);
    EXPECT_TRUE(AreaIs(tela, QRect(18, 15 + 6 - 1, 20, 3), CorDaSombra));
    EXPECT_TRUE(AreaIs(tela, QRect(10, 15 - 1, 6, 3), Caneta));
}

TEST_F(ObjetoShape, AFigureNumberOutsideTheTableDrawsNothingNotEvenItsShadow) {
    for (int numero : {-1, 55, 99}) {
        Caixa(numero, 10, 10, 30, 20);
        Sombra(2, 3);
        EXPECT_TRUE(AreaIs(Desenhar(50, 40), {}, Branco)) << numero;
    }
}

TEST_F(ObjetoShape, AHiddenShapeIsDrawnOnlyWhenForced) {
    Caixa(2, 10, 10, 30, 20);
    Campo(CampoShape::Visivel, 0);
    EXPECT_TRUE(AreaIs(Desenhar(50, 40), {}, Branco));
    EXPECT_TRUE(PixelIs(Desenhar(50, 40, {.Forcar = true}), 20, 20, Pincel));
}

TEST(DesenharForma, FarCoordinatesAndHugePensAreCutToTheCanvas) {
    QImage tela = filled(50, 50, Branco);
    DesenharForma(tela, {1, Caneta.rgb(), std::nullopt}, {0, -100000, -100000, 200000, 200000});
    for (int k : {0, 10, 49}) EXPECT_TRUE(PixelIs(tela, k, k, Caneta)) << k;
    EXPECT_TRUE(PixelIs(tela, 10, 11, Branco));
    EXPECT_TRUE(PixelIs(tela, 11, 10, Branco));

    tela = filled(50, 50, Branco);
    DesenharForma(tela, {1000000, Caneta.rgb(), Pincel.rgb()}, {22, 10, 10, 30, 30});
    EXPECT_TRUE(AreaIs(tela, {}, Caneta));
}

TEST(DesenharRetangulo, TheFillStopsBeforeTheEdgesAndThePenIsCentredOnTheLastPixels) {
    struct Caso {
        int espessura;
        int fora, dentro;  // pen pixels outside the rectangle, and inside it
    } casos[] = {{0, 0, 1}, {1, 0, 1}, {2, 1, 1}, {3, 1, 2}, {4, 2, 2}};
    const QRect caixa(8, 6, 14, 10);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.espessura);
        QImage tela = filled(30, 24, Branco);
        DesenharRetangulo(tela, {c.espessura, Caneta.rgb(), Pincel.rgb()},
                          {caixa.left(), caixa.top(), caixa.right() + 1, caixa.bottom() + 1});
        QImage esperada = filled(30, 24, Branco);
        QPainter pintor(&esperada);
        pintor.fillRect(caixa.adjusted(-c.fora, -c.fora, c.fora, c.fora), Caneta);
        pintor.fillRect(caixa.adjusted(c.dentro, c.dentro, -c.dentro, -c.dentro), Pincel);
        pintor.end();
        EXPECT_TRUE(ImagesMatch(tela, esperada));
    }
}

TEST(DesenharRetangulo, AnEllipseFillsNoPixelOutsideItsOutline) {
    QImage tela = filled(40, 30, Branco);
    DesenharRetangulo(tela, {1, Caneta.rgb(), Pincel.rgb()}, {5, 5, 35, 25}, 30, 20);
    // Along each row the pen is the first and the last pixel painted.
    for (int y = 5; y < 25; ++y) {
        int primeiro = -1, ultimo = -1;
        for (int x = 0; x < 40; ++x) {
            if (tela.pixel(x, y) == Branco.rgb()) continue;
            if (primeiro < 0) primeiro = x;
            ultimo = x;
        }
        ASSERT_GE(primeiro, 5) << y;
        EXPECT_TRUE(PixelIs(tela, primeiro, y, Caneta)) << y;
        EXPECT_TRUE(PixelIs(tela, ultimo, y, Caneta)) << y;
        EXPECT_EQ(primeiro - 5, 34 - ultimo) << "symmetric, row " << y;
    }
    EXPECT_TRUE(PixelIs(tela, 5, 5, Branco));
    EXPECT_TRUE(AreaIs(tela, QRect(19, 5, 2, 1), Caneta));
    EXPECT_TRUE(AreaIs(tela, QRect(19, 24, 2, 1), Caneta));
}

TEST(DesenharForma, ATrianglesOutlineRunsOnePixelPastItsFill) {
    QImage tela = filled(130, 100, Branco);
    DesenharForma(tela, {1, Caneta.rgb(), Pincel.rgb()}, {5, 10, 20, 100, 60});
    EXPECT_TRUE(PixelIs(tela, 60, 20, Caneta));
    EXPECT_TRUE(AreaIs(tela, QRect(10, 80, 101, 1), Caneta));
    EXPECT_TRUE(AreaIs(tela, QRect(20, 79, 81, 1), Pincel));
    EXPECT_TRUE(PixelIs(tela, 9, 80, Branco));
    EXPECT_TRUE(PixelIs(tela, 111, 80, Branco));
    EXPECT_TRUE(AreaIs(tela, QRect(0, 81, 130, 19), Branco));

    // Unfilled, the same outline remains.
    QImage aberto = filled(130, 100, Branco);
    DesenharForma(aberto, {1, Caneta.rgb(), Pincel.rgb()}, {5, 10, 20, 100, 60, 1, 1, true});
    EXPECT_TRUE(AreaIs(aberto, QRect(10, 80, 101, 1), Caneta));
    EXPECT_TRUE(AreaIs(aberto, QRect(20, 79, 81, 1), Branco));
}

TEST(DesenharForma, TheStraightLinesTakeHalvesRoundedDown) {
    QImage tela = filled(30, 30, Branco);
    DesenharForma(tela, {1, Caneta.rgb(), std::nullopt}, {50, 10, 10, 7, 5});
    EXPECT_TRUE(AreaIs(tela, QRect(13, 10, 1, 6), Caneta));
    EXPECT_TRUE(SoDentroDe(tela, QRect(13, 10, 1, 6)));

    tela = filled(30, 30, Branco);
    DesenharForma(tela, {1, Caneta.rgb(), std::nullopt}, {49, 10, 10, 7, 5});
    EXPECT_TRUE(AreaIs(tela, QRect(10, 12, 8, 1), Caneta));
    EXPECT_TRUE(SoDentroDe(tela, QRect(10, 12, 8, 1)));
}

TEST(DesenharTabela, InnerLinesAreSpacedByTheTruncatedShare) {
    QImage tela = filled(130, 70, Branco);
    DesenharTabela(tela, {1, Caneta.rgb(), Pincel.rgb()}, {10, 10, 110, 51}, 3, 2);
    for (int x : {43, 76}) EXPECT_TRUE(AreaIs(tela, QRect(x, 11, 1, 39), Caneta)) << x;
    EXPECT_TRUE(AreaIs(tela, QRect(11, 30, 98, 1), Caneta));
    // The last column keeps what the truncation left over.
    EXPECT_TRUE(AreaIs(tela, QRect(77, 11, 32, 19), Pincel));
    EXPECT_TRUE(AreaIs(tela, QRect(44, 11, 32, 19), Pincel));

    // The rectangle is normalised first.
    QImage invertida = filled(130, 70, Branco);
    DesenharTabela(invertida, {1, Caneta.rgb(), Pincel.rgb()}, {110, 51, 10, 10}, 3, 2);
    EXPECT_TRUE(ImagesMatch(invertida, tela));
}

TEST(DesenharTabela, OneColumnAndOneRowIsAPlainRectangle) {
    QImage tabela = filled(40, 30, Branco), retangulo = filled(40, 30, Branco);
    const TCanetaEPincel caneta{1, Caneta.rgb(), Pincel.rgb()};
    DesenharForma(tabela, caneta, {48, 5, 5, 30, 20, 1, 1});
    DesenharForma(retangulo, caneta, {2, 5, 5, 30, 20});
    EXPECT_TRUE(ImagesMatch(tabela, retangulo));
}

}  // namespace

TEST(DesenharForma, ASmallFigureOnALargePageHasItsPixelsWhereverItLies) {
    // A rectangle and a cross (a figure whose rows need more than one run),
    // 20 x 20 with pen 1, the brush inside the pen. The rectangle's pen takes
    // its last pixels inside; the cross's runs along its points, the last of
    // which lie 20 pixels on, and its arms are 7 pixels thick (35 and 65
    // percent of 20).
    const auto retangulo = [](QPainter& p, QPoint o) {
        p.fillRect(QRect(o, QSize(20, 20)), Caneta);
        p.fillRect(QRect(o + QPoint(1, 1), QSize(18, 18)), Pincel);
    };
    const auto cruz = [](QPainter& p, QPoint o) {
        p.fillRect(QRect(o + QPoint(7, 0), QSize(7, 21)), Caneta);
        p.fillRect(QRect(o + QPoint(0, 7), QSize(21, 7)), Caneta);
        p.fillRect(QRect(o + QPoint(8, 1), QSize(5, 19)), Pincel);
        p.fillRect(QRect(o + QPoint(1, 8), QSize(19, 5)), Pincel);
    };
    const struct {
        int figura;
        void (*esperada)(QPainter&, QPoint);
    } figuras[] = {{2, retangulo}, {18, cruz}};
    constexpr int W = 1500, H = 1100;
    // Inside, across a 64-pixel boundary, and cut by each edge of the page.
    const QPoint posicoes[] = {{1000, 700}, {1015, 300}, {1490, 1090}, {-8, -5}};
    for (const auto& [figura, esperada] : figuras)
        for (const QPoint posicao : posicoes) {
            SCOPED_TRACE(testing::Message()
                         << figura << " at " << posicao.x() << "," << posicao.y());
            QImage tela = filled(W, H, Branco);
            DesenharForma(tela, {1, Caneta.rgb(), Pincel.rgb()},
                          {figura, posicao.x(), posicao.y(), 20, 20});
            QImage esperado = filled(W, H, Branco);
            QPainter pintor(&esperado);
            esperada(pintor, posicao);
            pintor.end();
            EXPECT_TRUE(ImagesMatch(tela, esperado));
        }
}

TEST(DesenharForma, AStarOnALargePageIsFilledInsideItsPointsWhereverItLies) {
    // Rows of a star cross it more than once. The star's points in percent
    // of its 40 x 40 box; pixels whose centres lie more than two pixels from
    // its edges are the brush inside and the page outside.
    const QPointF pontas[] = {{50, 0},  {59, 27}, {86, 14},  {73, 41}, {100, 50}, {73, 59},
                              {86, 86}, {59, 73}, {50, 100}, {41, 73}, {14, 86},  {27, 59},
                              {0, 50},  {27, 41}, {14, 14},  {41, 27}};
    constexpr int Lado = 40, W = 1500, H = 1100;
    const auto distanciaDaBorda = [](const QPolygonF& p, QPointF c) {
        double menor = 1e9;
        for (qsizetype i = 0; i < p.size(); ++i) {
            const QPointF a = p[i], b = p[(i + 1) % p.size()], ab = b - a;
            const double t =
                std::clamp(QPointF::dotProduct(c - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
            const QPointF d = c - (a + t * ab);
            menor = std::min(menor, std::hypot(d.x(), d.y()));
        }
        return menor;
    };
    for (const QPoint posicao : {QPoint(1000, 700), QPoint(1010, 300), QPoint(1480, 1080)}) {
        SCOPED_TRACE(testing::Message() << posicao.x() << "," << posicao.y());
        QPolygonF estrela;
        for (const QPointF& p : pontas) estrela << QPointF(posicao) + p * (Lado / 100.0);
        QImage tela = filled(W, H, Branco);
        DesenharForma(tela, {1, Caneta.rgb(), Pincel.rgb()},
                      {22, posicao.x(), posicao.y(), Lado, Lado});
        int dentro = 0, errados = 0;
        for (int y = posicao.y() - 3; y < std::min(posicao.y() + Lado + 3, H); ++y)
            for (int x = posicao.x() - 3; x < std::min(posicao.x() + Lado + 3, W); ++x) {
                const QPointF centro(x + 0.5, y + 0.5);
                if (distanciaDaBorda(estrela, centro) <= 2) continue;
                const bool noInterior = estrela.containsPoint(centro, Qt::WindingFill);
                dentro += noInterior;
                errados += tela.pixel(x, y) != (noInterior ? Pincel : Branco).rgb();
            }
        EXPECT_GT(dentro, 50);
        EXPECT_EQ(errados, 0);
    }
}

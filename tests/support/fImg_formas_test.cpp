#include "support/fImg_formas.h"

#include "platform/rtl.h"
#include "support/fImg_fx.h"
#include "support/fImg_pixels.h"
#include "tests/common/fakes.h"
#include "tests/common/imagecompare.h"
#include "tests/support/fImg_testing.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <numbers>
#include <set>
#include <vector>

using testing_images::AreaIs;
using testing_images::filled;
using testing_images::imageFrom;
using testing_images::ImagesMatch;
using testing_images::PixelIs;

namespace {

QImage Padrao(int W, int H, int semente) {
    return imageFrom(W, H, [semente](int x, int y) {
        return qRgb((x * 9 + semente) & 255, (y * 7 + semente) & 255, (x * y + semente) & 255);
    });
}

std::set<int> EfeitosDeFormas() {
    std::set<int> efeitos{127};
    for (int n = 110; n <= 117; ++n) efeitos.insert(n);
    for (int n = 136; n <= 167; ++n) efeitos.insert(n);
    return efeitos;
}

TEST(TransicoesDeFormas, FillTheirSlotsOfTheTable) {
    std::set<int> vistos;
    for (const TLinhaDeTransicao& linha : TransicoesDeFormas()) {
        EXPECT_TRUE(vistos.insert(linha.Efeito).second) << "twice: " << linha.Efeito;
        EXPECT_EQ(RotinasDeTransicao()[linha.Efeito - 1], linha.Rotina) << linha.Efeito;
    }
    EXPECT_EQ(vistos, EfeitosDeFormas());
}

// ---- What every routine of the pixel and shape families does --------------

std::vector<int> EfeitosDasDuasFamilias() {
    std::vector<int> efeitos;
    for (auto familia : {TransicoesDePixels(), TransicoesDeFormas()})
        for (const TLinhaDeTransicao& linha : familia) efeitos.push_back(linha.Efeito);
    return efeitos;
}

// A wedge from the middle of the page between two directions, in degrees
// clockwise from straight up.
QPolygon Cunha(int W, int H, double de, double ate) {
    const QPointF c(W / 2, H / 2);
    const double raio = 2.0 * (W + H);
    const auto ponto = [&](double graus) {
        const double a = graus * std::numbers::pi / 180;
        return (c + raio * QPointF(std::sin(a), -std::cos(a))).toPoint();
    };
    return QPolygon({c.toPoint(), ponto(de), ponto((de + ate) / 2), ponto(ate)});
}

// What a routine shows at p = 100: the new picture, but for the swings,
// which stop one pixel off it.
QImage NoFim(int efeito, const QImage& origem, const QImage& nova) {
    if (efeito < 119 || efeito > 122) return nova;
    return imageFrom(nova.width(), nova.height(), [&](int x, int y) {
        return x == nova.width() - 1 || y == 0 ? origem.pixel(x, y) : nova.pixel(x + 1, y - 1);
    });
}

// Where the clock sweeps may still show the old picture at p = 100: they
// stop one arc step (3.6 degrees) short, with some room for the rounded
// arc points and the sampling of the thin wedge near the middle.
QRegion RestoDoRelogio(int efeito, int W, int H) {
    const QRegion meio(W / 2 - 4, H / 2 - 4, 8, 8);
    switch (efeito) {
        case 143:
            return QRegion(Cunha(W, H, 350, 366)) + meio;
        case 144:
            return QRegion(Cunha(W, H, -6, 10)) + meio;
        default:
            return {};
    }
}

QImage Encoberta(QImage imagem, const QRegion& area) {
    QPainter pintor(&imagem);
    for (const QRect& r : area) pintor.fillRect(r, Qt::magenta);
    return imagem;
}

// The page's mean colour, which is within a tenth of the old (black) one
// as long as at most a tenth of the page shows the new (white) picture.
QImage Media(const QImage& imagem) {
    return imagem.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

TEST(TransicoesDePixelsEFormas, CoverThePageAtTheEndAndLittleOfItAtTheStart) {
    for (QSize tamanho : {QSize(120, 90), QSize(90, 120)}) {
        const int W = tamanho.width(), H = tamanho.height();
        const QImage origem = Padrao(W, H, 10), nova = Padrao(W, H, 200);
        const QImage preta = filled(W, H, Qt::black), branca = filled(W, H, Qt::white);
        for (int efeito : EfeitosDasDuasFamilias()) {
            const QRegion resto = RestoDoRelogio(efeito, W, H);
            EXPECT_TRUE(ImagesMatch(Encoberta(Desenhar(efeito, origem, nova, 100), resto),
                                    Encoberta(NoFim(efeito, origem, nova), resto)))
                << "effect " << efeito << " on " << W << "x" << H;
            EXPECT_TRUE(PixelIs(Media(Desenhar(efeito, preta, branca, 1)), 0, 0, Qt::black, 25))
                << "effect " << efeito << " on " << W << "x" << H;
        }
    }
}

TEST(TransicoesDePixelsEFormas, DrawTheSameEveryTimeAndLeaveTheGeneratorAlone) {
    const QImage origem = Padrao(70, 50, 10), nova = Padrao(70, 50, 200);
    for (int efeito : EfeitosDasDuasFamilias()) {
        for (int p : {13, 50, 87}) {
            rtl::processRandom().seed = 4242;
            const QImage primeira = Desenhar(efeito, origem, nova, p);
            EXPECT_EQ(rtl::processRandom().seed, 4242u) << "effect " << efeito;
            rtl::processRandom().seed = 99;
            EXPECT_TRUE(ImagesMatch(Desenhar(efeito, origem, nova, p), primeira))
                << "effect " << efeito << " at p = " << p;
        }
    }
}

TEST(TransicoesDePixelsEFormas, PlayInReverseThroughTheEngine) {
    // In reverse the engine starts from the new picture and lays the old
    // one's share for p over it: 90 first, the new picture whole at the end.
    testing_fakes::FakeClock relogio;
    testing_fakes::FakePump bomba;
    const QImage antiga = Padrao(48, 36, 10), nova = Padrao(48, 36, 200);
    for (int efeito : EfeitosDasDuasFamilias()) {
        EstadoDasTransicoes() = TEstadoDasTransicoes{};
        InicializarTransicoes();
        *EstadoDasTransicoes().ImagemNovaDaTransicao = nova;
        std::vector<QImage> quadros;
        EstadoDasTransicoes().EventoPassoDeTransicao = [&quadros](TControleDeImagem& sender) {
            quadros.push_back(sender.Imagem.copy());
        };
        TControleDeImagem controle{antiga, nullptr};
        DefinirEfeitoDeTransicao(efeito + NumeroDeRotinasDeTransicao);
        DefinirVelocidadeDaTransicao(5);
        ExecutarTransicao(controle, false);
        ASSERT_EQ(quadros.size(), 10u) << "effect " << efeito;
        EXPECT_TRUE(ImagesMatch(quadros.front(), Desenhar(efeito, nova, antiga, 90)))
            << "effect " << efeito;
        EXPECT_TRUE(ImagesMatch(quadros.back(), nova)) << "effect " << efeito;
        FinalizarTransicoes();
    }
    EstadoDasTransicoes() = TEstadoDasTransicoes{};
}

// ---- Shapes -------------------------------------------------------------------

// Points that must show the new picture and points that must still show the
// old one, on a 120 x 90 page.
struct CasoDeSonda {
    int efeito, p;
    std::vector<QPoint> novos, antigos;
};

const CasoDeSonda CasosDeSonda[] = {
    // p = 25: sw = 30, sh = 23; the corner triangles reach 60 across, 46 down.
    {110, 25, {{2, 2}, {50, 2}, {2, 40}}, {{70, 2}, {2, 50}, {40, 40}, {117, 87}}},
    {111, 25, {{117, 2}, {70, 2}, {117, 40}}, {{50, 2}, {117, 50}, {2, 2}}},
    {112, 25, {{2, 87}, {50, 87}, {2, 50}}, {{70, 87}, {2, 40}, {117, 2}}},
    {113, 25, {{117, 87}, {70, 87}, {117, 50}}, {{50, 87}, {117, 40}, {2, 2}}},
    // p = 50: sw = 60, sh = 45.
    {114, 50, {{2, 85}, {117, 5}}, {{20, 10}, {100, 80}}},
    {115, 50, {{100, 2}, {20, 87}}, {{10, 40}, {110, 50}}},
    {116, 50, {{20, 2}, {2, 80}, {100, 87}, {117, 10}}, {{80, 2}, {2, 10}, {20, 87}, {117, 80}}},
    {161, 50, {{2, 10}, {20, 87}, {117, 80}, {100, 2}}, {{2, 80}, {100, 87}, {117, 10}, {20, 2}}},
    {153, 50, {{2, 45}, {100, 45}}, {{20, 2}, {20, 87}, {119, 45}}},
    {154, 50, {{117, 45}, {20, 45}}, {{100, 2}, {100, 87}, {0, 45}}},
    {155, 50, {{60, 2}, {60, 80}}, {{2, 40}, {117, 40}, {40, 87}}},
    {156, 50, {{60, 87}, {60, 10}}, {{2, 50}, {117, 50}, {40, 2}}},
    {157, 50, {{2, 45}, {117, 45}}, {{60, 30}, {30, 5}, {90, 85}}},
    {158, 50, {{60, 2}, {60, 87}}, {{2, 45}, {117, 45}}},
    {159, 50, {{2, 45}, {117, 45}, {60, 2}, {60, 87}}, {{60, 45}, {2, 2}, {117, 87}}},
    // p = 1: four triangles that almost meet in the middle are left out.
    {160, 1, {{0, 0}, {119, 89}, {60, 45}}, {{2, 45}, {117, 45}, {60, 2}, {60, 87}}},
    {165, 50, {{60, 45}, {30, 45}, {60, 2}}, {{2, 2}, {117, 87}}},
    {166, 50, {{1, 1}, {118, 88}}, {{60, 45}, {60, 20}}},
    {167, 50, {{30, 20}, {2, 45}}, {{60, 45}, {1, 1}}},
    // A quarter turn at p = 25 stands the 30 x 23 middle rectangle (and the
    // star) upright.
    {149, 25, {{60, 45}, {60, 31}, {60, 59}}, {{45, 45}, {75, 45}}},
    {150, 25, {{60, 45}, {60, 5}, {60, 84}, {20, 45}}, {{2, 45}, {117, 45}, {2, 2}, {117, 87}}},
    {162, 50, {{2, 50}, {117, 45}}, {{2, 2}, {2, 87}}},
    {163, 50, {{60, 2}, {60, 87}}, {{2, 45}, {117, 45}}},
    // The clock sweeps at half-way: one half of the page each.
    {143, 50, {{100, 20}, {100, 70}}, {{20, 20}, {20, 70}}},
    {144, 50, {{20, 20}, {20, 70}}, {{100, 20}, {100, 70}}},
    // Grids at half-way: the middles of the cells, not their corners.
    {142, 50, {{10, 10}, {30, 50}}, {{1, 1}, {20, 20}}},
    {152, 50, {{10, 10}, {50, 30}}, {{0, 0}, {20, 20}}},
    {164, 50, {{10, 10}, {50, 30}}, {{0, 0}, {20, 20}}},
    {117, 50, {{13, 10}, {39, 30}}, {{26, 15}, {0, 15}}},
};

TEST(TransicoesDeFormas, ShapesLieWhereTheirCornersSay) {
    const QImage preta = filled(120, 90, Qt::black), branca = filled(120, 90, Qt::white);
    for (const CasoDeSonda& caso : CasosDeSonda) {
        const QImage quadro = Desenhar(caso.efeito, preta, branca, caso.p);
        for (QPoint ponto : caso.novos)
            EXPECT_TRUE(PixelIs(quadro, ponto.x(), ponto.y(), Qt::white))
                << "effect " << caso.efeito << " at p = " << caso.p << ", (" << ponto.x() << ","
                << ponto.y() << ")";
        for (QPoint ponto : caso.antigos)
            EXPECT_TRUE(PixelIs(quadro, ponto.x(), ponto.y(), Qt::black))
                << "effect " << caso.efeito << " at p = " << caso.p << ", (" << ponto.x() << ","
                << ponto.y() << ")";
    }
}

TEST(TransicoesDeFormas, ClockSweepsLeaveTheirLastWedge) {
    constexpr int W = 200, H = 200;
    const QImage preta = filled(W, H, Qt::black), branca = filled(W, H, Qt::white);
    const auto ponto = [](double graus, double raio) {
        const double a = graus * std::numbers::pi / 180;
        return QPoint(100 + int(std::lround(raio * std::sin(a))),
                      100 - int(std::lround(raio * std::cos(a))));
    };
    struct Caso {
        int efeito;
        double cunha, coberto;  // degrees clockwise from straight up
    } casos[] = {{143, 358.2, 354}, {144, 1.8, 6}};
    for (const Caso& caso : casos) {
        const QImage quadro = Desenhar(caso.efeito, preta, branca, 100);
        for (double raio : {40.0, 80.0, 95.0}) {
            const QPoint dentro = ponto(caso.cunha, raio), fora = ponto(caso.coberto, raio);
            EXPECT_TRUE(PixelIs(quadro, dentro.x(), dentro.y(), Qt::black))
                << caso.efeito << " radius " << raio;
            EXPECT_TRUE(PixelIs(quadro, fora.x(), fora.y(), Qt::white))
                << caso.efeito << " radius " << raio;
        }
    }
}

TEST(TransicoesDeFormas, SlatsRepeatEveryScaledPage) {
    // p = 50 on an 800-pixel page: slats every 400 pixels, 200 wide from
    // their side; p = 30: every 240, 72 wide.
    struct Caso {
        int efeito, p;
        std::vector<std::pair<int, int>> faixas;
    } casos[] = {
        {138, 50, {{0, 200}, {400, 600}}},
        {139, 50, {{200, 400}, {600, 800}}},
        {140, 50, {{0, 200}, {400, 600}}},
        {141, 50, {{200, 400}, {600, 800}}},
        {138, 30, {{0, 72}, {240, 312}, {480, 552}, {720, 792}}},
        {139, 30, {{8, 80}, {248, 320}, {488, 560}, {728, 800}}},
    };
    for (const Caso& caso : casos) {
        const bool colunas = caso.efeito == 138 || caso.efeito == 139;
        const int W = colunas ? 800 : 4, H = colunas ? 4 : 800;
        const QImage origem = Padrao(W, H, 10), nova = Padrao(W, H, 200);
        QImage esperado = origem.copy();
        QPainter pintor(&esperado);
        for (auto [de, ate] : caso.faixas) {
            const QRect faixa = colunas ? QRect(de, 0, ate - de, H) : QRect(0, de, W, ate - de);
            pintor.drawImage(faixa.topLeft(), nova, faixa);
        }
        pintor.end();
        EXPECT_TRUE(ImagesMatch(Desenhar(caso.efeito, origem, nova, caso.p), esperado))
            << "effect " << caso.efeito << " at p = " << caso.p;
    }
}

TEST(TransicoesDeFormas, StripedSlatsNeedTwentyPixelsAcrossTheStripes) {
    struct Caso {
        int efeito;
        QSize pequena, minima;
    } casos[] = {{145, {100, 19}, {100, 20}},
                 {146, {100, 19}, {100, 20}},
                 {147, {19, 100}, {20, 100}},
                 {148, {19, 100}, {20, 100}}};
    for (const Caso& caso : casos) {
        for (int p : {50, 100}) {
            const QImage origem = Padrao(caso.pequena.width(), caso.pequena.height(), 10);
            const QImage nova = Padrao(caso.pequena.width(), caso.pequena.height(), 200);
            EXPECT_TRUE(ImagesMatch(Desenhar(caso.efeito, origem, nova, p), origem))
                << "effect " << caso.efeito << " at p = " << p;
        }
        const QImage origem = Padrao(caso.minima.width(), caso.minima.height(), 10);
        const QImage nova = Padrao(caso.minima.width(), caso.minima.height(), 200);
        EXPECT_TRUE(ImagesMatch(Desenhar(caso.efeito, origem, nova, 100), nova)) << caso.efeito;
    }
}

TEST(TransicoesDeFormas, StripesCrossTheSlats) {
    // 200 x 100 at p = 50: stripes every 15 rows (m = 5) from row -5 (which
    // ends above the page), three rows either side of their middle; slats
    // every 100 columns, 50 wide.
    constexpr int W = 200, H = 100;
    const QImage origem = Padrao(W, H, 10), nova = Padrao(W, H, 200);
    QImage esperado = origem.copy();
    QPainter pintor(&esperado);
    const auto copiar = [&](QRect r) { pintor.drawImage(r.topLeft(), nova, r); };
    for (int y = 10; y < H; y += 15) copiar(QRect(0, y - 3, W, 6));
    copiar({0, 0, 50, H});
    copiar({100, 0, 50, H});
    pintor.end();
    EXPECT_TRUE(ImagesMatch(Desenhar(145, origem, nova, 50), esperado));
}

TEST(TransicoesDeFormas, DissolvingBlocksFollowTheirOwnSeed) {
    // 130 x 90: blocks of 4, seed (90 div 50 + 1) x 220, column by column.
    constexpr int W = 130, H = 90, s = 4;
    const QImage origem = Padrao(W, H, 10), nova = Padrao(W, H, 200);
    for (int p : {1, 37, 80}) {
        rtl::RandomGenerator sorteio{2 * (W + H)};
        QImage esperado = origem.copy();
        QPainter pintor(&esperado);
        for (int x = 0; x < W; x += s)
            for (int y = 0; y < H; y += s)
                if (sorteio.below(100) < p) pintor.drawImage(QPoint(x, y), nova, {x, y, s, s});
        pintor.end();
        rtl::processRandom().seed = 7;
        EXPECT_TRUE(ImagesMatch(Desenhar(127, origem, nova, p), esperado)) << "p = " << p;
        EXPECT_EQ(rtl::processRandom().seed, 7u);
    }
}

}  // namespace

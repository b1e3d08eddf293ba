/*
 * Draws each transition of the curve, bar, fragment and spray family between an old and a new test
 * picture and compares the frame with one worked out here. The list Efeitos drives the checks
 * shared by the family: table slots, both ends of the run and use of the random generator.
 * CasosDeFaixas and CasosDeCurva then tie single effects to the region they should reveal, and a
 * few page sizes are checked against plain rectangles and ellipses. The random seed is state of
 * the whole process, so a test that needs the same edges twice sets it again before each drawing.
 */
#include "support/fImg_curvas.h"

#include "platform/rtl.h"
#include "support/fImg_fx.h"
#include "tests/common/imagecompare.h"
#include "tests/support/fImg_testing.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <set>
#include <vector>

using testing_images::imageFrom;
using testing_images::ImagesMatch;
using testing_images::PixelIs;

namespace {

// Every pixel differs from the same pixel of another seed.
QImage Padrao(int W, int H, int semente) {
    // Blue is the seed itself, so pictures of seeds 10 and 200 share no colour at all. Red rises
    // by 4 per column and repeats after 64 columns, green by 5 per row and repeats only after 256,
    // so a picture drawn a little out of place no longer matches.
    return imageFrom(W, H, [semente](int x, int y) {
        return qRgb((x * 4 + semente) & 255, (y * 5 + semente) & 255, semente);
    });
}

// The old picture with the new one wherever the region covers.
QImage Atraves(const QImage& origem, const QImage& nova, const TComplexRegion& regiao) {
    // The deep copy keeps the caller's old picture intact, since the tests reuse it for many
    // effects.
    QImage esperado = origem.copy();
    regiao.CopyThrough(esperado, nova);
    return esperado;
}

// Works without any region class, as a second opinion on the builders: each area is taken from the
// new picture and drawn at its own position.
QImage ComRetangulos(const QImage& origem, const QImage& nova, const std::vector<QRect>& areas) {
    QImage esperado = origem.copy();
    QPainter pintor(&esperado);
    for (const QRect& area : areas) pintor.drawImage(area.topLeft(), nova, area);
    return esperado;
}

// The frame's own pixels where it shows the new picture, the old picture
// everywhere else: equal to the frame only when it shows nothing but the two
// pictures, each in its place.
QImage SoAsDuas(const QImage& quadro, const QImage& origem, const QImage& nova) {
    // The two pictures must differ at each pixel, as two seeds of Padrao do. A pixel of some third
    // colour becomes the old one here, so the comparison fails exactly at that place.
    return imageFrom(quadro.width(), quadro.height(), [&](int x, int y) {
        return quadro.pixel(x, y) == nova.pixel(x, y) ? nova.pixel(x, y) : origem.pixel(x, y);
    });
}

// A part of the page in quarters of its width and height.
struct Quartos {
    // Counts of quarters, not pixels: {1, 1, 2, 2} on a 96 x 64 page gives QRect(24, 16, 48, 32).
    // Em multiplies before it divides, so that a side is truncated only once.
    int x, y, largura, altura;
    QRect Em(int W, int H) const {
        return QRect(x * W / 4, y * H / 4, largura * W / 4, altura * H / 4);
    }
};

// Every effect of the family, with the part of the page where it has not yet
// arrived early in the run (which says where it starts from) and whether it
// draws from the random generator.
struct Efeito {
    int numero;
    Quartos aindaVelho;
    bool sorteia = false;
};

// The halves are two quarters wide or high: Direita on a 96 x 64 page is QRect(48, 0, 48, 64).
const Quartos Esquerda{0, 0, 2, 4}, Direita{2, 0, 2, 4}, Cima{0, 0, 4, 2}, Baixo{0, 2, 4, 2};
const Quartos CimaEsquerda{0, 0, 2, 2}, CimaDireita{2, 0, 2, 2}, BaixoEsquerda{0, 2, 2, 2},
    BaixoDireita{2, 2, 2, 2}, Meio{1, 1, 2, 2};
const Quartos ColunasDoMeio{1, 0, 2, 4}, LinhasDoMeio{0, 1, 4, 2};

// Numbers 58 to 109 and 123 to 126, 56 in all. The area has to be untouched at p = 5 on a 96 x 64
// page, and the random flag is set on exactly the effects that CasosDeFaixas builds as fragments
// or sprays; a new row has to agree with both.
const Efeito Efeitos[] = {
    {58, Direita},
    {59, Esquerda},
    {60, Esquerda},
    {61, Direita},
    {62, Direita},
    {63, Esquerda},
    {64, ColunasDoMeio},
    {65, Esquerda, true},
    {66, Direita, true},
    {67, {0, 0, 1, 4}, true},
    {68, ColunasDoMeio, true},
    {69, Baixo},
    {70, Cima},
    {71, Cima},
    {72, Baixo},
    {73, Baixo},
    {74, Cima},
    {75, LinhasDoMeio},
    {76, Cima, true},
    {77, Baixo, true},
    {78, {0, 0, 4, 1}, true},
    {79, LinhasDoMeio, true},
    {80, BaixoDireita},
    {81, BaixoEsquerda},
    {82, CimaDireita},
    {83, CimaEsquerda},
    {84, {0, 0, 4, 1}},
    {85, Meio},
    {86, CimaEsquerda},
    {87, BaixoEsquerda},
    {88, CimaDireita},
    {89, BaixoDireita},
    {90, BaixoDireita},
    {91, CimaDireita},
    {92, BaixoEsquerda},
    {93, CimaEsquerda},
    {94, {0, 1, 2, 2}},
    {95, {2, 1, 2, 2}},
    {96, {1, 0, 2, 2}},
    {97, {1, 2, 2, 2}},
    {98, Meio},
    {99, Meio},
    {100, CimaEsquerda, true},
    {101, BaixoEsquerda, true},
    {102, CimaDireita, true},
    {103, BaixoDireita, true},
    {104, {0, 0, 2, 1}, true},
    {105, {2, 0, 2, 1}, true},
    {106, {0, 0, 1, 2}, true},
    {107, {0, 2, 1, 2}, true},
    {108, {0, 0, 1, 1}, true},
    {109, Meio, true},
    {123, Esquerda, true},
    {124, Direita, true},
    {125, Cima, true},
    {126, Baixo, true},
};

// Effects count from 1 and the table from 0, hence the - 1. Comparing the two sets finds a missing
// effect as well as a surplus one.
TEST(TransicoesDeCurvasEBarras, FillTheirSlotsOfTheTable) {
    std::set<int> vistos, esperados;
    for (const TLinhaDeTransicao& linha : TransicoesDeCurvasEBarras()) {
        EXPECT_TRUE(vistos.insert(linha.Efeito).second) << "twice: " << linha.Efeito;
        EXPECT_EQ(RotinasDeTransicao()[linha.Efeito - 1], linha.Rotina) << linha.Efeito;
    }
    // A set swallows duplicates, so the size of 56 also proves that no number stands twice in
    // Efeitos.
    for (const Efeito& efeito : Efeitos) esperados.insert(efeito.numero);
    EXPECT_EQ(esperados.size(), 56u);
    EXPECT_EQ(vistos, esperados);
}

// Both pages have even sides, so nothing is lost by halving and the frame at p = 100 has to be the
// new picture alone.
TEST(TransicoesDeCurvasEBarras, EveryRoutineShowsTheNewPictureAtTheEnd) {
    // Wide and tall pages scale their sides differently.
    for (const QSize pagina : {QSize(96, 64), QSize(64, 96)}) {
        const QImage origem = Padrao(pagina.width(), pagina.height(), 10);
        const QImage nova = Padrao(pagina.width(), pagina.height(), 200);
        for (const Efeito& efeito : Efeitos)
            EXPECT_TRUE(ImagesMatch(Desenhar(efeito.numero, origem, nova, 100), nova))
                << "effect " << efeito.numero << " on " << pagina.width() << "x" << pagina.height();
    }
}

// Halving an odd side loses a line in the middle or at the end.
std::vector<QRect> DescobertosComLadosImpares(int efeito, int W, int H) {
    // On a 65 x 49 page, effect 67 leaves column 64 old and effect 68 column 32; 78 and 79 do the
    // same with rows 48 and 24. Effects 108 and 109 halve both sides, and there only the crossing
    // of the two lines stays old, a single pixel such as (32, 24). The empty list means that the
    // whole page is new.
    switch (efeito) {
        case 67:
            return {QRect(W - 1, 0, 1, H)};
        case 68:
            return {QRect(W / 2, 0, 1, H)};
        case 78:
            return {QRect(0, H - 1, W, 1)};
        case 79:
            return {QRect(0, H / 2, W, 1)};
        case 108:
            return {QRect(W - 1, H - 1, 1, 1)};
        case 109:
            return {QRect(W / 2, H / 2, 1, 1)};
        default:
            return {};
    }
}

// The expected picture is built the other way round from the other tests: it starts as the new
// picture and gets the old pixels painted back where the effect does not reach.
TEST(TransicoesDeCurvasEBarras, EveryRoutineCoversAnOddPageAtTheEnd) {
    constexpr int W = 65, H = 49;
    const QImage origem = Padrao(W, H, 10), nova = Padrao(W, H, 200);
    for (const Efeito& efeito : Efeitos) {
        QImage esperado = nova.copy();
        QPainter pintor(&esperado);
        for (const QRect& area : DescobertosComLadosImpares(efeito.numero, W, H))
            pintor.drawImage(area.topLeft(), origem, area);
        // The painter has to let go of the picture before it is compared.
        pintor.end();
        EXPECT_TRUE(ImagesMatch(Desenhar(efeito.numero, origem, nova, 100), esperado))
            << "effect " << efeito.numero;
    }
}

// Only the area named in Efeitos is compared, so this pins down the side an effect comes from, not
// the form of its edge. Effect 60 must leave columns 0 to 47 old, which means that its bars enter
// from the right.
TEST(TransicoesDeCurvasEBarras, EarlyInTheRunTheFarSideIsStillOld) {
    constexpr int W = 96, H = 64;
    const QImage origem = Padrao(W, H, 10), nova = Padrao(W, H, 200);
    for (const Efeito& efeito : Efeitos) {
        // Seeding inside the loop makes each effect's edges independent of how many random numbers
        // the earlier ones used.
        rtl::processRandom().seed = 31;
        const QRect velho = efeito.aindaVelho.Em(W, H);
        EXPECT_TRUE(ImagesMatch(Desenhar(efeito.numero, origem, nova, 5), origem, velho))
            << "effect " << efeito.numero;
    }
}

// The seed does not matter here: the expected picture is derived from the frame itself, so it
// follows whatever random edges were drawn.
TEST(TransicoesDeCurvasEBarras, ShowTheNewPictureUnmovedAndTheOldElsewhere) {
    constexpr int W = 96, H = 64;
    const QImage origem = Padrao(W, H, 10), nova = Padrao(W, H, 200);
    for (int p : {5, 30, 70}) {
        for (const Efeito& efeito : Efeitos) {
            const QImage quadro = Desenhar(efeito.numero, origem, nova, p);
            EXPECT_TRUE(ImagesMatch(quadro, SoAsDuas(quadro, origem, nova)))
                << "effect " << efeito.numero << " at p = " << p;
        }
    }
}

// Three frames at p = 50: the second starts from the first one's seed and must equal it, the third
// starts where the second left the generator and must differ.
TEST(TransicoesDeCurvasEBarras, RandomEdgesRepeatFromTheSameSeedAndMoveOnWithout) {
    constexpr int W = 96, H = 64;
    const QImage origem = Padrao(W, H, 10), nova = Padrao(W, H, 200);
    constexpr uint32_t semente = 4242;
    for (const Efeito& efeito : Efeitos) {
        rtl::processRandom().seed = semente;
        const QImage primeiro = Desenhar(efeito.numero, origem, nova, 50);
        // Where the generator stands after one frame. The repeat must end at the same value, which
        // shows that it drew the same amount, and an effect without random edges must not have
        // moved it.
        const uint32_t depois = rtl::processRandom().seed;
        rtl::processRandom().seed = semente;
        EXPECT_TRUE(ImagesMatch(Desenhar(efeito.numero, origem, nova, 50), primeiro))
            << "effect " << efeito.numero;
        EXPECT_EQ(rtl::processRandom().seed, depois) << "effect " << efeito.numero;
        if (!efeito.sorteia) {
            EXPECT_EQ(depois, semente) << "effect " << efeito.numero;
            continue;
        }
        // The generator is not reseeded: the next step has edges of its own.
        EXPECT_NE(depois, semente) << "effect " << efeito.numero;
        EXPECT_FALSE(ImagesMatch(Desenhar(efeito.numero, origem, nova, 50), primeiro))
            << "effect " << efeito.numero;
    }
}

enum class Construtor { Barras, Fragmentos, Borrifos };

// The region of a bar, fragment or spray effect: the builder and its across
// and down extents in scaled widths and heights, with its row and column
// modes.
struct CasoDeFaixas {
    // A zero extent goes with mode 0 and leaves that direction out: effect 60 has only rows of
    // bars, effect 71 only columns, effect 86 both.
    int efeito;
    Construtor construtor;
    int vezesSw, vezesSh, modoLinhas, modoColunas;
};

// A mode number has its meaning only together with its builder. Row mode 4 makes bars from the
// left in effect 62, while the fragments of effect 68 close in from both sides, as the areas in
// Efeitos show. Most bar sweeps take twice the scaled size because one set of bars finishes by
// half time and the other follows; interlaced bars run together and take it once. With the ten
// curves and effect 99, tested apart, these 45 rows make up the family.
const CasoDeFaixas CasosDeFaixas[] = {
    {60, Construtor::Barras, 2, 0, 1, 0},      {61, Construtor::Barras, 2, 0, 2, 0},
    {62, Construtor::Barras, 2, 0, 4, 0},      {63, Construtor::Barras, 2, 0, 5, 0},
    {64, Construtor::Barras, 1, 0, 3, 0},      {71, Construtor::Barras, 0, 2, 0, 1},
    {72, Construtor::Barras, 0, 2, 0, 2},      {73, Construtor::Barras, 0, 2, 0, 4},
    {74, Construtor::Barras, 0, 2, 0, 5},      {75, Construtor::Barras, 0, 1, 0, 3},
    {86, Construtor::Barras, 2, 2, 1, 1},      {87, Construtor::Barras, 2, 2, 1, 2},
    {88, Construtor::Barras, 2, 2, 2, 1},      {89, Construtor::Barras, 2, 2, 2, 2},
    {90, Construtor::Barras, 2, 2, 4, 4},      {91, Construtor::Barras, 2, 2, 4, 5},
    {92, Construtor::Barras, 2, 2, 5, 4},      {93, Construtor::Barras, 2, 2, 5, 5},
    {94, Construtor::Barras, 1, 1, 1, 3},      {95, Construtor::Barras, 1, 1, 2, 3},
    {96, Construtor::Barras, 1, 1, 3, 1},      {97, Construtor::Barras, 1, 1, 3, 2},
    {98, Construtor::Barras, 1, 1, 3, 3},      {65, Construtor::Fragmentos, 1, 0, 1, 0},
    {66, Construtor::Fragmentos, 1, 0, 2, 0},  {67, Construtor::Fragmentos, 1, 0, 3, 0},
    {68, Construtor::Fragmentos, 1, 0, 4, 0},  {76, Construtor::Fragmentos, 0, 1, 0, 1},
    {77, Construtor::Fragmentos, 0, 1, 0, 2},  {78, Construtor::Fragmentos, 0, 1, 0, 3},
    {79, Construtor::Fragmentos, 0, 1, 0, 4},  {100, Construtor::Fragmentos, 1, 1, 1, 1},
    {101, Construtor::Fragmentos, 1, 1, 1, 2}, {102, Construtor::Fragmentos, 1, 1, 2, 1},
    {103, Construtor::Fragmentos, 1, 1, 2, 2}, {104, Construtor::Fragmentos, 1, 1, 1, 3},
    {105, Construtor::Fragmentos, 1, 1, 2, 3}, {106, Construtor::Fragmentos, 1, 1, 3, 1},
    {107, Construtor::Fragmentos, 1, 1, 3, 2}, {108, Construtor::Fragmentos, 1, 1, 3, 3},
    {109, Construtor::Fragmentos, 1, 1, 4, 4}, {123, Construtor::Borrifos, 1, 1, 1, 0},
    {124, Construtor::Borrifos, 1, 1, 2, 0},   {125, Construtor::Borrifos, 1, 1, 0, 1},
    {126, Construtor::Borrifos, 1, 1, 0, 2},
};

// For effect 94 both factors are 1, so A and B are sw and sh; for effect 60 they are 2 * sw and 0.
TComplexRegion RegiaoDoCaso(const CasoDeFaixas& caso, int W, int H, int sw, int sh) {
    const int A = caso.vezesSw * sw, B = caso.vezesSh * sh;
    switch (caso.construtor) {
        case Construtor::Barras:
            return CriarRegiaoDeBarras(A, B, W, H, caso.modoLinhas, caso.modoColunas);
        case Construtor::Fragmentos:
            return CriarRegiaoFragmentada(A, B, W, H, caso.modoLinhas, caso.modoColunas);
        case Construtor::Borrifos:
            // Leaves the switch for the return below it, so that the function ends in a return on
            // every path.
            break;
    }
    return CriarRegiaoBorrifada(A, B, W, H, caso.modoLinhas, caso.modoColunas);
}

// The seed is set twice per case, once before the expected region is built and once before the
// effect is drawn. Both then take the same random numbers; without the second one the fragments
// and sprays would get other edges. Nothing that draws random numbers may come between a seeding
// and its use.
TEST(TransicoesDeCurvasEBarras, BandEffectsRevealThroughTheirBuildersRegion) {
    constexpr int W = 96, H = 64;
    const QImage origem = Padrao(W, H, 10), nova = Padrao(W, H, 200);
    // Both halves of the bar sweeps, and the fragments still jittered.
    for (int p : {30, 70}) {
        const auto [sw, sh] = TamanhoEscalado(W, H, p);
        for (const CasoDeFaixas& caso : CasosDeFaixas) {
            rtl::processRandom().seed = 99;
            const QImage esperado = Atraves(origem, nova, RegiaoDoCaso(caso, W, H, sw, sh));
            rtl::processRandom().seed = 99;
            EXPECT_TRUE(ImagesMatch(Desenhar(caso.efeito, origem, nova, p), esperado))
                << "effect " << caso.efeito << " at p = " << p;
        }
    }
}

TEST(TransicoesDeCurvasEBarras, BarsFromTheRightAtHalfTimeShowExactlyTheEvenBars) {
    // 500 x 500 at p = 50: bars 11 pixels thick, the even ones complete.
    constexpr int W = 500, H = 500, e = 11;
    const QImage origem = Padrao(W, H, 10), nova = Padrao(W, H, 200);
    std::vector<QRect> pares;
    // Rows 0 to 10 are new, 11 to 21 still old, and so on; the last even bar covers rows 484 to
    // 494. At half time 2 * sw is the full 500, so the even bars have crossed the page and the odd
    // ones are about to start.
    for (int f = 0; f < H; f += 2 * e) pares.emplace_back(0, f, W, e);
    EXPECT_TRUE(ImagesMatch(Desenhar(60, origem, nova, 50), ComRetangulos(origem, nova, pares)));
}

TEST(TransicoesDeCurvasEBarras, InterlacedBarsMeetFromBothSides) {
    // 100 x 100 at p = 50: bars 3 pixels thick; half of every even bar from
    // the right, half of every odd bar from the left.
    constexpr int W = 100, H = 100, e = 3;
    const QImage origem = Padrao(W, H, 10), nova = Padrao(W, H, 200);
    std::vector<QRect> linhas, colunas;
    // The first pass gives rows 0 to 2 their right half and rows 3 to 5 their left half; the
    // columns get the bottom and top halves in the same way. In the last pass f is 96 and the odd
    // bar starts at 99, so just one line of it lies on the page and the painter clips the rest.
    for (int f = 0; f < H; f += 2 * e) {
        linhas.emplace_back(W / 2, f, W / 2, e);
        linhas.emplace_back(0, f + e, W / 2, e);
        colunas.emplace_back(f, H / 2, e, H / 2);
        colunas.emplace_back(f + e, 0, e, H / 2);
    }
    EXPECT_TRUE(ImagesMatch(Desenhar(64, origem, nova, 50), ComRetangulos(origem, nova, linhas)));
    EXPECT_TRUE(ImagesMatch(Desenhar(75, origem, nova, 50), ComRetangulos(origem, nova, colunas)));
}

// The two patterns are those of effects 86 and 89, which enter from opposite corners. Effect 99
// shows their intersection, not their union, checked once on each side of half time.
TEST(TransicoesDeCurvasEBarras, InterlacedRevealShowsOnlyWhereBothPatternsArrived) {
    constexpr int W = 96, H = 64;
    const QImage origem = Padrao(W, H, 10), nova = Padrao(W, H, 200);
    for (int p : {25, 75}) {
        const auto [sw, sh] = TamanhoEscalado(W, H, p);
        const TComplexRegion um = CriarRegiaoDeBarras(2 * sw, 2 * sh, W, H, 1, 1);
        const TComplexRegion dois = CriarRegiaoDeBarras(2 * sw, 2 * sh, W, H, 2, 2);
        const QImage esperado = imageFrom(W, H, [&](int x, int y) {
            return um.Covers(x, y) && dois.Covers(x, y) ? nova.pixel(x, y) : origem.pixel(x, y);
        });
        EXPECT_TRUE(ImagesMatch(Desenhar(99, origem, nova, p), esperado)) << "p = " << p;
    }
}

// The shape made visible: white where it covers, black elsewhere.
QImage Pintar(int W, int H, const TRetanguloArredondado& forma) {
    // The region starts out empty, so a shape that adds nothing leaves the picture black.
    TComplexRegion regiao(W, H);
    AdicionarRetanguloArredondado(regiao, forma);
    return Atraves(testing_images::filled(W, H, Qt::black), testing_images::filled(W, H, Qt::white),
                   regiao);
}

// An independent reckoning by the ellipse equation, taken at pixel centres, hence the 0.5. For the
// box (5, 3, 41, 30) the centre is (25.5, 18) and the half axes are 20.5 and 15: pixel (5, 18)
// gives about 0.95 and is white, pixel (5, 3) about 1.89 and is black. The box needs a width and
// height above zero, as both are divisors.
QImage ElipseNoRetangulo(int W, int H, QRectF caixa) {
    const QPointF c = caixa.center();
    const double a = caixa.width() / 2, b = caixa.height() / 2;
    return imageFrom(W, H, [&](int x, int y) {
        const double u = (x + 0.5 - c.x()) / a, v = (y + 0.5 - c.y()) / b;
        return u * u + v * v <= 1 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    });
}

// A shape lists left, top, right, bottom and then the full width and height of its corner ellipse.
// Right and bottom are exclusive: {10, 5, 40, 25} covers columns 10 to 39 and rows 5 to 24.
TEST(AdicionarRetanguloArredondado, CoversThePixelsWhoseCentreIsInside) {
    constexpr int W = 60, H = 40;
    // The largest corners make the rectangle's own ellipse, and larger ones
    // are cut down to it.
    const QImage elipse = ElipseNoRetangulo(W, H, QRectF(5, 3, 41, 30));
    EXPECT_TRUE(ImagesMatch(Pintar(W, H, {5, 3, 46, 33, 41, 30}), elipse));
    EXPECT_TRUE(ImagesMatch(Pintar(W, H, {5, 3, 46, 33, 500, 90}), elipse));
    // Beyond the page only the part on it shows.
    EXPECT_TRUE(ImagesMatch(Pintar(W, H, {-30, -20, 50, 30, 80, 50}),
                            ElipseNoRetangulo(W, H, QRectF(-30, -20, 80, 50))));

    const QImage esperado =
        ComRetangulos(testing_images::filled(W, H, Qt::black),
                      testing_images::filled(W, H, Qt::white), {QRect(10, 5, 30, 20)});
    EXPECT_TRUE(ImagesMatch(Pintar(W, H, {10, 5, 40, 25, 0, 0}), esperado));
    // Small corners cut only the corner pixels.
    const QImage cantos = Pintar(W, H, {10, 5, 40, 25, 4, 4});
    // This area leaves out the first and last columns and the next one the first and last rows.
    // Together they hold every pixel of the rectangle but the four corners, which the loop then
    // expects to be black.
    EXPECT_TRUE(ImagesMatch(cantos, esperado, QRect(11, 5, 28, 20)));
    EXPECT_TRUE(ImagesMatch(cantos, esperado, QRect(10, 6, 30, 18)));
    for (const QPoint canto : {QPoint(10, 5), QPoint(39, 5), QPoint(10, 24), QPoint(39, 24)})
        EXPECT_TRUE(PixelIs(cantos, canto.x(), canto.y(), Qt::black))
            << canto.x() << "," << canto.y();

    // A left side beyond the right one, and below it a top equal to the bottom, enclose nothing
    // and must not be put in order or widened.
    EXPECT_TRUE(testing_images::AreaIs(Pintar(W, H, {40, 5, 10, 25, 4, 4}), {}, Qt::black));
    EXPECT_TRUE(testing_images::AreaIs(Pintar(W, H, {10, 25, 40, 25, 4, 4}), {}, Qt::black));
}

TEST(TransicoesDeCurvasEBarras, CurvedWipeBulgesAheadInTheMiddle) {
    // 100 x 60 at p = 25: the edge reaches 2sw = 50 on the middle row and
    // lags behind towards the top and bottom rows.
    constexpr int W = 100, H = 60;
    const QImage origem = Padrao(W, H, 10), nova = Padrao(W, H, 200);
    // The shape is {-200, 0, 50, 61, 200, 200}. Its height of 61 puts the axis at 30.5, the centre
    // of row 30, so that row is new up to column 49. In row 0 the curve has not even reached the
    // page, so its first pixel is still old.
    const QImage quadro = Desenhar(58, origem, nova, 25);
    EXPECT_TRUE(ImagesMatch(quadro, nova, QRect(0, 30, 50, 1)));
    EXPECT_TRUE(ImagesMatch(quadro, origem, QRect(50, 0, 50, H)));
    EXPECT_TRUE(ImagesMatch(quadro, origem, QRect(0, 0, 1, 1)));
    EXPECT_TRUE(ImagesMatch(quadro, origem, QRect(0, H - 1, 1, 1)));
    EXPECT_TRUE(ImagesMatch(quadro, SoAsDuas(quadro, origem, nova)));
}

// The rounded rectangle of a curved effect; effect 85 shows the page outside
// its shape.
struct CasoDeCurva {
    // The shape is a function because it depends on the page and the scaled sizes; a lambda
    // without captures converts to the plain pointer. Parameters left unnamed are those the effect
    // does not depend on.
    int efeito;
    TRetanguloArredondado (*forma)(int W, int H, int sw, int sh);
    bool fora = false;
};

const CasoDeCurva CasosDeCurva[] = {
    {58,
     [](int W, int H, int sw, int) -> TRetanguloArredondado {
         // Corners 2 * W wide have a radius of W. At the end of the run the shape spans -2 * W to
         // 2 * W, so its straight middle part runs from -W to W and covers the page without any
         // curve left on it.
         return {-2 * W, 0, 2 * sw, H + 1, 2 * W, 2 * W};
     }},
    {59,
     [](int W, int H, int sw, int) -> TRetanguloArredondado {
         return {W - 2 * sw, 0, 3 * W, H + 1, 2 * W, 2 * W};
     }},
    {69,
     [](int W, int H, int, int sh) -> TRetanguloArredondado {
         return {0, -2 * H, W + 1, 2 * sh, 2 * H, 2 * H};
     }},
    {70,
     [](int W, int H, int, int sh) -> TRetanguloArredondado {
         return {0, H - 2 * sh, W + 1, 3 * H, 2 * H, 2 * H};
     }},
    {80,
     [](int W, int H, int sw, int sh) -> TRetanguloArredondado {
         // The factor of 3 / 2 carries the curve past the opposite corner. At the end the corner
         // ellipse is centred on the middle of the page with radii W and H, so the page corner
         // lies at half of each radius, and 0.25 + 0.25 is well within 1.
         return {-W, -H, (3 * sw) / 2, (3 * sh) / 2, 2 * W, 2 * H};
     }},
    {81,
     [](int W, int H, int sw, int sh) -> TRetanguloArredondado {
         return {W - (3 * sw) / 2, -H, 2 * W, (3 * sh) / 2, 2 * W, 2 * H};
     }},
    {82,
     [](int W, int H, int sw, int sh) -> TRetanguloArredondado {
         return {-W, H - (3 * sh) / 2, (3 * sw) / 2, 2 * H, 2 * W, 2 * H};
     }},
    {83,
     [](int W, int H, int sw, int sh) -> TRetanguloArredondado {
         return {W - (3 * sw) / 2, H - (3 * sh) / 2, 2 * W, 2 * H, 2 * W, 2 * H};
     }},
    {84,
     [](int W, int H, int sw, int sh) -> TRetanguloArredondado {
         // Grows from the middle by sw and sh to each side, with corners nine tenths of its size.
         // With sw = 48 and sh = 32 on a 96 x 64 page it is {0, 0, 96, 64, 86, 57}, as the
         // division drops the fraction.
         return {W / 2 - sw, H / 2 - sh, W / 2 + sw, H / 2 + sh, (9 * sw) / 5, (9 * sh) / 5};
     }},
    {85,
     [](int W, int H, int sw, int sh) -> TRetanguloArredondado {
         // The shape of effect 84 with W - sw and H - sh in place of sw and sh, so it shrinks. At
         // the end left and right are both W / 2, the shape is empty, and the page outside it is
         // entirely new.
         return {sw - W / 2,       sh - H / 2,         3 * (W / 2) - sw,
                 3 * (H / 2) - sh, (9 * (W - sw)) / 5, (9 * (H - sh)) / 5};
     },
     true},
};

TEST(TransicoesDeCurvasEBarras, CurvedEffectsRevealThroughTheirRoundedRectangle) {
    constexpr int W = 96, H = 64;
    const QImage origem = Padrao(W, H, 10), nova = Padrao(W, H, 200);
    for (int p : {30, 70}) {
        const auto [sw, sh] = TamanhoEscalado(W, H, p);
        for (const CasoDeCurva& caso : CasosDeCurva) {
            // A fresh region for each case, since the call below adds to what is already there.
            TComplexRegion regiao(W, H);
            AdicionarRetanguloArredondado(regiao, caso.forma(W, H, sw, sh));
            const QImage esperado = imageFrom(W, H, [&](int x, int y) {
                // The comparison with fora turns the test round: normally covered pixels are new,
                // for effect 85 the uncovered ones.
                return regiao.Covers(x, y) != caso.fora ? nova.pixel(x, y) : origem.pixel(x, y);
            });
            EXPECT_TRUE(ImagesMatch(Desenhar(caso.efeito, origem, nova, p), esperado))
                << "effect " << caso.efeito << " at p = " << p;
        }
    }
}

}  // namespace

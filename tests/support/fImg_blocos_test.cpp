/*
 * Checks the block transitions by drawing one frame of an effect at a given percentage and
 * comparing it with a picture built independently, pixel by pixel. For most effects the expected
 * frame is a list of rectangles taken from the new or old picture; two tables give these lists as
 * functions of the page size W x H and the scaled size sw x sh. Plain copies are checked at two
 * percentages, stretches at one where the scaling comes out exact. Further tests cover the final
 * frame, pages with odd sides, and the rolls and pushes that rectangles alone cannot describe.
 */
#include "support/fImg_blocos.h"

#include "support/fImg_fx.h"
#include "tests/common/imagecompare.h"
#include "tests/support/fImg_testing.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <functional>
#include <set>
#include <vector>

using testing_images::ImagesMatch;

namespace {

// On the 64 x 48 page no two pixels are alike: red takes 64 values in steps of 4 and green 48 in
// steps of 5, so a shift by one pixel shows. The seed fills blue, which tells the old picture from
// the new one.
QImage Padrao(int W, int H, int semente) {
    QImage imagem(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            imagem.setPixel(x, y, qRgb((x * 4 + semente) & 255, (y * 5 + semente) & 255, semente));
    return imagem;
}

QImage Cheia(int W, int H, QRgb cor) {
    QImage imagem(W, H, QImage::Format_RGB32);
    imagem.fill(cor);
    return imagem;
}

// The effect numbers have a gap: 1 to 57 and 128 to 135, 65 in total.
std::set<int> EfeitosDeBlocos() {
    std::set<int> efeitos;
    for (int n = 1; n <= 57; ++n) efeitos.insert(n);
    for (int n = 128; n <= 135; ++n) efeitos.insert(n);
    return efeitos;
}

TEST(TransicoesDeBlocos, FillTheirSlotsOfTheTable) {
    std::set<int> vistos;
    for (const TLinhaDeTransicao& linha : TransicoesDeBlocos()) {
        // insert().second is false when the number was already there, which exposes an effect
        // listed twice.
        EXPECT_TRUE(vistos.insert(linha.Efeito).second) << "twice: " << linha.Efeito;
        // Effects count from 1 and the table from 0, so effect 1 sits in slot 0.
        EXPECT_EQ(RotinasDeTransicao()[linha.Efeito - 1], linha.Rotina) << linha.Efeito;
    }
    // Comparing whole sets reports a missing effect as well as one outside the two ranges.
    EXPECT_EQ(vistos, EfeitosDeBlocos());
}

// A piece of the expected picture: a rectangle of the new picture (or of the
// origin) drawn at a rectangle of the page, stretched when the sizes differ.
struct Peca {
    bool daNova;
    QRect fonte;
    QRect destino;
};
using Pecas = std::vector<Peca>;

// Same-size copy to another place. The target may lie partly off the page, which is how pictures
// sliding in are described.
Peca N(QRect fonte, QPoint destino) { return {true, fonte, QRect(destino, fonte.size())}; }
Peca NoLugar(QRect fonte) { return {true, fonte, fonte}; }
Peca O(QRect fonte, QPoint destino) { return {false, fonte, QRect(destino, fonte.size())}; }
Peca Esticar(QRect fonte, QRect destino) { return {true, fonte, destino}; }

// Nearest pixel by plain truncation, which agrees with any nearest-pixel
// stretch on whole-number magnifications and, on the 2 x 2 blocks of
// BlocosDeDois, on halvings.
QImage Esperado(const QImage& origem, const QImage& nova, const Pecas& pecas) {
    // Starting from the old picture means that whatever no piece covers must still show it. Pieces
    // are drawn in order, so a later one overwrites an earlier one.
    QImage esperado = origem.copy();
    for (const Peca& peca : pecas) {
        const QImage& fonte = peca.daNova ? nova : origem;
        // Only the target is clipped; source positions are still counted from the unclipped
        // corner. With a 64-pixel picture placed at x = -32, page column 0 therefore reads source
        // column 32.
        const QRect area = peca.destino.intersected(esperado.rect());
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                // Multiplying before dividing keeps the integer scaling exact: a strip of 32
                // columns drawn 96 wide puts source column 1 at offsets 3 to 5. The offset cannot
                // be negative after clipping, so truncation rounds down.
                const int fx = peca.fonte.x() +
                               (x - peca.destino.x()) * peca.fonte.width() / peca.destino.width();
                const int fy = peca.fonte.y() +
                               (y - peca.destino.y()) * peca.fonte.height() / peca.destino.height();
                esperado.setPixel(x, y, fonte.pixel(fx, fy));
            }
        }
    }
    return esperado;
}

// A plain function pointer, so the lambdas in the table cannot capture anything and take the
// geometry as arguments.
struct CasoDeCopia {
    int efeito;
    Pecas (*pecas)(int W, int H, int sw, int sh);
};

const CasoDeCopia CasosDeCopia[] = {
    {3,
     [](int W, int H, int sw, int) -> Pecas {
         // The whole picture slides in from the right: with sw = 32 it starts at column 32 and its
         // left half shows. Effect 4 mirrors this, starting at sw - W, so its right half shows.
         return {N({0, 0, W, H}, {W - sw, 0})};
     }},
    {4,
     [](int W, int H, int sw, int) -> Pecas {
         return {N({0, 0, W, H}, {sw - W, 0})};
     }},
    {5,
     [](int, int H, int sw, int) -> Pecas {
         // Here the picture stays in place and is uncovered from the left, unlike the slides
         // above, which move it.
         return {NoLugar({0, 0, sw, H})};
     }},
    {6,
     [](int W, int H, int sw, int) -> Pecas {
         return {NoLugar({W - sw, 0, sw, H})};
     }},
    {11,
     [](int W, int H, int sw, int) -> Pecas {
         return {NoLugar({(W - sw) / 2, 0, sw, H})};
     }},
    {12,
     [](int W, int H, int sw, int) -> Pecas {
         // Two strips of sw / 2 grow inward from the sides; with an odd sw they cover one column
         // less than sw.
         return {NoLugar({0, 0, sw / 2, H}), NoLugar({W - sw / 2, 0, sw / 2, H})};
     }},
    {20,
     [](int W, int H, int, int sh) -> Pecas {
         return {N({0, 0, W, H}, {0, H - sh})};
     }},
    {21,
     [](int W, int H, int, int sh) -> Pecas {
         return {N({0, 0, W, H}, {0, sh - H})};
     }},
    {22,
     [](int W, int, int, int sh) -> Pecas {
         return {NoLugar({0, 0, W, sh})};
     }},
    {23,
     [](int W, int H, int, int sh) -> Pecas {
         return {NoLugar({0, H - sh, W, sh})};
     }},
    {28,
     [](int W, int H, int, int sh) -> Pecas {
         return {NoLugar({0, (H - sh) / 2, W, sh})};
     }},
    {29,
     [](int W, int H, int, int sh) -> Pecas {
         return {NoLugar({0, 0, W, sh / 2}), NoLugar({0, H - sh / 2, W, sh / 2})};
     }},
    {39,
     [](int W, int H, int sw, int sh) -> Pecas {
         return {N({0, 0, W, H}, {W - sw, H - sh})};
     }},
    {40,
     [](int W, int H, int sw, int sh) -> Pecas {
         // Diagonal slides combine a horizontal and a vertical offset; here the picture enters
         // from the top right corner.
         return {N({0, 0, W, H}, {W - sw, sh - H})};
     }},
    {41,
     [](int W, int H, int sw, int sh) -> Pecas {
         return {N({0, 0, W, H}, {sw - W, sh - H})};
     }},
    {42,
     [](int W, int H, int sw, int sh) -> Pecas {
         return {N({0, 0, W, H}, {sw - W, H - sh})};
     }},
    {43,
     [](int, int, int sw, int sh) -> Pecas {
         return {NoLugar({0, 0, sw, sh})};
     }},
    {44,
     [](int, int H, int sw, int sh) -> Pecas {
         return {NoLugar({0, H - sh, sw, sh})};
     }},
    {45,
     [](int W, int H, int sw, int sh) -> Pecas {
         return {NoLugar({W - sw, H - sh, sw, sh})};
     }},
    {46,
     [](int W, int, int sw, int sh) -> Pecas {
         return {NoLugar({W - sw, 0, sw, sh})};
     }},
    {53,
     [](int W, int H, int sw, int sh) -> Pecas {
         return {NoLugar({(W - sw) / 2, (H - sh) / 2, sw, sh})};
     }},
    {54,
     [](int W, int H, int sw, int sh) -> Pecas {
         // What is left of the old picture inside a frame sw / 2 wide. Using W - 2 * (sw / 2)
         // instead of W - sw keeps the frame even on both sides: with W = 64 and sw = 19 each side
         // is 9 and the middle 46, not 45.
         const QRect meio(sw / 2, sh / 2, W - 2 * (sw / 2), H - 2 * (sh / 2));
         // The order matters: the new picture fills the page first, then the old middle is put
         // back over it.
         return {NoLugar({0, 0, W, H}), O(meio, meio.topLeft())};
     }},
    {55,
     [](int W, int H, int sw, int sh) -> Pecas {
         const int a = sw / 2, b = sh / 2;
         return {NoLugar({0, 0, a, b}), NoLugar({0, H - b, a, b}), NoLugar({W - a, H - b, a, b}),
                 NoLugar({W - a, 0, a, b})};
     }},
    {57,
     [](int W, int H, int sw, int sh) -> Pecas {
         // Each quadrant enters along a different side: the top left from the left, the top right
         // from above, the bottom right from the right and the bottom left from below. With qw =
         // 32 and a = 16 the first starts at column -16, so its right half shows.
         const int qw = W / 2, qh = H / 2, a = sw / 2, b = sh / 2;
         return {N({0, 0, qw, qh}, {a - qw, 0}), N({qw, 0, qw, qh}, {qw, b - qh}),
                 N({qw, qh, qw, qh}, {W - a, qh}), N({0, qh, qw, qh}, {0, H - b})};
     }},
    {128,
     [](int W, int H, int sw, int) -> Pecas {
         // A push moves both pictures: the old one shifts right by sw, and the last sw columns of
         // the new one fill the gap. The two pieces together cover the page exactly.
         return {O({0, 0, W - sw, H}, {sw, 0}), N({W - sw, 0, sw, H}, {0, 0})};
     }},
    {129,
     [](int W, int H, int sw, int) -> Pecas {
         return {O({sw, 0, W - sw, H}, {0, 0}), N({0, 0, sw, H}, {W - sw, 0})};
     }},
    {132,
     [](int W, int H, int, int sh) -> Pecas {
         return {O({0, 0, W, H - sh}, {0, sh}), N({0, H - sh, W, sh}, {0, 0})};
     }},
    {133,
     [](int W, int H, int, int sh) -> Pecas {
         return {O({0, sh, W, H - sh}, {0, 0}), N({0, 0, W, sh}, {0, H - sh})};
     }},
};

TEST(TransicoesDeBlocos, PureCopiesMatchTheirRectangles) {
    constexpr int W = 64, H = 48;
    const QImage origem = Padrao(W, H, 10), nova = Padrao(W, H, 200);
    // p = 30 as well, where sw is not half the page and mirrored mistakes show.
    for (int p : {50, 30}) {
        // The same scaled size feeds the expected rectangles of each effect, so a table entry
        // describes a frame for any percentage.
        const auto [sw, sh] = TamanhoEscalado(W, H, p);
        for (const CasoDeCopia& caso : CasosDeCopia)
            EXPECT_TRUE(ImagesMatch(Desenhar(caso.efeito, origem, nova, p),
                                    Esperado(origem, nova, caso.pecas(W, H, sw, sh))))
                << "effect " << caso.efeito << " at p = " << p;
    }
}

// The integer division makes 2 x 2 blocks of one colour: columns 4 and 5 both give 16. Halving can
// then pick either pixel of a pair with the same result, while neighbouring blocks still differ.
QImage BlocosDeDois(int W, int H, int semente) {
    QImage imagem(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            imagem.setPixel(
                x, y, qRgb((x / 2 * 8 + semente) & 255, (y / 2 * 10 + semente) & 255, semente));
    return imagem;
}

struct CasoDeEstiramento {
    int efeito, p;
    Pecas (*pecas)(int W, int H, int sw, int sh);
};

// Each at a progress where its stretch is a halving or a whole magnification.
const CasoDeEstiramento CasosDeEstiramento[] = {
    {1, 50,
     [](int W, int H, int sw, int) -> Pecas {
         // The full picture squeezed into the right part of the page; with sw = 32 two source
         // columns fall on each page column.
         return {Esticar({0, 0, W, H}, {W - sw, 0, sw, H})};
     }},
    {2, 50,
     [](int W, int H, int sw, int) -> Pecas {
         return {Esticar({0, 0, W, H}, {0, 0, sw, H})};
     }},
    {7, 50,
     [](int W, int H, int sw, int) -> Pecas {
         // The visible strip is drawn wider than the page and narrows to its natural size: 2 * W -
         // sw equals W once sw reaches W. At sw = 32 on a 64-pixel page, 32 columns become 96, a
         // factor of 3, and the page shows the first 64.
         return {Esticar({0, 0, sw, H}, {0, 0, 2 * W - sw, H})};
     }},
    {8, 50,
     [](int W, int H, int sw, int) -> Pecas {
         return {Esticar({W - sw, 0, sw, H}, {sw - W, 0, 2 * W - sw, H})};
     }},
    {9, 50,
     [](int W, int H, int sw, int) -> Pecas {
         // The middle strip grows to both sides: 32 columns become 3 * 64 - 2 * 32 = 128, a factor
         // of 4, starting at column -32.
         return {Esticar({(W - sw) / 2, 0, sw, H}, {sw - W, 0, 3 * W - 2 * sw, H})};
     }},
    {10, 50,
     [](int W, int H, int sw, int) -> Pecas {
         return {Esticar({0, 0, W, H}, {(W - sw) / 2, 0, sw, H})};
     }},
    {13, 50,
     [](int W, int H, int sw, int) -> Pecas {
         return {Esticar({0, 0, W / 2, H}, {0, 0, sw / 2, H}),
                 Esticar({W / 2, 0, W / 2, H}, {W - sw / 2, 0, sw / 2, H})};
     }},
    {16, 81,
     [](int W, int H, int sw, int) -> Pecas {
         // The uncovered part stands still while a strip of at most W / 10 columns is stretched
         // over the rest. With sw = 52 the remaining 12 columns show 6 source columns doubled. The
         // minimum keeps the strip inside the picture once less than a tenth is left.
         return {NoLugar({0, 0, sw, H}),
                 Esticar({sw, 0, std::min(W - sw, W / 10), H}, {sw, 0, W - sw, H})};
     }},
    {17, 81,
     [](int W, int H, int sw, int) -> Pecas {
         // The same from the right: with x0 = 12 the source columns 6 to 11 fill columns 0 to 11.
         // The maximum stops s from going negative near the end.
         const int x0 = W - sw, s = std::max(x0 - W / 10, 0);
         return {NoLugar({x0, 0, sw, H}), Esticar({s, 0, x0 - s, H}, {0, 0, x0, H})};
     }},
    {18, 50,
     [](int W, int H, int, int sh) -> Pecas {
         return {Esticar({0, 0, W, H}, {0, H - sh, W, sh})};
     }},
    {19, 50,
     [](int W, int H, int, int sh) -> Pecas {
         return {Esticar({0, 0, W, H}, {0, 0, W, sh})};
     }},
    {24, 50,
     [](int W, int H, int, int sh) -> Pecas {
         return {Esticar({0, 0, W, sh}, {0, 0, W, 2 * H - sh})};
     }},
    {25, 50,
     [](int W, int H, int, int sh) -> Pecas {
         return {Esticar({0, H - sh, W, sh}, {0, sh - H, W, 2 * H - sh})};
     }},
    {26, 50,
     [](int W, int H, int, int sh) -> Pecas {
         return {Esticar({0, (H - sh) / 2, W, sh}, {0, sh - H, W, 3 * H - 2 * sh})};
     }},
    {27, 50,
     [](int W, int H, int, int sh) -> Pecas {
         return {Esticar({0, 0, W, H}, {0, (H - sh) / 2, W, sh})};
     }},
    {30, 50,
     [](int W, int H, int, int sh) -> Pecas {
         return {Esticar({0, 0, W, H / 2}, {0, 0, W, sh / 2}),
                 Esticar({0, H / 2, W, H / 2}, {0, H - sh / 2, W, sh / 2})};
     }},
    {33, 83,
     [](int W, int H, int, int sh) -> Pecas {
         return {NoLugar({0, 0, W, sh}),
                 Esticar({0, sh, W, std::min(H - sh, H / 10)}, {0, sh, W, H - sh})};
     }},
    {34, 83,
     [](int W, int H, int, int sh) -> Pecas {
         // With sh = 40 on a 48-row page, y0 is 8 and s is 4, so rows 4 to 7 are doubled over the
         // top 8 rows.
         const int y0 = H - sh, s = std::max(y0 - H / 10, 0);
         return {NoLugar({0, y0, W, sh}), Esticar({0, s, W, y0 - s}, {0, 0, W, y0})};
     }},
    {35, 50,
     [](int W, int H, int sw, int sh) -> Pecas {
         return {Esticar({0, 0, W, H}, {W - sw, H - sh, sw, sh})};
     }},
    {36, 50,
     [](int W, int H, int sw, int sh) -> Pecas {
         return {Esticar({0, 0, W, H}, {W - sw, 0, sw, sh})};
     }},
    {37, 50,
     [](int W, int H, int sw, int sh) -> Pecas {
         return {Esticar({0, 0, W, H}, {0, 0, sw, sh})};
     }},
    {38, 50,
     [](int W, int H, int sw, int sh) -> Pecas {
         return {Esticar({0, 0, W, H}, {0, H - sh, sw, sh})};
     }},
    {47, 50,
     [](int W, int H, int sw, int sh) -> Pecas {
         // The scaled corner is magnified on both axes: 32 x 24 becomes 96 x 72, three times each
         // way, anchored at the top left. The next three cases anchor it at the other corners.
         return {Esticar({0, 0, sw, sh}, {0, 0, 2 * W - sw, 2 * H - sh})};
     }},
    {48, 50,
     [](int W, int H, int sw, int sh) -> Pecas {
         return {Esticar({0, H - sh, sw, sh}, {0, sh - H, 2 * W - sw, 2 * H - sh})};
     }},
    {49, 50,
     [](int W, int H, int sw, int sh) -> Pecas {
         return {Esticar({W - sw, H - sh, sw, sh}, {sw - W, sh - H, 2 * W - sw, 2 * H - sh})};
     }},
    {50, 50,
     [](int W, int H, int sw, int sh) -> Pecas {
         return {Esticar({W - sw, 0, sw, sh}, {sw - W, 0, 2 * W - sw, 2 * H - sh})};
     }},
    {51, 50,
     [](int W, int H, int sw, int sh) -> Pecas {
         // Magnified around the centre: 32 x 24 becomes 128 x 96, starting at (-32, -24), so equal
         // amounts fall off the page on opposite sides.
         return {Esticar({(W - sw) / 2, (H - sh) / 2, sw, sh},
                         {sw - W, sh - H, 3 * W - 2 * sw, 3 * H - 2 * sh})};
     }},
    {52, 50,
     [](int W, int H, int sw, int sh) -> Pecas {
         return {Esticar({0, 0, W, H}, {(W - sw) / 2, (H - sh) / 2, sw, sh})};
     }},
    {56, 50,
     [](int W, int H, int sw, int sh) -> Pecas {
         // Each quadrant is squeezed toward its own corner of the page; with a = 16 a quadrant 32
         // wide is halved.
         const int qw = W / 2, qh = H / 2, a = sw / 2, b = sh / 2;
         return {Esticar({0, 0, qw, qh}, {0, 0, a, b}), Esticar({0, qh, qw, qh}, {0, H - b, a, b}),
                 Esticar({qw, qh, qw, qh}, {W - a, H - b, a, b}),
                 Esticar({qw, 0, qw, qh}, {W - a, 0, a, b})};
     }},
};

TEST(TransicoesDeBlocos, StretchesMatchTheirRectangles) {
    constexpr int W = 64, H = 48;
    const QImage origem = BlocosDeDois(W, H, 10), nova = BlocosDeDois(W, H, 200);
    for (const CasoDeEstiramento& caso : CasosDeEstiramento) {
        const auto [sw, sh] = TamanhoEscalado(W, H, caso.p);
        EXPECT_TRUE(ImagesMatch(Desenhar(caso.efeito, origem, nova, caso.p),
                                Esperado(origem, nova, caso.pecas(W, H, sw, sh))))
            << "effect " << caso.efeito << " at p = " << caso.p;
    }
}

// At 100 percent nothing of the old picture may remain. Both sides are even here, so effects that
// work in halves meet exactly.
TEST(TransicoesDeBlocos, EveryRoutineShowsTheNewPictureAtTheEnd) {
    const QImage origem = Padrao(64, 48, 10), nova = Padrao(64, 48, 200);
    for (int efeito : EfeitosDeBlocos())
        EXPECT_TRUE(ImagesMatch(Desenhar(efeito, origem, nova, 100), nova)) << "effect " << efeito;
}

// On odd sides the half-size effects cannot meet in the middle.
std::vector<QRect> DescobertosComLadosImpares(int efeito, int W, int H) {
    // Two halves of W / 2 leave one column when W is odd: for 65 they cover 64, and column 32
    // stays uncovered. For H = 49 it is row 24.
    const QRect coluna(W / 2, 0, 1, H), linha(0, H / 2, W, 1);
    switch (efeito) {
        case 12:
        case 13:
            return {coluna};
        case 29:
        case 30:
            return {linha};
        case 54:
            return {QRect(W / 2, H / 2, 1, 1)};
        case 55:
        case 56:
            return {coluna, linha};
        case 57: {
            // Each quadrant slides to its own side of the odd middle line.
            const int qw = W / 2, qh = H / 2;
            // Worked for 65 x 49, where qw = 32 and qh = 24: the top right quadrant ends at column
            // 63, the bottom left starts at row 25, the bottom right starts at column 33 and ends
            // at row 47. The four strips are what these positions leave free, including the centre
            // pixel.
            return {QRect(W - 1, 0, 1, qh), QRect(0, qh, qw + 1, 1), QRect(qw, qh, 1, H - qh),
                    QRect(qw + 1, H - 1, W - qw - 1, 1)};
        }
        default:
            return {};
    }
}

TEST(TransicoesDeBlocos, EveryRoutineCoversAnOddPageAtTheEnd) {
    constexpr int W = 65, H = 49;
    // Plain black under plain white, so an uncovered pixel appears as black on white and the
    // expected gaps can be painted directly.
    const QImage origem = Cheia(W, H, qRgb(0, 0, 0)), nova = Cheia(W, H, qRgb(255, 255, 255));
    for (int efeito : EfeitosDeBlocos()) {
        QImage esperado = nova.copy();
        QPainter pintor(&esperado);
        for (const QRect& faixa : DescobertosComLadosImpares(efeito, W, H))
            pintor.fillRect(faixa, Qt::black);
        // The painter has to finish before the image it draws on is compared.
        pintor.end();
        EXPECT_TRUE(ImagesMatch(Desenhar(efeito, origem, nova, 100), esperado))
            << "effect " << efeito;
    }
}

// Builds an image whose every column (or row) is one colour.
QImage PorPosicao(int W, int H, bool colunas, const std::function<QRgb(int)>& cor) {
    QImage imagem(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) imagem.setPixel(x, y, cor(colunas ? x : y));
    return imagem;
}

// Two channels encode the position: 255 gives red 155 and green 102, and colours repeat only after
// 10000 positions. No channel falls below 100, which leaves room for darkening by 48 without
// reaching zero.
QRgb CorDaPosicao(int i) { return qRgb(100 + i % 100, 100 + (i / 100) % 100, 150); }
QRgb Escurecida(QRgb cor, int d) {
    return qRgb(std::max(qRed(cor) - d, 0), std::max(qGreen(cor) - d, 0),
                std::max(qBlue(cor) - d, 0));
}

TEST(TransicoesDeBlocos, ShrinksStartMagnified) {
    // At p = 1 an 800-pixel page shows an 8-pixel strip stretched to 1592
    // pixels, 199 for each column of the strip.
    const QImage origem = Cheia(800, 4, qRgb(0, 0, 0));
    const QImage nova = PorPosicao(800, 4, true, CorDaPosicao);
    // The page ends long before the stretched strip does: columns 0 to 795 show the first four
    // strip columns, and the last four pixels begin the fifth.
    const QImage esperado = PorPosicao(800, 4, true, [](int x) { return CorDaPosicao(x / 199); });
    EXPECT_TRUE(ImagesMatch(Desenhar(7, origem, nova, 1), esperado));
}

TEST(TransicoesDeBlocos, RollWidthFollowsTheUncoveredRest) {
    constexpr int W = 1000;
    const QImage origem = Cheia(W, 2, qRgb(0, 0, 0));
    const QImage nova = PorPosicao(W, 2, true, CorDaPosicao);
    struct Caso {
        // The roll measures a tenth of the page at 50 and 80 percent. It is 50 both at 5 percent,
        // where just 50 columns are uncovered, and at 90 percent, where 100 columns remain.
        int p, rolo;
    } casos[] = {{5, 50}, {50, 100}, {80, 100}, {90, 50}};
    for (const Caso& caso : casos) {
        // At 90 percent sw is 900 and r is 50, so the mirrored pixel checked below comes from 900
        // + 100 - 1 = 999, the last column. A wider roll would read past the picture there.
        const int sw = caso.p * W / 100, r = caso.rolo;
        const QImage quadro = Desenhar(14, origem, nova, caso.p);
        EXPECT_TRUE(ImagesMatch(quadro, nova, QRect(0, 0, sw, 2))) << caso.p;
        EXPECT_TRUE(ImagesMatch(quadro, origem, QRect(sw + r, 0, W - sw - r, 2))) << caso.p;
        // The roll shows mirrored what lies just beyond it, darkest at its edge.
        EXPECT_TRUE(
            testing_images::PixelIs(quadro, sw, 0, Escurecida(nova.pixel(sw + 2 * r - 1, 0), 48)))
            << caso.p;
    }
}

TEST(TransicoesDeBlocos, RollFromTheEndClipsItsReadBeforeTheFirstColumn) {
    // On a 100-pixel page at p = 96 the roll of effects 15 and 32 would read
    // column (row) -1: that pixel of the roll keeps the origin.
    for (bool colunas : {true, false}) {
        // The page is 2 pixels across the direction of travel, so one set of expected colours
        // serves the column effect and the row effect.
        const int W = colunas ? 100 : 2, H = colunas ? 2 : 100;
        const QImage origem = PorPosicao(W, H, colunas, [](int) { return qRgb(10, 20, 30); });
        const QImage nova = PorPosicao(W, H, colunas, CorDaPosicao);
        // From position 4 on the new picture is uncovered and the roll lies on 2 and 3. Position 2
        // mirrors the first column, darkened; position 3 would mirror the one before it and so
        // keeps the old colour, like 0 and 1.
        const QImage esperado = PorPosicao(W, H, colunas, [](int i) {
            if (i < 2) return qRgb(10, 20, 30);
            if (i == 2) return Escurecida(CorDaPosicao(0), 48);
            if (i == 3) return qRgb(10, 20, 30);
            return CorDaPosicao(i);
        });
        EXPECT_TRUE(ImagesMatch(Desenhar(colunas ? 15 : 32, origem, nova, 96), esperado))
            << (colunas ? "columns" : "rows");
    }
}

TEST(TransicoesDeBlocos, SqueezingPushesHalveTheOldPicture) {
    constexpr int W = 64, H = 48;
    // Stripes two pixels wide (high), so halving keeps one of each pair.
    const auto listras = [](int i) { return CorDaPosicao(i / 2); };
    struct Caso {
        int efeito;
        bool colunas;
    } casos[] = {{130, true}, {131, true}, {134, false}, {135, false}};
    for (const Caso& caso : casos) {
        const int L = caso.colunas ? W : H, s = L / 2;
        // These two effects bring the new picture in at the start of the axis and squeeze the old
        // one toward the end; the other two do the reverse.
        const bool doInicio = caso.efeito == 130 || caso.efeito == 134;
        const QImage origem = PorPosicao(W, H, caso.colunas, listras);
        const QImage nova =
            PorPosicao(W, H, caso.colunas, [](int i) { return CorDaPosicao(i + 500); });
        const QImage esperado = PorPosicao(W, H, caso.colunas, [&](int i) {
            // Position within the halved old picture. Its pixel v comes from the stripe at 2v and
            // 2v + 1, whose colour number is v, so the position itself gives the expected colour.
            const int velha = doInicio ? i - s : i;
            if (velha >= 0 && velha < L - s) return CorDaPosicao(velha);
            // For W = 64 and s = 32, entering from the start shows the last half of the new
            // picture, so position 0 has colour 532; entering from the end, position 32 has colour
            // 500.
            return CorDaPosicao((doInicio ? i + L - s : i - (L - s)) + 500);
        });
        EXPECT_TRUE(ImagesMatch(Desenhar(caso.efeito, origem, nova, 50), esperado))
            << "effect " << caso.efeito;
    }
}

}  // namespace

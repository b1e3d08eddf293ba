/*
 * Paints pictures, wallpapers, gradients and masked blends on 32-bit QImage canvases, and cuts
 * window shapes out of bitmaps. Most routes end in EsticarImagem: it brings the canvas to a 32-bit
 * format, asks MapearEixo for one table of source positions per axis, then walks the rows with
 * combinar or copiarLinha. Wallpapers and gradients pick their behaviour from tables indexed by
 * style number, so the order of those tables is part of the contract with callers. Gradient
 * painters write straight to the rows of an RGB32 picture that DesenharDegrade has sized and
 * filled beforehand. Nothing is kept between calls; failed allocations and empty pictures end a
 * drawing quietly.
 */
#include "support/fGraphdraw.h"

#include "platform/rtl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

using pixel::Canal;
using pixel::Linha;
using pixel::PorCanal;

namespace {

// ---- Canvases, pictures and the stretch -------------------------------------

bool prepararTela(QImage& tela) {
    // The row loops treat a pixel as one QRgb, so callers stop when this returns false. A canvas
    // with an alpha channel keeps it; others become RGB32.
    if (tela.isNull()) return false;
    return pixel::NoFormato(tela,
                            tela.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

// The limit itself is accepted. The wallpaper route tests this before it converts the canvas.
bool telaAceita(const QImage& tela) {
    return tela.width() <= LadoMaximoPx && tela.height() <= LadoMaximoPx;
}

// Pictures are read as 32-bit pixels with non-premultiplied alpha.
QImage comoPixels32(const QImage& figura) {
    // Returned as it is, sharing its pixels with the argument: no copy is made, so the result is
    // for reading.
    if (figura.format() == QImage::Format_RGB32 || figura.format() == QImage::Format_ARGB32)
        return figura;
    // The conversion gives a null picture when memory runs out, which is why callers test the
    // result again.
    return figura.convertToFormat(QImage::Format_ARGB32);
}

// DesenharPapelDeParede asks this after comoPixels32, so an opaque picture that came in another
// format arrives as ARGB32 and is blended. Its pixels have alpha 255 and leave sobrepor at the
// first test, so the outcome is that of a plain copy.
ModoDeCopia modoDaFigura(const QImage& figura) {
    return figura.hasAlphaChannel() ? ModoDeCopia::Alfa : ModoDeCopia::Simples;
}

// Source over destination, both non-premultiplied; an opaque destination
// stays opaque.
QRgb sobrepor(QRgb fonte, QRgb destino) {
    const int alfa = qAlpha(fonte);
    if (alfa == 255) return fonte;
    if (alfa == 0) return destino;
    // Both weights are scaled by 255 to stay in integers. With alfa 128 over an opaque pixel they
    // are 32640 and 32385, peso is 65025, and a channel of 200 over 100 gives 150. The largest
    // sums fit an int, and peso is above 0 because alfa 0 has already returned.
    const int pesoDestino = qAlpha(destino) * (255 - alfa);
    const int peso = alfa * 255 + pesoDestino;
    const QRgb cor = PorCanal(0, [&](int d) {
        return (Canal(fonte, d) * alfa * 255 + Canal(destino, d) * pesoDestino + peso / 2) / peso;
    });
    // Adding 127 rounds to the nearest alpha; over an opaque pixel peso is 255 x 255, which gives
    // 255 back.
    return cor | QRgb((peso + 127) / 255) << 24;
}

QRgb combinar(QRgb tela, QRgb fonte, ModoDeCopia modo, QRgb chave, bool telaOpaca) {
    switch (modo) {
        case ModoDeCopia::CorTransparente:
            // The mask drops the alpha byte, so a pixel matches the key by colour whatever alpha
            // either one carries.
            if (((fonte ^ chave) & 0x00FFFFFFu) == 0) return tela;
            break;
        case ModoDeCopia::Alfa:
            return sobrepor(fonte, tela);
        case ModoDeCopia::Simples:
            break;
    }
    // RGB32 pixels must hold 255 in the top byte, while an ARGB32 canvas takes the source's alpha
    // unchanged.
    return telaOpaca ? fonte | 0xFF000000u : fonte;
}

// A plain copy of a run of pixels, as combinar makes it.
void copiarLinha(QRgb* alvo, const QRgb* fonte, size_t quantidade, bool telaOpaca) {
    // EsticarImagem switches between this and combinar by width alone, so the two must agree on
    // the alpha of a plain copy.
    if (!telaOpaca) {
        std::copy(fonte, fonte + quantidade, alvo);
        return;
    }
    for (size_t i = 0; i < quantidade; ++i) alvo[i] = fonte[i] | 0xFF000000u;
}

// ---- Wallpaper placements ---------------------------------------------------

constexpr int MargemPx = 10;

// The canvas's clip rectangle and the picture's size.
struct Geometria {
    // R and B are exclusive edges, one past the last pixel. Pw and Ph are divisors below; they are
    // above 0 because a null picture is refused before this is filled.
    int L, T, R, B, CW, CH, Pw, Ph;
};

// A run of copies of the picture, one step apart.
struct Serie {
    QPoint Inicio;
    QPoint Passo;
    int Quantidade;
};
using Series = std::vector<Serie>;

Serie umaVez(int x, int y) { return {{x, y}, {0, 0}, 1}; }
// The extra copy covers the remainder: a canvas 100 high and a picture 30 high give copies at 0,
// 30, 60 and 90. When the height divides evenly the last copy falls outside and draws nothing.
Serie coluna(int x, const Geometria& g) { return {{x, 0}, {0, g.Ph}, g.B / g.Ph + 1}; }
Serie fila(int y, const Geometria& g) { return {{0, y}, {g.Pw, 0}, g.R / g.Pw + 1}; }

Series ladrilhos(const Geometria& g) {
    Series series;
    for (int j = 0; j <= g.B / g.Ph; ++j) series.push_back(fila(g.Ph * j, g));
    return series;
}

// The right column and the bottom row start at the bottom-right corner and
// go up and left, the first copy just outside the canvas.
Series contorno(const Geometria& g) {
    // Two extra copies are needed because the first lies off the canvas: with CH 100 and Ph 30 the
    // column starts at 100 and ends at -20, past the top edge. Series are drawn in this order, so
    // later ones cover earlier ones at the corners.
    return {coluna(0, g),
            {{g.CW - g.Pw, g.CH}, {0, -g.Ph}, g.B / g.Ph + 2},
            fila(0, g),
            {{g.CW, g.CH - g.Ph}, {-g.Pw, 0}, g.R / g.Pw + 2}};
}

// The pointer is null for the stretched style, so Esticado has to be tested before CalcularSeries
// is called.
struct EstiloDePapel {
    bool Esticado;  // into the clip rectangle, no series
    Series (*CalcularSeries)(const Geometria&);
};

// The index is the style number that callers pass; inserting or moving an entry changes what
// existing numbers draw.
const EstiloDePapel EstilosDePapel[] = {
    {false,  // "Centralizado"
     [](const Geometria& g) -> Series {
         // A picture larger than the canvas gets a negative offset and loses the same amount at
         // both sides: width 140 on 100 starts at -20.
         return {umaVez(g.L + rtl::divTrunc(g.R - g.Pw, 2), g.T + rtl::divTrunc(g.B - g.Ph, 2))};
     }},
    {true, nullptr},     // "Estirado"
    {false, ladrilhos},  // "Azulejado"
    {false,              // "Cima/Izquierda"
     [](const Geometria&) -> Series { return {umaVez(MargemPx, MargemPx)}; }},
    {false,  // "Cima/Derecha"
     [](const Geometria& g) -> Series { return {umaVez(g.CW - g.Pw - MargemPx, MargemPx)}; }},
    {false,  // "Bajo/Izquierda"
     [](const Geometria& g) -> Series { return {umaVez(MargemPx, g.CH - g.Ph - MargemPx)}; }},
    {false,  // "Bajo/Derecha"
     [](const Geometria& g) -> Series {
         return {umaVez(g.CW - g.Pw - MargemPx, g.CH - g.Ph - MargemPx)};
     }},
    {false,  // "Centro/Izquierda"
     [](const Geometria& g) -> Series {
         return {umaVez(MargemPx, rtl::divTrunc(g.CH - g.Ph, 2))};
     }},
    {false,  // "Centro/Derecha"
     [](const Geometria& g) -> Series {
         return {umaVez(g.CW - g.Pw - MargemPx, rtl::divTrunc(g.CH - g.Ph, 2))};
     }},
    {false,  // "Centro/Cima"
     [](const Geometria& g) -> Series {
         return {umaVez(rtl::divTrunc(g.CW - g.Pw, 2), MargemPx)};
     }},
    {false,  // "Centro/Bajo"
     [](const Geometria& g) -> Series {
         return {umaVez(rtl::divTrunc(g.CW - g.Pw, 2), g.CH - g.Ph - MargemPx)};
     }},
    {false,  // "Azulejado - Izquierda"
     [](const Geometria& g) -> Series { return {coluna(0, g)}; }},
    {false,  // "Azulejado - Derecha"
     [](const Geometria& g) -> Series { return {coluna(g.CW - g.Pw, g)}; }},
    {false,  // "Azulejado - Cima"
     [](const Geometria& g) -> Series { return {fila(0, g)}; }},
    {false,  // "Azulejado - Bajo"
     [](const Geometria& g) -> Series { return {fila(g.CH - g.Ph, g)}; }},
    {false, contorno},  // "Azulejado - Contorno"
};
// Stands in for unknown style numbers, so it must keep pointing at the ladrilhos entry.
constexpr int EstiloLadrilhado = 2;

// ---- Gradient ---------------------------------------------------------------

struct Degrade {
    QRgb Inicio, Fim;

    // Step k of `passos`; a single step (no distance to cover) is the start
    // colour.
    QRgb passo(int k, int passos) const {
        // Reached with 0 by bandas for a single band and by doCentro on a canvas one pixel long;
        // it also avoids a division by zero.
        if (passos == 0) return Inicio;
        return PorCanal(0xFF000000u, [&](int d) {
            // The difference is signed, so a channel may fall as well as rise; k equal to passos
            // lands on the end colour. From 0 to 200, step 1 of 4 is 50.
            return Canal(Inicio, d) + rtl::mulDiv(k, Canal(Fim, d) - Canal(Inicio, d), passos);
        });
    }
};

// Fills [esquerda, direita) x [topo, base), clipped.
void preencher(QImage& img, int esquerda, int topo, int direita, int base, QRgb cor) {
    esquerda = std::max(esquerda, 0);
    topo = std::max(topo, 0);
    direita = std::min(direita, img.width());
    base = std::min(base, img.height());
    // The horizontal test guards std::fill against a reversed range; a reversed vertical range
    // just runs no rows.
    for (int y = topo; y < base && esquerda < direita; ++y)
        std::fill(Linha(img, y) + esquerda, Linha(img, y) + direita, cor);
}

enum class Eixo { X, Y };

int comprimento(const QImage& img, Eixo eixo) {
    return eixo == Eixo::X ? img.width() : img.height();
}

// Positions [de, ate) along the axis, across the whole other one.
void faixa(QImage& img, Eixo eixo, int de, int ate, QRgb cor) {
    if (eixo == Eixo::X)
        preencher(img, de, 0, ate, img.height(), cor);
    else
        preencher(img, 0, de, img.width(), ate, cor);
}

void bandas(QImage& img, const Degrade& d, int faixas, Eixo eixo) {
    const int total = comprimento(img, eixo);
    // Neighbouring bands compute their common edge with the same expression, so rounding leaves no
    // gap or overlap. More bands than pixels make some of them empty, and a count of 0 or less
    // paints nothing.
    for (int k = 0; k < faixas; ++k)
        faixa(img, eixo, rtl::mulDiv(k, total, faixas), rtl::mulDiv(k + 1, total, faixas),
              d.passo(k, faixas - 1));
}

void doCentro(QImage& img, const Degrade& d, Eixo eixo) {
    const int total = comprimento(img, eixo), meio = total / 2;
    // Runs from both edges inwards, with the end colour in the middle. With 5 positions, k = 2
    // paints the centre twice; with 4, it repaints positions 1 and 2 in the end colour.
    for (int k = 0; k <= meio; ++k) {
        const QRgb cor = d.passo(k, meio);
        faixa(img, eixo, k, k + 1, cor);
        faixa(img, eixo, total - 1 - k, total - k, cor);
    }
}

void retangular(QImage& img, const Degrade& d, int faixas) {
    // Also protects the divisions below; the canvas then keeps its background.
    if (faixas <= 0) return;
    const double passoX = (img.width() / 2.0) / faixas, passoY = (img.height() / 2.0) / faixas;
    double esquerda = 0, topo = 0, direita = img.width() + 2, base = img.height() + 2;
    for (int k = 0; k <= faixas; ++k) {
        // The edges move before the fill: for width 100 and 5 steps the first rectangle spans 10
        // to 92, and the frame around it keeps the background. Once the edges have crossed,
        // preencher draws nothing.
        esquerda += passoX;
        topo += passoY;
        direita -= passoX;
        base -= passoY;
        preencher(img, int(rtl::trunc(esquerda)), int(rtl::trunc(topo)), int(rtl::trunc(direita)),
                  int(rtl::trunc(base)), d.passo(k, faixas));
    }
}

// An ellipse inscribed in a box [l, r) x [t, b), the box normalised.
struct Elipse {
    double Cx, Cy, Rx, Ry;
};

Elipse elipseNaCaixa(int l, int t, int r, int b) {
    // The last boxes of circular arrive with their edges crossed; without the swaps their radii
    // would be negative.
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    return {(l + r) / 2.0, (t + b) / 2.0, (r - l) / 2.0, (b - t) / 2.0};
}

// A direction from the ellipse centre with y pointing up, so that a positive
// turn is counter-clockwise on the screen.
struct Direcao {
    double X, Y;
};

// Positive when b lies counter-clockwise from a, less than half a turn away; 0 when they share a
// line.
double vetorial(Direcao a, Direcao b) { return a.X * b.Y - a.Y * b.X; }

// Narrows [de, ate] to the x with a * x + b >= 0.
void limitar(double& de, double& ate, double a, double b) {
    // With a = 0 the condition does not depend on x: it leaves the range alone or, for a negative
    // b, empties it through an infinite bound.
    if (a > 0)
        de = std::max(de, -b / a);
    else if (a < 0)
        ate = std::min(ate, -b / a);
    else if (b < 0)
        ate = -INFINITY;
}

// The pixels of one row, [X0, X1]; empty when X0 > X1.
struct Trecho {
    // Both ends are inclusive and the default is empty. circular also uses the type for ranges of
    // rows.
    int X0 = 0, X1 = -1;
    bool vazio() const { return X0 > X1; }
};

// Rounded outwards, so the end rows may hold no pixel centre of the ellipse; trechoDoSetor returns
// those empty.
int primeiraLinha(const Elipse& e) { return std::max(0, int(std::floor(e.Cy - e.Ry))); }
int ultimaLinha(const QImage& img, const Elipse& e) {
    return std::min(img.height() - 1, int(std::ceil(e.Cy + e.Ry)));
}

// The pixels of row y whose centres lie in the ellipse and, given two
// directions at most half a turn apart, counter-clockwise from `inicio` and
// clockwise from `fim`; the ellipse has an extent, and the row lies
// between its first and last.
Trecho trechoDoSetor(const QImage& img, const Elipse& e, int y, const Direcao* inicio,
                     const Direcao* fim) {
    // Half a pixel is added because the rule is applied at pixel centres. The next line divides by
    // Ry, so it must not be 0.
    const double dy = y + 0.5 - e.Cy;
    const double resto = 1 - (dy / e.Ry) * (dy / e.Ry);
    if (resto < 0) return {};
    const double meiaLargura = e.Rx * std::sqrt(resto);
    double de = e.Cx - meiaLargura, ate = e.Cx + meiaLargura;
    if (inicio) {
        const double acima = -dy;
        // A pixel is kept when vetorial(inicio, p) and vetorial(p, fim) are both at least 0, p
        // being its direction from the centre. Written out in x, each test becomes a * x + b. Two
        // half-planes can describe at most half a turn, hence the split in preencherFatia.
        limitar(de, ate, -inicio->Y, inicio->X * acima + inicio->Y * e.Cx);
        limitar(de, ate, fim->Y, -fim->Y * e.Cx - acima * fim->X);
    }
    // Clipped before they become pixels: an empty row's bounds may be
    // infinite, and no int holds those.
    const double x0 = std::max(0.0, std::ceil(de - 0.5));
    // A pixel counts when x + 0.5 lies within the bounds: 2.3 to 5.7 gives pixels 2 to 5.
    const double x1 = std::min(img.width() - 1.0, std::floor(ate - 0.5));
    if (x0 > x1) return {};
    return {int(x0), int(x1)};
}

// The guard matters: circular passes strips that end just before they begin.
void preencherTrecho(QRgb* linha, int x0, int x1, QRgb cor) {
    if (x0 <= x1) std::fill(linha + x0, linha + x1 + 1, cor);
}

void preencherSetor(QImage& img, const Elipse& e, const Direcao* inicio, const Direcao* fim,
                    QRgb cor) {
    if (e.Rx <= 0 || e.Ry <= 0) return;
    for (int y = primeiraLinha(e); y <= ultimaLinha(img, e); ++y) {
        const Trecho t = trechoDoSetor(img, e, y, inicio, fim);
        preencherTrecho(Linha(img, y), t.X0, t.X1, cor);
    }
}

// A pie slice turning counter-clockwise from `inicio` to `fim`; coinciding
// directions paint nothing.
void preencherFatia(QImage& img, const Elipse& e, Direcao inicio, Direcao fim, QRgb cor) {
    // The signed turn from inicio to fim, between minus half a turn and half a turn. A negative
    // value means the counter-clockwise way round is the longer one.
    const double giro = std::atan2(vetorial(inicio, fim), inicio.X * fim.X + inicio.Y * fim.Y);
    if (giro == 0) return;
    if (giro > 0) {
        preencherSetor(img, e, &inicio, &fim, cor);
        return;
    }
    // More than half a turn: two halves.
    const double metade = (giro + 2 * std::numbers::pi) / 2;
    // inicio turned counter-clockwise by half of the full sweep. A giro of -90 degrees is a sweep
    // of 270, so both halves cover 135 and stay within what trechoDoSetor accepts.
    const Direcao meio{inicio.X * std::cos(metade) - inicio.Y * std::sin(metade),
                       inicio.X * std::sin(metade) + inicio.Y * std::cos(metade)};
    preencherSetor(img, e, &inicio, &meio, cor);
    preencherSetor(img, e, &meio, &fim, cor);
}

// Each ellipse is painted over the ones before it. Where a row's pieces lie
// each inside the one before (nearly always), every pixel is written once,
// in the colour of the innermost piece that holds it; a row where they do
// not is painted piece over piece.
void circular(QImage& img, const Degrade& d, int) {
    constexpr int Elipses = 50;
    const double w = img.width(), h = img.height();
    // Starting a quarter outside the canvas puts its corners inside the first ellipse: at 400 by
    // 400 that one has a radius of 294, and the corners are 283 from the centre.
    double esquerda = -w / 4, topo = -h / 4, direita = w + w / 4, base = h + h / 4;
    const double passoX = (w / 2 + w / 4) / Elipses, passoY = (h / 2 + h / 4) / Elipses;
    std::array<Elipse, Elipses + 1> elipses;
    std::array<QRgb, Elipses + 1> cores;
    for (int k = 0; k <= Elipses; ++k) {
        esquerda += passoX;
        direita -= passoX;
        topo += passoY;
        base -= passoY;
        // The edges meet and cross near the end. At width 400, k = 49 gives a box of no width at
        // 200, and k = 50 gives 206 to 194, which elipseNaCaixa turns round.
        elipses[k] = elipseNaCaixa(int(rtl::trunc(esquerda)), int(rtl::trunc(topo)),
                                   int(rtl::trunc(direita)), int(rtl::trunc(base)));
        cores[k] = d.passo(k, Elipses);
    }
    std::array<Trecho, Elipses + 1> trechos;
    std::array<Trecho, Elipses + 1> linhas;  // the rows each ellipse may reach
    // An ellipse with no extent gets an empty row range, which keeps it away from the divisions in
    // trechoDoSetor.
    for (int k = 0; k <= Elipses; ++k)
        linhas[k] = elipses[k].Rx <= 0 || elipses[k].Ry <= 0
                        ? Trecho{}
                        : Trecho{primeiraLinha(elipses[k]), ultimaLinha(img, elipses[k])};
    for (int y = 0; y < img.height(); ++y) {
        bool aninhados = true;
        for (int k = 0; k <= Elipses; ++k) {
            trechos[k] = y < linhas[k].X0 || y > linhas[k].X1
                             ? Trecho{}
                             : trechoDoSetor(img, elipses[k], y, nullptr, nullptr);
            // A piece following an empty one breaks the nesting too. It happens in the middle rows
            // when ellipse 49 has no width but ellipse 50 does.
            if (k > 0 && !trechos[k].vazio())
                aninhados = aninhados && !trechos[k - 1].vazio() &&
                            trechos[k].X0 >= trechos[k - 1].X0 &&
                            trechos[k].X1 <= trechos[k - 1].X1;
        }
        QRgb* linha = Linha(img, y);
        for (int k = 0; k <= Elipses; ++k) {
            const Trecho& t = trechos[k];
            // The index test comes first so that the array is not read past its end. In a nested
            // row, an empty next piece means the later ones are empty as well.
            const bool ultimo = k == Elipses || trechos[k + 1].vazio();
            if (!aninhados || ultimo) {
                preencherTrecho(linha, t.X0, t.X1, cores[k]);
                continue;
            }
            // Just the two strips the next piece leaves uncovered: for 10 to 50 with 12 to 48
            // inside, they are 10 to 11 and 49 to 50.
            preencherTrecho(linha, t.X0, trechos[k + 1].X0 - 1, cores[k]);
            preencherTrecho(linha, trechos[k + 1].X1 + 1, t.X1, cores[k]);
        }
    }
}

// One-pixel 45-degree line of `pontos` points, one row down per point.
void linhaDiagonal(QImage& img, QPoint inicio, int passoX, int pontos, QRgb cor) {
    for (int i = 0; i < pontos; ++i) {
        const int x = inicio.x() + passoX * i, y = inicio.y() + i;
        // Clipped point by point, since the diagonals may start above the canvas or run past its
        // sides.
        if (x >= 0 && x < img.width() && y >= 0 && y < img.height()) Linha(img, y)[x] = cor;
    }
}

void diagonalDescendo(QImage& img, const Degrade& d, int) {
    const int passos = img.width() + img.height();
    for (int k = 0; k <= passos; ++k) linhaDiagonal(img, {k, -1}, -1, k + 1, d.passo(k, passos));
}

void diagonalSubindo(QImage& img, const Degrade& d, int) {
    const int passos = img.width() + img.height();
    // Pixel (x, y) lies on line height + x - y, so the colour runs from the bottom-left corner to
    // the top-right one.
    for (int k = 0; k <= passos; ++k)
        linhaDiagonal(img, {0, img.height() - k}, 1, k, d.passo(k, passos));
}

// Slices of 2 degrees, one degree apart, over angles measured clockwise from
// straight up; each turn of the colour runs `fatias` slices from the start
// colour to the end or back.
struct Volta {
    int AnguloInicial;
    bool Crescente;
};

void pizzas(QImage& img, const Degrade& d, std::initializer_list<Volta> voltas, int fatias) {
    const int w = img.width(), h = img.height();
    const int cx = w / 2, cy = h / 2, raio = std::max(w / 2, h / 2);
    const Elipse e = elipseNaCaixa(-(w / 4), -(h / 4), w + w / 4, h + h / 4);
    // The angle goes through a point rounded to whole pixels, so small canvases may give two
    // angles the same direction: with raio 10, 0 and 2 degrees coincide and that slice paints
    // nothing.
    const auto direcao = [&](int graus) {
        const double radianos = graus * std::numbers::pi / 180;
        const double x = cx + rtl::round(raio * std::sin(radianos));
        const double y = cy - rtl::round(raio * std::cos(radianos));
        return Direcao{x - e.Cx, e.Cy - y};
    };
    for (const Volta& volta : voltas) {
        // Each slice covers the second half of the one before, so no seams remain between
        // neighbours.
        for (int i = 0; i < fatias; ++i) {
            const int angulo = volta.AnguloInicial + i;
            // A falling turn counts from fatias - 1 down to 0 and so meets the rising one in
            // nearly the same colour.
            const int passo = volta.Crescente ? i : fatias - 1 - i;
            // The larger angle goes first because angles here grow clockwise while preencherFatia
            // sweeps counter-clockwise.
            preencherFatia(img, e, direcao(angulo + 2), direcao(angulo), d.passo(passo, fatias));
        }
    }
}

void piramide(QImage& img, const Degrade& d, int) {
    // Two half turns: up from the lower left through the top to the upper right (405 is 45), and
    // back through the bottom.
    pizzas(img, d, {{225, true}, {405, false}}, 180);
}

void radar(QImage& img, const Degrade& d, int) {
    // Four quarter turns starting at the diagonals, alternately rising and falling so that the
    // colours meet where they join.
    pizzas(img, d, {{225, true}, {315, false}, {405, true}, {495, false}}, 90);
}

// Leaves the background DesenharDegrade has filled in; its entries keep those style numbers from
// falling back to style 0.
void nada(QImage&, const Degrade&, int) {}

using Pintura = void (*)(QImage&, const Degrade&, int faixas);
// Indexed by style number, so the order is fixed. Entries that take no band count still receive
// it, to share one signature.
const Pintura Pinturas[] = {
    [](QImage& i, const Degrade& d, int n) { bandas(i, d, n, Eixo::X); },  // "Horizontal"
    [](QImage& i, const Degrade& d, int n) { bandas(i, d, n, Eixo::Y); },  // "Vertical"
    [](QImage& i, const Degrade& d, int) { doCentro(i, d, Eixo::X); },     // "Horizontal - Centro"
    [](QImage& i, const Degrade& d, int) { doCentro(i, d, Eixo::Y); },     // "Vertical - Centro"
    retangular,                                                            // "Rectangular"
    circular,                                                              // "Circular"
    diagonalDescendo,                                                      // "Diagonal #1"
    diagonalSubindo,                                                       // "Diagonal #2"
    piramide,                                                              // "Pirámide"
    radar,                                                                 // "Radar"
    nada,
    nada,
};

}  // namespace

TMapaDoEixo MapearEixo(const TFaixa& faixa, int tamanhoExibicao, int tamanhoFonte) {
    TMapaDoEixo mapa;
    if (faixa.TamanhoOrigem <= 0 || faixa.TamanhoDestino <= 0) return mapa;
    // Summed in 64 bits because a far position plus a large size may exceed an int.
    const int64_t destinoFinal = int64_t(faixa.Destino) + faixa.TamanhoDestino;
    const int inicio = std::max(faixa.Destino, 0);
    const int fim = int(std::min<int64_t>(destinoFinal, tamanhoExibicao));
    for (int d = inicio; d < fim; ++d) {
        int64_t i = d - faixa.Destino;
        // Mirroring turns the display index round, so the same formula below serves both
        // directions.
        if (faixa.Espelhada) i = faixa.TamanhoDestino - 1 - i;
        // The integer form of (i + 0.5) * TamanhoOrigem / TamanhoDestino, the centre of pixel i.
        // Stretching 2 pixels onto 4 gives 0, 0, 1, 1; shrinking 3 onto 2 gives 0 and 2.
        const int64_t fonte =
            faixa.Origem + (2 * i + 1) * faixa.TamanhoOrigem / (2 * int64_t(faixa.TamanhoDestino));
        // Positions before the run are skipped; the first miss after it ends the loop, because
        // sources move in one direction and cannot come back inside.
        if (fonte < 0 || fonte >= tamanhoFonte) {
            if (mapa.Fontes.empty()) continue;
            break;
        }
        if (mapa.Fontes.empty()) mapa.Primeiro = d;
        mapa.Fontes.push_back(int(fonte));
    }
    return mapa;
}

void EsticarImagem(QImage& destino, const QRect& retangulo, const QImage& origem, ModoDeCopia modo,
                   QRgb corTransparente) {
    if (origem.isNull() || retangulo.width() <= 0 || retangulo.height() <= 0) return;
    // Must come before the canvas is asked for its alpha channel and its rows, since the
    // conversion may change both.
    if (!prepararTela(destino)) return;
    const TMapaDoEixo colunas = MapearEixo({0, origem.width(), retangulo.left(), retangulo.width()},
                                           destino.width(), origem.width());
    const TMapaDoEixo linhas = MapearEixo({0, origem.height(), retangulo.top(), retangulo.height()},
                                          destino.height(), origem.height());
    // Nothing lands on the canvas. Leaving here spares the conversion of a picture that is wholly
    // off it.
    if (colunas.Fontes.empty() || linhas.Fontes.empty()) return;
    const QImage fonte = comoPixels32(origem);
    if (fonte.isNull()) return;
    const bool telaOpaca = !destino.hasAlphaChannel();
    // A same-width plain copy reads each row straight through.
    const bool direta = modo == ModoDeCopia::Simples && retangulo.width() == origem.width();
    for (size_t j = 0; j < linhas.Fontes.size(); ++j) {
        const QRgb* linhaFonte = Linha(fonte, linhas.Fontes[j]);
        QRgb* alvo = Linha(destino, linhas.Primeiro + int(j)) + colunas.Primeiro;
        if (direta) {
            // Equal widths make the sources consecutive, so the first one and the count describe
            // the run. A picture 100 wide at x = -30 copies 70 pixels from its column 30 to canvas
            // column 0.
            copiarLinha(alvo, linhaFonte + colunas.Fontes.front(), colunas.Fontes.size(),
                        telaOpaca);
            continue;
        }
        for (size_t i = 0; i < colunas.Fontes.size(); ++i)
            alvo[i] =
                combinar(alvo[i], linhaFonte[colunas.Fontes[i]], modo, corTransparente, telaOpaca);
    }
}

QRegion CriarRegiaoDaImagem(const QImage& bitmap, const QRect& retangulo, uint32_t cor) {
    const int largura = std::abs(retangulo.width()), altura = std::abs(retangulo.height());
    QRegion regiao(0, 0, largura, altura);
    QImage trabalho(largura, altura, QImage::Format_RGB32);
    // A rectangle without area comes back as an empty region; if memory runs out, the shape stays
    // the full rectangle.
    if (trabalho.isNull()) return regiao;
    // Parts the stretched bitmap does not reach stay white, and so are cut away when the colour
    // looked for is white.
    trabalho.fill(Qt::white);
    EsticarImagem(trabalho, retangulo, bitmap);
    const QRgb chave = RgbDaCor(cor);
    for (int y = 0; y < altura; ++y) {
        const QRgb* linha = Linha(std::as_const(trabalho), y);
        for (int x = 0; x < largura;) {
            // The alpha byte takes part in this test; the stretch onto an RGB32 picture leaves it
            // at 255.
            if (linha[x] != chave) {
                ++x;
                continue;
            }
            const int inicio = x;
            while (x < largura && linha[x] == chave) ++x;
            // One subtraction per run rather than per pixel, as region arithmetic is costly:
            // matches at 3, 4 and 5 remove a single strip 3 wide.
            regiao -= QRect(inicio, y, x - inicio, 1);
        }
    }
    return regiao;
}

void DesenharImagemEsticada(QImage& tela, const QRect& retangulo, const QImage& bitmap,
                            bool usarTransparencia, uint32_t corTransparente) {
    EsticarImagem(tela, retangulo, bitmap,
                  usarTransparencia ? ModoDeCopia::CorTransparente : ModoDeCopia::Simples,
                  RgbDaCor(corTransparente));
}

void DesenharPapelDeParede(QImage& tela, const QImage& figura, int estilo) {
    if (figura.isNull() || !telaAceita(tela) || !prepararTela(tela)) return;
    const QImage fonte = comoPixels32(figura);
    if (fonte.isNull()) return;
    const ModoDeCopia modo = modoDaFigura(fonte);
    const QRect recorte = tela.rect();
    // QRect's right() and bottom() name the last pixel inside, so 1 is added to get exclusive
    // edges.
    const Geometria g{recorte.left(),  recorte.top(),    recorte.right() + 1, recorte.bottom() + 1,
                      recorte.width(), recorte.height(), fonte.width(),       fonte.height()};
    const bool conhecido = estilo >= 0 && estilo < int(std::size(EstilosDePapel));
    const EstiloDePapel& e = EstilosDePapel[conhecido ? estilo : EstiloLadrilhado];
    if (e.Esticado) {
        EsticarImagem(tela, recorte, fonte, modo);
        return;
    }
    for (const Serie& serie : e.CalcularSeries(g)) {
        // The rectangle has the picture's own size, so copies are not scaled, and those outside
        // the canvas are dropped by the clipping.
        for (int n = 0; n < serie.Quantidade; ++n)
            EsticarImagem(tela, QRect(serie.Inicio + serie.Passo * n, fonte.size()), fonte, modo);
    }
}

void DesenharDegrade(QImage& tela, int estilo, int largura, int altura, uint32_t corInicial,
                     uint32_t corFinal, int faixas) {
    // Tested before anything is allocated, so a wild size costs no memory.
    if (largura <= 0 || altura <= 0 || largura > LadoMaximoPx || altura > LadoMaximoPx) return;
    // A canvas of the gradient's own size and format takes it straight: the
    // copy through a working picture would give the same pixels.
    const bool direto = tela.size() == QSize(largura, altura) &&
                        tela.format() == QImage::Format_RGB32 && !tela.isNull();
    QImage trabalho = direto ? QImage() : QImage(largura, altura, QImage::Format_RGB32);
    QImage& alvo = direto ? tela : trabalho;
    if (alvo.isNull()) return;
    // Equal colours fill the area whatever the style, including the two styles that otherwise
    // paint nothing.
    if (corInicial == corFinal) {
        alvo.fill(RgbDaCor(corInicial));
    } else {
        // Several painters leave pixels untouched, and a new QImage holds undefined ones, so the
        // background has to be set first.
        alvo.fill(Qt::white);
        const bool conhecido = estilo >= 0 && estilo < int(std::size(Pinturas));
        Pinturas[conhecido ? estilo : 0](alvo, {RgbDaCor(corInicial), RgbDaCor(corFinal)}, faixas);
    }
    // Lands at (0, 0) unscaled and clipped; canvas pixels beyond largura by altura keep their
    // contents.
    if (!direto) EsticarImagem(tela, trabalho.rect(), trabalho);
}

void MesclarComMascara(int x, int y, const QImage& origem, QImage& destino, const QImage* mascara) {
    if (origem.isNull()) return;
    if (!mascara) {
        EsticarImagem(destino, QRect(QPoint(x, y), origem.size()), origem);
        return;
    }
    // The mask is read at the same coordinates as the picture, so it must reach at least as far;
    // what it has beyond that is ignored.
    if (mascara->width() < origem.width() || mascara->height() < origem.height()) return;
    if (!prepararTela(destino)) return;
    const QImage fonte = comoPixels32(origem), pesos = comoPixels32(*mascara);
    if (fonte.isNull() || pesos.isNull()) return;
    // Clipping here keeps the row and column indexes below inside all three pictures. Without an
    // overlap the rectangle is empty and the loops do not run.
    const QRect alcance = QRect(QPoint(x, y), fonte.size()) & destino.rect();
    for (int ty = alcance.top(); ty <= alcance.bottom(); ++ty) {
        const QRgb* linhaFonte = Linha(fonte, ty - y);
        const QRgb* linhaPesos = Linha(pesos, ty - y);
        QRgb* alvo = Linha(destino, ty);
        for (int tx = alcance.left(); tx <= alcance.right(); ++tx) {
            const QRgb s = linhaFonte[tx - x], m = linhaPesos[tx - x], t = alvo[tx];
            alvo[tx] = PorCanal(t, [=](int d) {
                // The weight is the mask channel over 256: a mask of 0 keeps the canvas, and 255
                // takes 100 towards 200 as far as 199.
                return Canal(t, d) + (((Canal(s, d) - Canal(t, d)) * Canal(m, d)) >> 8);
            });
        }
    }
}

void DesenharImagemPng(QImage& tela, const QRect& retangulo, const QImage& png, bool ladrilhar) {
    if (png.isNull() || retangulo.width() > LadoMaximoPx || retangulo.height() > LadoMaximoPx)
        return;
    if (!ladrilhar) {
        EsticarImagem(tela, retangulo, png, ModoDeCopia::Alfa);
        return;
    }
    if (retangulo.width() <= 0 || retangulo.height() <= 0) return;
    // The tiles meet without overlapping, so the working copy ends up holding
    // exactly the tiled picture, alpha included.
    QImage copia(retangulo.size(), QImage::Format_ARGB32);
    if (copia.isNull()) return;
    // Blending reads what is already there, so the copy must start defined. Over alpha 0 sobrepor
    // returns the picture's pixel unchanged.
    copia.fill(Qt::transparent);
    const QImage fonte = comoPixels32(png);
    if (fonte.isNull()) return;
    // One tile more than fits, to cover the remainder; the edges of the working copy cut it off,
    // which keeps the tiling inside the rectangle.
    for (int j = 0; j <= retangulo.height() / fonte.height(); ++j) {
        for (int i = 0; i <= retangulo.width() / fonte.width(); ++i)
            EsticarImagem(copia, QRect(QPoint(fonte.width() * i, fonte.height() * j), fonte.size()),
                          fonte, ModoDeCopia::Alfa);
    }
    EsticarImagem(tela, retangulo, copia, ModoDeCopia::Alfa);
}

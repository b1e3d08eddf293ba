#include "support/fImg_formas.h"

#include "platform/rtl.h"
#include "support/fImg_pixels.h"
#include "support/fImg_regiao.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Every routine of this family builds a region from the page and the
// progress and copies the new picture through it, in place. A row of the
// table names the region's builder. A region that covers nothing copies
// nothing, which is all that the blinds and grids that make no region come
// to.

struct TMedidas {
    int W, H, Sw, Sh, P;
};

using TConstrutor = TComplexRegion (*)(const TMedidas&);

template <TConstrutor Construir>
void Revelar(QImage& exibicao, const QImage& destino, int W, int H, int sw, int sh, int p) {
    Construir({W, H, sw, sh, p}).CopyThrough(exibicao, destino);
}

// ---- Polygons -------------------------------------------------------------

using TPoligono = std::vector<QPoint>;
using TPoligonos = std::vector<TPoligono>;
using TFormas = TPoligonos (*)(const TMedidas&);

// What the polygons are laid over: nothing, or the whole page.
enum class TFundo { Nada, Pagina };

template <TFormas Formas, TFundo Fundo = TFundo::Nada, TCombinacao Combinacao = TCombinacao::Uniao>
TComplexRegion Poligonos(const TMedidas& m) {
    TComplexRegion regiao(m.W, m.H);
    if (Fundo == TFundo::Pagina) regiao.AddRect(0, 0, m.W, m.H);
    for (const TPoligono& poligono : Formas(m)) regiao.AddPolygon(poligono, Combinacao);
    return regiao;
}

// A coordinate d in from the start (0) or the end (L) of an axis.
enum class TLado { Inicio, Fim };
int DoLado(TLado lado, int L, int d) { return lado == TLado::Inicio ? d : L - d; }

// A triangle in the corner of the page, its legs along the edges.
template <TLado X, TLado Y>
TPoligonos TrianguloDoCanto(const TMedidas& m) {
    const auto ponto = [&m](int dx, int dy) {
        return QPoint(DoLado(X, m.W, dx), DoLado(Y, m.H, dy));
    };
    return {{ponto(0, 0), ponto(2 * m.Sw, 0), ponto(0, 2 * m.Sh)}};
}

// Two triangles on opposite edges, sweeping round the diagonal.
TPoligonos BarrerDiagonalHorario(const TMedidas& m) {
    const int W = m.W, H = m.H;
    return {{{0, H}, {0, 0}, {m.Sw, H}}, {{W, H}, {W, 0}, {W - m.Sw, 0}}};
}
TPoligonos BarrerDiagonalAntiHorario(const TMedidas& m) {
    const int W = m.W, H = m.H;
    return {{{W, 0}, {0, 0}, {W, m.Sh}}, {{W, H}, {0, H}, {0, H - m.Sh}}};
}

// Four triangles from the middle of the page, one along each edge.
TPoligonos BarrerEstrelaHorario(const TMedidas& m) {
    const int W = m.W, H = m.H;
    const QPoint c(W / 2, H / 2);
    return {{c, {0, 0}, {m.Sw, 0}},
            {c, {0, H}, {0, H - m.Sh}},
            {c, {W, H}, {W - m.Sw, H}},
            {c, {W, 0}, {W, m.Sh}}};
}
TPoligonos BarrerEstrelaAntiHorario(const TMedidas& m) {
    const int W = m.W, H = m.H;
    const QPoint c(W / 2, H / 2);
    return {{c, {0, 0}, {0, m.Sh}},
            {c, {0, H}, {m.Sw, H}},
            {c, {W, H}, {W, H - m.Sh}},
            {c, {W, 0}, {W - m.Sw, 0}}};
}

// A V pointing into the page from the middle of an edge; ex and ey are its
// extents along x and y (for a V from the left or right, ex is its depth).
enum class TBorda { Esquerda, Direita, Cima, Baixo };

TPoligono V(const TMedidas& m, TBorda borda, int ex, int ey) {
    if (borda == TBorda::Esquerda || borda == TBorda::Direita) {
        const TLado lado = borda == TBorda::Esquerda ? TLado::Inicio : TLado::Fim;
        const int base = DoLado(lado, m.W, 0), meio = m.H / 2;
        return {{base, meio - ey}, {DoLado(lado, m.W, ex), meio}, {base, meio + ey}};
    }
    const TLado lado = borda == TBorda::Cima ? TLado::Inicio : TLado::Fim;
    const int base = DoLado(lado, m.H, 0), meio = m.W / 2;
    return {{meio - ex, base}, {meio, DoLado(lado, m.H, ey)}, {meio + ex, base}};
}

struct TExtensao {
    int Ex, Ey;
};
using TExtensaoDoV = TExtensao (*)(const TMedidas&);

TExtensao LarguraDupla(const TMedidas& m) { return {2 * m.Sw, m.Sh}; }
TExtensao AlturaDupla(const TMedidas& m) { return {m.Sw, 2 * m.Sh}; }
TExtensao Escalada(const TMedidas& m) { return {m.Sw, m.Sh}; }
TExtensao MeiaEscala(const TMedidas& m) { return {m.Sw / 2, m.Sh / 2}; }
// What the scaled page leaves of the page, halved: Vs that shrink away.
TExtensao Restante(const TMedidas& m) { return {(m.W - m.Sw) / 2, (m.H - m.Sh) / 2}; }

template <TExtensaoDoV Extensao, TBorda... Bordas>
TPoligonos Vs(const TMedidas& m) {
    const TExtensao e = Extensao(m);
    return {V(m, Bordas, e.Ex, e.Ey)...};
}

// A diamond about (cx, cy) reaching rx across and ry up and down.
TPoligono Losango(int cx, int cy, int rx, int ry) {
    return {{cx - rx, cy}, {cx, cy - ry}, {cx + rx, cy}, {cx, cy + ry}};
}

TPoligonos ExplodirLosango(const TMedidas& m) { return {Losango(m.W / 2, m.H / 2, m.Sw, m.Sh)}; }
TPoligonos CondensarLosango(const TMedidas& m) {
    const int cx = m.W / 2, cy = m.H / 2;
    return {Losango(cx, cy, 2 * cx - m.Sw, 2 * cy - m.Sh)};
}
// A ring between two diamonds that grows both ways from the diamond
// inscribed in the page.
TPoligonos AnelDeLosangos(const TMedidas& m) {
    const int cx = m.W / 2, cy = m.H / 2, a = m.Sw / 2, b = m.Sh / 2;
    return {Losango(cx, cy, cx + a, cy + b), Losango(cx, cy, cx - a, cy - b)};
}

// ---- Rotating shapes --------------------------------------------------------

TPoligono RetanguloCentral(const TMedidas& m) {
    const int cx = m.W / 2, cy = m.H / 2, a = m.Sw / 2, b = m.Sh / 2;
    return {{cx - a, cy - b}, {cx + a, cy - b}, {cx + a, cy + b}, {cx - a, cy + b}};
}

TPoligono EstrelaCentral(const TMedidas& m) {
    const int cx = m.W / 2, cy = m.H / 2, sw = m.Sw, sh = m.Sh;
    return {{cx - 2 * sw, cy},          {cx - sw / 2, cy - sh / 2}, {cx, cy - 2 * sh},
            {cx + sw / 2, cy - sh / 2}, {cx + 2 * sw, cy},          {cx + sw / 2, cy + sh / 2},
            {cx, cy + 2 * sh},          {cx - sw / 2, cy + sh / 2}};
}

QPoint CentroDaPagina(const TMedidas& m) { return {m.W / 2, m.H / 2}; }
// A pivot that travels down the diagonal with the progress.
QPoint PontaEscalada(const TMedidas& m) { return {m.Sw, m.Sh}; }

// The shape turned clockwise about the pivot, a full turn over the run.
template <TPoligono (*Forma)(const TMedidas&), QPoint (*Pivo)(const TMedidas&)>
TPoligonos Girando(const TMedidas& m) {
    TPoligono pontos = Forma(m);
    const QPoint pivo = Pivo(m);
    GirarPontos(pontos, pivo.x(), pivo.y(), m.P * std::numbers::pi / 50);
    return {pontos};
}

// A zig-zag band about the middle of the page that widens both ways: its
// twelve teeth run along an axis of length L, across one of length M.
template <bool Vertical>
TPoligonos ZigZag(const TMedidas& m) {
    const int L = Vertical ? m.H : m.W, M = Vertical ? m.W : m.H;
    const int s = Vertical ? m.Sw : m.Sh;
    const int alto = M / 10 + M / 2, baixo = M / 2 - M / 10;
    const int c = rtl::mulDiv(M / 10, m.P, 100) + s / 2;
    const auto ponto = [](int ao, int atraves) {
        return Vertical ? QPoint(atraves, ao) : QPoint(ao, atraves);
    };
    TPoligono pontos;
    for (int k = 0; k <= 11; ++k)
        pontos.push_back(ponto(k * (L / 10), (k % 2 == 0 ? alto : baixo) - c));
    for (int k = 11; k >= 0; --k)
        pontos.push_back(ponto(k * (L / 10), (k % 2 == 0 ? alto : baixo) + c));
    return {pontos};
}

// ---- Grids ------------------------------------------------------------------

// The cells of a grid of passoX x passoY cells laid from the top-left corner
// of the page, column by column and each column from the top: f gets the
// top-left corner of every cell whose corner lies before (limiteX, limiteY).
// The dissolving blocks draw their random numbers in this order.
template <typename F>
void NaGrade(int passoX, int passoY, int limiteX, int limiteY, F f) {
    for (int x = 0; x < limiteX; x += passoX)
        for (int y = 0; y < limiteY; y += passoY) f(x, y);
}

TPoligonos Triangulos(const TMedidas& m) {
    const int cw = m.W / 10 + 1, ch = m.H / 10 + 1;
    const int tw = rtl::mulDiv(cw, m.P, 50), th = rtl::mulDiv(ch, m.P, 50);
    TPoligonos triangulos;
    // One row more than the page holds, so the points at the bottom meet it.
    NaGrade(2 * cw, 2 * ch, m.W, m.H + ch, [&](int x0, int y0) {
        const int x = x0 + cw, y = y0 + ch;
        triangulos.push_back({{x - tw, y - th}, {x, y + th}, {x + tw, y - th}});
    });
    return triangulos;
}

TPoligonos Diamantes(const TMedidas& m) {
    const int c = std::min(m.W, m.H) / 10 + 1, b = rtl::mulDiv(c, m.P, 50);
    TPoligonos losangos;
    NaGrade(2 * c, 2 * c, m.W, m.H,
            [&](int x, int y) { losangos.push_back(Losango(x + c, y + c, b, b)); });
    return losangos;
}

TComplexRegion Bolhas(const TMedidas& m) {
    const int a = std::min(m.W, m.H) / 10 + 1, b = rtl::mulDiv(3 * a, m.P, 200);
    TComplexRegion regiao(m.W, m.H);
    NaGrade(2 * a, 2 * a, m.W, m.H,
            [&](int x, int y) { regiao.AddEllipse(x + a - b, y + a - b, x + a + b, y + a + b); });
    return regiao;
}

TComplexRegion Retangulos(const TMedidas& m) {
    const int n = std::min(m.W, m.H) / 10 + 1, a = rtl::mulDiv(n, m.P, 100);
    TComplexRegion regiao(m.W, m.H);
    NaGrade(2 * n, 2 * n, m.W, m.H,
            [&](int x, int y) { regiao.AddRect(x + n - a, y + n - a, x + n + a, y + n + a); });
    return regiao;
}

// Blocks that appear at random; every step of a run draws the same numbers,
// so a block once shown stays.
TComplexRegion DissolverBlocos(const TMedidas& m) {
    const int e = std::min(m.W, m.H) / 50, s = e * 2 + 2;
    TComplexRegion regiao(m.W, m.H);
    const TSementeTemporaria semente(uint32_t((e + 1) * (m.W + m.H)));
    NaGrade(s, s, m.W, m.H, [&](int x, int y) {
        if (rtl::random(100) < m.P) regiao.AddRect(x, y, x + s, y + s);
    });
    return regiao;
}

// ---- Blinds and stripes -----------------------------------------------------

// Blinds are bands across the whole page, lying side by side along one axis:
// columns along x or rows along y.
enum class TDirecao { Colunas, Linhas };

constexpr TDirecao Outra(TDirecao d) {
    return d == TDirecao::Colunas ? TDirecao::Linhas : TDirecao::Colunas;
}
int Comprimento(TDirecao d, const TMedidas& m) { return d == TDirecao::Colunas ? m.W : m.H; }
int Escalado(TDirecao d, const TMedidas& m) { return d == TDirecao::Colunas ? m.Sw : m.Sh; }

// The band [a0, a1) along the axis, across the whole page.
void Faixa(TComplexRegion& regiao, TDirecao d, int a0, int a1) {
    if (d == TDirecao::Colunas)
        regiao.AddRect(a0, 0, a1, regiao.Altura());
    else
        regiao.AddRect(0, a0, regiao.Largura(), a1);
}

// Slats that open about the middles of a fixed set of bands.
template <TDirecao D>
TComplexRegion Persiana(const TMedidas& m) {
    const int L = Comprimento(D, m), n = L / 40 + 1, a = rtl::mulDiv(n, m.P, 100);
    TComplexRegion regiao(m.W, m.H);
    for (int x = 0; x < L; x += 2 * n) Faixa(regiao, D, x + n - a, x + n + a);
    return regiao;
}

// Slats every s pixels, s the scaled page, each growing from its side: fewer
// and wider slats as the run goes on. A scaled page of nothing draws none.
void LaminasDoLado(TComplexRegion& regiao, TDirecao d, TLado lado, const TMedidas& m) {
    const int L = Comprimento(d, m), s = Escalado(d, m), a = rtl::mulDiv(s, m.P, 100);
    if (lado == TLado::Inicio)
        for (int x = 0; x < L; x += s) Faixa(regiao, d, x, x + a);
    else
        for (int x = L; x > 0; x -= s) Faixa(regiao, d, x - a, x);
}

template <TDirecao D, TLado Lado>
TComplexRegion PersianaDoLado(const TMedidas& m) {
    TComplexRegion regiao(m.W, m.H);
    if (Escalado(D, m) > 0) LaminasDoLado(regiao, D, Lado, m);
    return regiao;
}

// The slats of PersianaDoLado crossed by stripes every three twentieths of
// the page that open about their middles; nothing on a page under 20 pixels
// across the stripes.
template <TDirecao D, TLado Lado>
TComplexRegion RetangulosDoLado(const TMedidas& m) {
    const TDirecao listras = Outra(D);
    const int M = Comprimento(listras, m), t = M / 20;
    TComplexRegion regiao(m.W, m.H);
    if (Escalado(D, m) == 0 || t == 0) return regiao;
    const int a = rtl::mulDiv(t, m.P, 100);
    for (int y = -t; y < M; y += 3 * t) Faixa(regiao, listras, y - a, y + a);
    LaminasDoLado(regiao, D, Lado, m);
    return regiao;
}

// ---- Clock sweeps -------------------------------------------------------------

// A sector from straight up, turning clockwise (1) or counter-clockwise
// (-1), with one arc point per percent; its radius reaches the corners.
template <int Sentido>
TComplexRegion BarrerRelogio(const TMedidas& m) {
    const int cx = m.W / 2, cy = m.H / 2;
    const int raio = int(std::ceil(std::hypot(cx, cy)));
    const double inicio = -std::numbers::pi / 2;
    return CriarRegiaoDeSetor(m.W, m.H, cx, cy, raio, inicio,
                              inicio + Sentido * m.P * std::numbers::pi / 50, m.P);
}

using enum TBorda;
using enum TLado;
using enum TDirecao;
using enum TFundo;
using enum TCombinacao;

constexpr TLinhaDeTransicao Rotinas[] = {
    {110, Revelar<Poligonos<TrianguloDoCanto<Inicio, Inicio>>>},
    {111, Revelar<Poligonos<TrianguloDoCanto<Fim, Inicio>>>},
    {112, Revelar<Poligonos<TrianguloDoCanto<Inicio, Fim>>>},
    {113, Revelar<Poligonos<TrianguloDoCanto<Fim, Fim>>>},
    {114, Revelar<Poligonos<BarrerDiagonalHorario>>},
    {115, Revelar<Poligonos<BarrerDiagonalAntiHorario>>},
    {116, Revelar<Poligonos<BarrerEstrelaHorario>>},
    {117, Revelar<Poligonos<Triangulos>>},
    {127, Revelar<DissolverBlocos>},
    {136, Revelar<Persiana<Colunas>>},
    {137, Revelar<Persiana<Linhas>>},
    {138, Revelar<PersianaDoLado<Colunas, Inicio>>},
    {139, Revelar<PersianaDoLado<Colunas, Fim>>},
    {140, Revelar<PersianaDoLado<Linhas, Inicio>>},
    {141, Revelar<PersianaDoLado<Linhas, Fim>>},
    {142, Revelar<Retangulos>},
    {143, Revelar<BarrerRelogio<1>>},
    {144, Revelar<BarrerRelogio<-1>>},
    {145, Revelar<RetangulosDoLado<Colunas, Inicio>>},
    {146, Revelar<RetangulosDoLado<Colunas, Fim>>},
    {147, Revelar<RetangulosDoLado<Linhas, Inicio>>},
    {148, Revelar<RetangulosDoLado<Linhas, Fim>>},
    {149, Revelar<Poligonos<Girando<RetanguloCentral, CentroDaPagina>>>},
    {150, Revelar<Poligonos<Girando<EstrelaCentral, CentroDaPagina>>>},
    {151, Revelar<Poligonos<Girando<RetanguloCentral, PontaEscalada>>>},
    {152, Revelar<Bolhas>},
    {153, Revelar<Poligonos<Vs<LarguraDupla, Esquerda>>>},
    {154, Revelar<Poligonos<Vs<LarguraDupla, Direita>>>},
    {155, Revelar<Poligonos<Vs<AlturaDupla, Cima>>>},
    {156, Revelar<Poligonos<Vs<AlturaDupla, Baixo>>>},
    {157, Revelar<Poligonos<Vs<Escalada, Esquerda, Direita>>>},
    {158, Revelar<Poligonos<Vs<AlturaDupla, Cima, Baixo>>>},
    {159, Revelar<Poligonos<Vs<MeiaEscala, Esquerda, Direita, Cima, Baixo>>>},
    {160, Revelar<Poligonos<Vs<Restante, Esquerda, Direita, Cima, Baixo>, Pagina, OuExclusivo>>},
    {161, Revelar<Poligonos<BarrerEstrelaAntiHorario>>},
    {162, Revelar<Poligonos<ZigZag<false>>>},
    {163, Revelar<Poligonos<ZigZag<true>>>},
    {164, Revelar<Poligonos<Diamantes>>},
    {165, Revelar<Poligonos<ExplodirLosango>>},
    {166, Revelar<Poligonos<CondensarLosango, Pagina, OuExclusivo>>},
    {167, Revelar<Poligonos<AnelDeLosangos, Nada, OuExclusivo>>},
};

}  // namespace

std::span<const TLinhaDeTransicao> TransicoesDeFormas() { return Rotinas; }

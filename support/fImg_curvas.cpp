#include "support/fImg_curvas.h"

#include <algorithm>
#include <cmath>

namespace {

bool Vazio(const TRetanguloArredondado& forma) {
    return forma.Direita <= forma.Esquerda || forma.Base <= forma.Topo;
}

// The run of pixels of row y that the shape covers, for a row y inside the
// rectangle's rows.
struct TTrecho {
    int Inicio, Fim;
};

TTrecho TrechoDaLinha(const TRetanguloArredondado& forma, int y) {
    const double a = std::clamp(forma.LarguraDaElipse, 0, forma.Direita - forma.Esquerda) / 2.0;
    const double c = std::clamp(forma.AlturaDaElipse, 0, forma.Base - forma.Topo) / 2.0;
    // How far the row's centre lies inside a corner's band of rows.
    const double centro = y + 0.5;
    const double dentro = std::max({forma.Topo + c - centro, centro - (forma.Base - c), 0.0});
    if (a <= 0 || c <= 0 || dentro <= 0) return {forma.Esquerda, forma.Direita};
    const double meiaLargura = a * std::sqrt(std::max(1 - (dentro / c) * (dentro / c), 0.0));
    // The pixel centre rule of polygons: the left end is inside, the right
    // end outside.
    return {int(std::ceil(forma.Esquerda + a - meiaLargura - 0.5)),
            int(std::ceil(forma.Direita - a + meiaLargura - 0.5))};
}

// The page outside the shape: the page rectangle XOR the shape, whose part
// outside the page no copy can reach.
void AdicionarForaDoRetanguloArredondado(TComplexRegion& regiao,
                                         const TRetanguloArredondado& forma) {
    const int W = regiao.Largura(), H = regiao.Altura();
    if (Vazio(forma)) {
        regiao.AddRect(0, 0, W, H);
        return;
    }
    regiao.AddRect(0, 0, W, forma.Topo);
    regiao.AddRect(0, forma.Base, W, H);
    for (int y = std::max(forma.Topo, 0); y < std::min(forma.Base, H); ++y) {
        const TTrecho trecho = TrechoDaLinha(forma, y);
        regiao.AddRect(0, y, std::min(trecho.Inicio, W), y + 1);
        regiao.AddRect(std::max(trecho.Fim, 0), y, W, y + 1);
    }
}

using TRegiaoDoPasso = TComplexRegion (*)(int W, int H, int sw, int sh);

template <TRegiaoDoPasso Regiao>
void Revelar(QImage& exibicao, const QImage& destino, int W, int H, int sw, int sh, int) {
    Regiao(W, H, sw, sh).CopyThrough(exibicao, destino);
}

// The curved wipes: a rounded rectangle whose corner ellipses are as large as
// the page, so that its leading edge bulges ahead in the middle.
using TCurva = TRetanguloArredondado (*)(int W, int H, int sw, int sh);

TRetanguloArredondado DaEsquerda(int W, int H, int sw, int) {
    return {-2 * W, 0, 2 * sw, H + 1, 2 * W, 2 * W};
}
TRetanguloArredondado DaDireita(int W, int H, int sw, int) {
    return {W - 2 * sw, 0, 3 * W, H + 1, 2 * W, 2 * W};
}
TRetanguloArredondado DeCima(int W, int H, int, int sh) {
    return {0, -2 * H, W + 1, 2 * sh, 2 * H, 2 * H};
}
TRetanguloArredondado DeBaixo(int W, int H, int, int sh) {
    return {0, H - 2 * sh, W + 1, 3 * H, 2 * H, 2 * H};
}
TRetanguloArredondado DeCimaEsquerda(int W, int H, int sw, int sh) {
    return {-W, -H, 3 * sw / 2, 3 * sh / 2, 2 * W, 2 * H};
}
TRetanguloArredondado DeCimaDireita(int W, int H, int sw, int sh) {
    return {W - 3 * sw / 2, -H, 2 * W, 3 * sh / 2, 2 * W, 2 * H};
}
TRetanguloArredondado DeBaixoEsquerda(int W, int H, int sw, int sh) {
    return {-W, H - 3 * sh / 2, 3 * sw / 2, 2 * H, 2 * W, 2 * H};
}
TRetanguloArredondado DeBaixoDireita(int W, int H, int sw, int sh) {
    return {W - 3 * sw / 2, H - 3 * sh / 2, 2 * W, 2 * H, 2 * W, 2 * H};
}
// An ellipse-like shape about the middle that grows, and one that shrinks.
TRetanguloArredondado DoMeio(int W, int H, int sw, int sh) {
    return {W / 2 - sw, H / 2 - sh, W / 2 + sw, H / 2 + sh, 9 * sw / 5, 9 * sh / 5};
}
TRetanguloArredondado ParaOMeio(int W, int H, int sw, int sh) {
    return {sw - W / 2,       sh - H / 2,       3 * (W / 2) - sw,
            3 * (H / 2) - sh, 9 * (W - sw) / 5, 9 * (H - sh) / 5};
}

template <TCurva Curva>
TComplexRegion Curvada(int W, int H, int sw, int sh) {
    TComplexRegion regiao(W, H);
    AdicionarRetanguloArredondado(regiao, Curva(W, H, sw, sh));
    return regiao;
}

TComplexRegion Condensada(int W, int H, int sw, int sh) {
    TComplexRegion regiao(W, H);
    AdicionarForaDoRetanguloArredondado(regiao, ParaOMeio(W, H, sw, sh));
    return regiao;
}

// Voltas 2: the bands are swept twice in a run, the even set in its first
// half and the odd set in its second; voltas 1: both sets at once. An axis of
// mode 0 adds nothing, whatever its extent.
template <int Voltas, int ModoLinhas, int ModoColunas>
TComplexRegion Barras(int W, int H, int sw, int sh) {
    return CriarRegiaoDeBarras(Voltas * sw, Voltas * sh, W, H, ModoLinhas, ModoColunas);
}

template <int ModoLinhas, int ModoColunas>
TComplexRegion Fragmentos(int W, int H, int sw, int sh) {
    return CriarRegiaoFragmentada(sw, sh, W, H, ModoLinhas, ModoColunas);
}

template <int ModoLinhas, int ModoColunas>
TComplexRegion Borrifos(int W, int H, int sw, int sh) {
    return CriarRegiaoBorrifada(sw, sh, W, H, ModoLinhas, ModoColunas);
}

// Only where both crossing patterns have arrived.
TComplexRegion Entrelacada(int W, int H, int sw, int sh) {
    TComplexRegion regiao = Barras<2, 1, 1>(W, H, sw, sh);
    regiao.Intersect(Barras<2, 2, 2>(W, H, sw, sh));
    return regiao;
}

constexpr TLinhaDeTransicao Linhas[] = {
    {58, Revelar<Curvada<DaEsquerda>>},      {59, Revelar<Curvada<DaDireita>>},
    {60, Revelar<Barras<2, 1, 0>>},          {61, Revelar<Barras<2, 2, 0>>},
    {62, Revelar<Barras<2, 4, 0>>},          {63, Revelar<Barras<2, 5, 0>>},
    {64, Revelar<Barras<1, 3, 0>>},          {65, Revelar<Fragmentos<1, 0>>},
    {66, Revelar<Fragmentos<2, 0>>},         {67, Revelar<Fragmentos<3, 0>>},
    {68, Revelar<Fragmentos<4, 0>>},

    {69, Revelar<Curvada<DeCima>>},          {70, Revelar<Curvada<DeBaixo>>},
    {71, Revelar<Barras<2, 0, 1>>},          {72, Revelar<Barras<2, 0, 2>>},
    {73, Revelar<Barras<2, 0, 4>>},          {74, Revelar<Barras<2, 0, 5>>},
    {75, Revelar<Barras<1, 0, 3>>},          {76, Revelar<Fragmentos<0, 1>>},
    {77, Revelar<Fragmentos<0, 2>>},         {78, Revelar<Fragmentos<0, 3>>},
    {79, Revelar<Fragmentos<0, 4>>},

    {80, Revelar<Curvada<DeCimaEsquerda>>},  {81, Revelar<Curvada<DeCimaDireita>>},
    {82, Revelar<Curvada<DeBaixoEsquerda>>}, {83, Revelar<Curvada<DeBaixoDireita>>},
    {84, Revelar<Curvada<DoMeio>>},          {85, Revelar<Condensada>},

    {86, Revelar<Barras<2, 1, 1>>},          {87, Revelar<Barras<2, 1, 2>>},
    {88, Revelar<Barras<2, 2, 1>>},          {89, Revelar<Barras<2, 2, 2>>},
    {90, Revelar<Barras<2, 4, 4>>},          {91, Revelar<Barras<2, 4, 5>>},
    {92, Revelar<Barras<2, 5, 4>>},          {93, Revelar<Barras<2, 5, 5>>},
    {94, Revelar<Barras<1, 1, 3>>},          {95, Revelar<Barras<1, 2, 3>>},
    {96, Revelar<Barras<1, 3, 1>>},          {97, Revelar<Barras<1, 3, 2>>},
    {98, Revelar<Barras<1, 3, 3>>},          {99, Revelar<Entrelacada>},

    {100, Revelar<Fragmentos<1, 1>>},        {101, Revelar<Fragmentos<1, 2>>},
    {102, Revelar<Fragmentos<2, 1>>},        {103, Revelar<Fragmentos<2, 2>>},
    {104, Revelar<Fragmentos<1, 3>>},        {105, Revelar<Fragmentos<2, 3>>},
    {106, Revelar<Fragmentos<3, 1>>},        {107, Revelar<Fragmentos<3, 2>>},
    {108, Revelar<Fragmentos<3, 3>>},        {109, Revelar<Fragmentos<4, 4>>},

    {123, Revelar<Borrifos<1, 0>>},          {124, Revelar<Borrifos<2, 0>>},
    {125, Revelar<Borrifos<0, 1>>},          {126, Revelar<Borrifos<0, 2>>},
};

}  // namespace

std::span<const TLinhaDeTransicao> TransicoesDeCurvasEBarras() { return Linhas; }

void AdicionarRetanguloArredondado(TComplexRegion& regiao, const TRetanguloArredondado& forma) {
    if (Vazio(forma)) return;
    for (int y = std::max(forma.Topo, 0); y < std::min(forma.Base, regiao.Altura()); ++y) {
        const TTrecho trecho = TrechoDaLinha(forma, y);
        regiao.AddRect(trecho.Inicio, y, trecho.Fim, y + 1);
    }
}

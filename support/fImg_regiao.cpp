#include "support/fImg_regiao.h"

#include "platform/rtl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>

TComplexRegion::TComplexRegion(int largura, int altura)
    : largura_(std::max(largura, 0)), altura_(std::max(altura, 0)), linhas_(size_t(altura_)) {
    Clear();
}

void TComplexRegion::Clear() {
    for (TTrechos& trechos : linhas_) trechos.clear();
    topo_ = altura_;
    base_ = 0;
}

void TComplexRegion::Unir(TTrechos& trechos, int x0, int x1) {
    // The runs that meet [x0, x1) or touch it merge with it. Shapes mostly
    // arrive from left to right, so the search starts from the end.
    auto fim = trechos.end();
    while (fim != trechos.begin() && std::prev(fim)->de > x1) --fim;
    auto inicio = fim;
    while (inicio != trechos.begin() && std::prev(inicio)->ate >= x0) --inicio;
    if (inicio != fim) {
        x0 = std::min(x0, inicio->de);
        x1 = std::max(x1, std::prev(fim)->ate);
    }
    trechos.insert(trechos.erase(inicio, fim), {x0, x1});
}

void TComplexRegion::Alternar(TTrechos& trechos, int x0, int x1) {
    // Inside [x0, x1) the covered runs give way to the gaps between them;
    // outside it nothing changes.
    TTrechos resultado;
    resultado.reserve(trechos.size() + 2);
    const auto acrescentar = [&resultado](int de, int ate) {
        if (ate <= de) return;
        if (!resultado.empty() && resultado.back().ate == de)
            resultado.back().ate = ate;
        else
            resultado.push_back({de, ate});
    };
    int cursor = x0;
    bool alternado = false;
    for (const TTrecho& trecho : trechos) {
        if (trecho.ate <= x0 || trecho.de >= x1) {
            if (trecho.de >= x1 && !alternado) {
                acrescentar(cursor, x1);
                alternado = true;
            }
            acrescentar(trecho.de, trecho.ate);
            continue;
        }
        acrescentar(trecho.de, x0);
        acrescentar(cursor, trecho.de);
        cursor = std::max(cursor, trecho.ate);
        if (trecho.ate > x1) {
            acrescentar(x1, trecho.ate);
            cursor = x1;
        }
    }
    if (!alternado) acrescentar(cursor, x1);
    trechos.swap(resultado);
}

void TComplexRegion::Marcar(int y, int x0, int x1, TCombinacao combinacao) {
    x0 = std::max(x0, 0);
    x1 = std::min(x1, largura_);
    if (x1 <= x0 || y < 0 || y >= altura_) return;
    topo_ = std::min(topo_, y);
    base_ = std::max(base_, y + 1);
    if (combinacao == TCombinacao::Uniao)
        Unir(linhas_[size_t(y)], x0, x1);
    else
        Alternar(linhas_[size_t(y)], x0, x1);
}

void TComplexRegion::AddRect(int left, int top, int right, int bottom) {
    if (right <= left) return;
    for (int y = std::max(top, 0); y < std::min(bottom, altura_); ++y) Cobrir(y, left, right);
}

namespace {

// The first pixel whose centre lies at or right of x.
int PrimeiroPixelDesde(double x) { return int(std::ceil(x - 0.5)); }

}  // namespace

void TComplexRegion::AddPolygon(std::span<const QPoint> pontos, TCombinacao combinacao) {
    if (pontos.size() < 3) return;
    const auto [menor, maior] = std::minmax_element(
        pontos.begin(), pontos.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
    std::vector<std::pair<double, int>> cortes;
    for (int y = std::max(menor->y(), 0); y < std::min(maior->y(), altura_); ++y) {
        // Sampled at the pixel centre, which never meets a vertex.
        const double centro = y + 0.5;
        cortes.clear();
        for (size_t i = 0; i < pontos.size(); ++i) {
            QPoint a = pontos[i], b = pontos[(i + 1) % pontos.size()];
            if ((a.y() < centro) == (b.y() < centro)) continue;
            const int sentido = a.y() < b.y() ? 1 : -1;
            // Taken from the upper end, so that an edge two polygons share
            // crosses the row at the very same x in both.
            if (sentido < 0) std::swap(a, b);
            const double x = a.x() + (centro - a.y()) * (b.x() - a.x()) / double(b.y() - a.y());
            cortes.emplace_back(x, sentido);
        }
        std::sort(cortes.begin(), cortes.end());
        int voltas = 0;
        double inicio = 0;
        for (const auto& [x, sentido] : cortes) {
            const int antes = voltas;
            voltas += sentido;
            if (antes == 0)
                inicio = x;
            else if (voltas == 0)
                Marcar(y, PrimeiroPixelDesde(inicio), PrimeiroPixelDesde(x), combinacao);
        }
    }
}

void TComplexRegion::AddEllipse(int left, int top, int right, int bottom, TCombinacao combinacao) {
    if (right <= left || bottom <= top) return;
    const double cx = (left + double(right)) / 2, cy = (top + double(bottom)) / 2;
    const double rx = (right - double(left)) / 2, ry = (bottom - double(top)) / 2;
    for (int y = std::max(top, 0); y < std::min(bottom, altura_); ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        if (dy * dy >= 1) continue;
        const double meiaLargura = rx * std::sqrt(1 - dy * dy);
        Marcar(y, PrimeiroPixelDesde(cx - meiaLargura), PrimeiroPixelDesde(cx + meiaLargura),
               combinacao);
    }
}

bool TComplexRegion::Covers(int x, int y) const {
    if (x < 0 || y < 0 || x >= largura_ || y >= altura_) return false;
    const TTrechos& trechos = linhas_[size_t(y)];
    const auto depois = std::upper_bound(trechos.begin(), trechos.end(), x,
                                         [](int x, const TTrecho& t) { return x < t.de; });
    return depois != trechos.begin() && x < std::prev(depois)->ate;
}

void TComplexRegion::CopyThrough(QImage& exibicao, const QImage& destino) const {
    const int largura = std::min({largura_, exibicao.width(), destino.width()});
    const int base = std::min({base_, exibicao.height(), destino.height()});
    for (int y = topo_; y < base; ++y) {
        const TTrechos& trechos = linhas_[size_t(y)];
        if (trechos.empty()) continue;
        QRgb* saida = reinterpret_cast<QRgb*>(exibicao.scanLine(y));
        const QRgb* nova = reinterpret_cast<const QRgb*>(destino.constScanLine(y));
        for (const TTrecho& trecho : trechos) {
            const int ate = std::min(trecho.ate, largura);
            if (ate > trecho.de)
                std::memcpy(saida + trecho.de, nova + trecho.de,
                            size_t(ate - trecho.de) * sizeof(QRgb));
        }
    }
}

namespace {

// One direction of bands. Row bands run along x across the page and lie
// one under the other; column bands run along y and lie side by side. The
// builders are written once for row bands and given the other axis for
// columns.
struct TEixoDeFaixas {
    TComplexRegion& regiao;
    bool colunas;
    int comprimento;  // along the bands: W for rows, H for columns
    int extensao;     // across them: H for rows, W for columns

    // Covers [a0, a1) along the bands of the band [f0, f1).
    void Adicionar(int a0, int a1, int f0, int f1) const {
        if (colunas)
            regiao.AddRect(f0, a0, f1, a1);
        else
            regiao.AddRect(a0, f0, a1, f1);
    }
};

void AdicionarBarras(const TEixoDeFaixas& eixo, int A, int e, int modo) {
    if (modo == 0) return;
    const int L = eixo.comprimento, M = eixo.extensao;
    if (A <= L) {
        // First half: the even bands grow (mode 3 also the odd ones, from the
        // other side).
        for (int f = 0; f < M + e; f += 2 * e) {
            if (modo == 1 || modo == 5 || modo == 3) eixo.Adicionar(L - A, L, f, f + e);
            if (modo == 2 || modo == 4) eixo.Adicionar(0, A, f, f + e);
            if (modo == 3) eixo.Adicionar(0, A, f + e, f + 2 * e);
        }
        return;
    }
    // Second half: the even bands are full and the odd ones grow.
    for (int f = e; f < M + e; f += 2 * e) {
        if (modo == 1 || modo == 4) eixo.Adicionar(2 * L - A, L, f, f + e);
        if (modo == 2 || modo == 5) eixo.Adicionar(0, A - L, f, f + e);
        eixo.Adicionar(0, L, f - e, f);
    }
}

void AdicionarFragmentos(const TEixoDeFaixas& eixo, int A, int e, int modo) {
    if (modo == 0) return;
    const int L = eixo.comprimento, M = eixo.extensao;
    const int tremor = A < L ? L / 10 : 0;
    const int espessura = e + M % e;
    for (int f = 0; f < M; f += e) {
        int r = rtl::random(2 * tremor) + A - tremor;
        const int g = f + espessura;
        switch (modo) {
            case 1:
                eixo.Adicionar(L - r, L, f, g);
                break;
            case 2:
                eixo.Adicionar(0, r, f, g);
                break;
            case 3:
                r /= 2;
                eixo.Adicionar(L / 2 - r, L / 2, f, g);
                eixo.Adicionar(L / 2, L / 2 + r, f, g);
                break;
            case 4:
                r /= 2;
                eixo.Adicionar(L - r, L, f, g);
                eixo.Adicionar(0, r, f, g);
                break;
        }
    }
}

void AdicionarBorrifos(const TEixoDeFaixas& eixo, int A, int modo) {
    if (modo == 0) return;
    const int L = eixo.comprimento, M = eixo.extensao;
    const int zona = A < L ? L / 10 : 0;
    const int lado = std::max(zona / 20, 2);
    const int quadrados = zona / lado, denso = (3 * zona) / (4 * lado);
    const bool doFim = modo == 1;
    for (int f = 0; f < M; f += lado / 2) {
        if (doFim)
            eixo.Adicionar(L - A, L, f, f + lado);
        else
            eixo.Adicionar(0, A, f, f + lado);
        // The square at the edge is always there; farther ones ever rarer.
        for (int i = quadrados; i >= 1; --i) {
            const int sorteio = rtl::random(i);
            if (i <= denso ? sorteio > 1 : sorteio != 0) continue;
            const int a0 = doFim ? L - A - i * lado : A + (i - 1) * lado;
            eixo.Adicionar(a0, a0 + lado, f, f + lado);
        }
    }
}

}  // namespace

TComplexRegion CriarRegiaoDeBarras(int A, int B, int W, int H, int modoLinhas, int modoColunas) {
    TComplexRegion regiao(W, H);
    const int e = std::min(W, H) / 50 + 1;
    AdicionarBarras({regiao, false, W, H}, A, e, modoLinhas);
    AdicionarBarras({regiao, true, H, W}, B, e, modoColunas);
    return regiao;
}

TComplexRegion CriarRegiaoFragmentada(int A, int B, int W, int H, int modoLinhas, int modoColunas) {
    TComplexRegion regiao(W, H);
    const int e = std::min(W, H) / 200 + 1;
    AdicionarFragmentos({regiao, false, W, H}, A, e, modoLinhas);
    AdicionarFragmentos({regiao, true, H, W}, B, e, modoColunas);
    return regiao;
}

TComplexRegion CriarRegiaoBorrifada(int A, int B, int W, int H, int modoLinhas, int modoColunas) {
    TComplexRegion regiao(W, H);
    AdicionarBorrifos({regiao, false, W, H}, A, modoLinhas);
    AdicionarBorrifos({regiao, true, H, W}, B, modoColunas);
    return regiao;
}

TComplexRegion CriarRegiaoDeSetor(int W, int H, int cx, int cy, int raio, double anguloInicial,
                                  double anguloFinal, int pontos) {
    std::vector<QPoint> poligono{QPoint(cx, cy)};
    for (int k = 0; k < pontos; ++k) {
        const double angulo = anguloInicial + k * (anguloFinal - anguloInicial) / pontos;
        poligono.emplace_back(cx + int(rtl::round(raio * std::cos(angulo))),
                              cy + int(rtl::round(raio * std::sin(angulo))));
    }
    TComplexRegion regiao(W, H);
    regiao.AddPolygon(poligono);
    return regiao;
}

TComplexRegion CriarRegiaoPoligonal(int W, int H, std::span<const int> coordenadas) {
    std::vector<QPoint> poligono;
    for (size_t i = 0; i + 1 < coordenadas.size(); i += 2)
        poligono.emplace_back(coordenadas[i], coordenadas[i + 1]);
    TComplexRegion regiao(W, H);
    regiao.AddPolygon(poligono);
    return regiao;
}

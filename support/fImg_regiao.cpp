#include "support/fImg_regiao.h"

#include "platform/rtl.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Masks cover the page and are made on every step, two at a time where
// regions are combined. They hold a bit per pixel: a byte per pixel made the
// mask of a 4K page 8 MB, which the copy through it pushed out of the
// last-level cache and read back from memory on every step, where a bit per
// pixel makes it 1 MB. The mask of a region that goes is kept for the next
// one made: memory handed back to the system would be faulted in afresh on
// every step, which costs more than drawing the step. Its old content stays
// until the region that takes it first moves into the mask and clears it.
std::vector<uint64_t>& MascaraGuardada() {
    thread_local std::vector<uint64_t> guardada;
    return guardada;
}

std::vector<uint64_t> MascaraReaproveitada(size_t tamanho) {
    std::vector<uint64_t> mascara = std::exchange(MascaraGuardada(), {});
    mascara.resize(tamanho);
    return mascara;
}

constexpr int BitsPorPalavra = 64;

// The bits of pixels [x0, x1) of a row, x0 < x1: the words they lie in and
// the bits taken of the first and of the last.
struct TBits {
    int Primeira, Ultima;
    uint64_t DaPrimeira, DaUltima;
};

TBits BitsDe(int x0, int x1) {
    const int primeira = x0 / BitsPorPalavra, ultima = (x1 - 1) / BitsPorPalavra;
    uint64_t daPrimeira = ~uint64_t(0) << (x0 % BitsPorPalavra);
    const uint64_t daUltima = ~uint64_t(0) >> (BitsPorPalavra - 1 - (x1 - 1) % BitsPorPalavra);
    if (primeira == ultima) daPrimeira &= daUltima;
    return {primeira, ultima, daPrimeira, daUltima};
}

// Applies `op` (word, bits) to the words of a row that the bits name.
template <typename TOperacao>
void NosBits(uint64_t* linha, const TBits& bits, TOperacao op) {
    op(linha[bits.Primeira], bits.DaPrimeira);
    if (bits.Ultima == bits.Primeira) return;
    for (int i = bits.Primeira + 1; i < bits.Ultima; ++i) op(linha[i], ~uint64_t(0));
    op(linha[bits.Ultima], bits.DaUltima);
}

void Cobrir(uint64_t& palavra, uint64_t bits) { palavra |= bits; }
void Trocar(uint64_t& palavra, uint64_t bits) { palavra ^= bits; }
void Descobrir(uint64_t& palavra, uint64_t bits) { palavra &= ~bits; }

}  // namespace

TComplexRegion::TComplexRegion(int largura, int altura)
    : TComplexRegion(largura, altura, QRect(0, 0, std::max(largura, 0), std::max(altura, 0))) {}

TComplexRegion::TComplexRegion(int largura, int altura, const QRect& caixa)
    : largura_(std::max(largura, 0)),
      altura_(std::max(altura, 0)),
      esquerdaDaCaixa_(std::clamp(caixa.left(), 0, largura_)),
      topoDaCaixa_(std::clamp(caixa.top(), 0, altura_)),
      direitaDaCaixa_(std::clamp(caixa.left() + caixa.width(), esquerdaDaCaixa_, largura_)),
      baseDaCaixa_(std::clamp(caixa.top() + caixa.height(), topoDaCaixa_, altura_)),
      palavras_((direitaDaCaixa_ - esquerdaDaCaixa_ + BitsPorPalavra - 1) / BitsPorPalavra),
      trechos_(size_t(baseDaCaixa_ - topoDaCaixa_)),
      cobertura_(MascaraReaproveitada(size_t(palavras_) * size_t(baseDaCaixa_ - topoDaCaixa_))),
      esquerda_(direitaDaCaixa_),
      topo_(baseDaCaixa_),
      direita_(esquerdaDaCaixa_),
      base_(topoDaCaixa_) {}

TComplexRegion::~TComplexRegion() {
    if (cobertura_.capacity() > MascaraGuardada().capacity())
        MascaraGuardada() = std::move(cobertura_);
}

void TComplexRegion::Clear() {
    naMascara_ = false;
    std::fill(trechos_.begin(), trechos_.end(), TTrecho{});
    esquerda_ = direitaDaCaixa_;
    topo_ = baseDaCaixa_;
    direita_ = esquerdaDaCaixa_;
    base_ = topoDaCaixa_;
}

bool TComplexRegion::JuntarAoTrecho(int y, int x0, int x1) {
    TTrecho& trecho = Trecho(y);
    if (trecho.Ate <= trecho.De) {
        trecho = {x0, x1};
        return true;
    }
    // A run that meets or overlaps the row's run makes one run with it.
    if (x0 > trecho.Ate || x1 < trecho.De) return false;
    trecho = {std::min(trecho.De, x0), std::max(trecho.Ate, x1)};
    return true;
}

void TComplexRegion::PassarParaAMascara() {
    std::fill(cobertura_.begin(), cobertura_.end(), uint64_t(0));
    for (int y = topo_; y < base_; ++y) {
        const TTrecho& trecho = Trecho(y);
        if (trecho.Ate > trecho.De)
            NosBits(Mascara(y), BitsDe(trecho.De - esquerdaDaCaixa_, trecho.Ate - esquerdaDaCaixa_),
                    Cobrir);
    }
    naMascara_ = true;
}

void TComplexRegion::Marcar(int y, int x0, int x1, TCombinacao combinacao) {
    if (combinacao == TCombinacao::Uniao) {
        AddRect(x0, y, x1, y + 1);
        return;
    }
    x0 = std::max(x0, esquerdaDaCaixa_);
    x1 = std::min(x1, direitaDaCaixa_);
    if (x1 <= x0 || !TemALinha(y)) return;
    // Bounds only ever grow: they are where covered pixels may be.
    esquerda_ = std::min(esquerda_, x0);
    direita_ = std::max(direita_, x1);
    topo_ = std::min(topo_, y);
    base_ = std::max(base_, y + 1);
    if (!naMascara_) {
        // Changed over, an empty row is covered by the run; any other needs
        // the mask.
        const TTrecho& trecho = Trecho(y);
        if (trecho.Ate <= trecho.De) {
            JuntarAoTrecho(y, x0, x1);
            return;
        }
        PassarParaAMascara();
    }
    NosBits(Mascara(y), BitsDe(x0 - esquerdaDaCaixa_, x1 - esquerdaDaCaixa_), Trocar);
}

void TComplexRegion::AddRect(int left, int top, int right, int bottom) {
    left = std::max(left, esquerdaDaCaixa_);
    right = std::min(right, direitaDaCaixa_);
    top = std::max(top, topoDaCaixa_);
    bottom = std::min(bottom, baseDaCaixa_);
    if (right <= left || bottom <= top) return;
    // Clipped and bounded once: column bands are many short rows.
    esquerda_ = std::min(esquerda_, left);
    direita_ = std::max(direita_, right);
    topo_ = std::min(topo_, top);
    base_ = std::max(base_, bottom);
    while (!naMascara_ && top < bottom) {
        if (JuntarAoTrecho(top, left, right))
            ++top;
        else
            PassarParaAMascara();
    }
    const TBits bits = BitsDe(left - esquerdaDaCaixa_, right - esquerdaDaCaixa_);
    for (int y = top; y < bottom; ++y) NosBits(Mascara(y), bits, Cobrir);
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
    for (int y = std::max(menor->y(), topoDaCaixa_); y < std::min(maior->y(), baseDaCaixa_); ++y) {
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
    for (int y = std::max(top, topoDaCaixa_); y < std::min(bottom, baseDaCaixa_); ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        if (dy * dy >= 1) continue;
        const double meiaLargura = rx * std::sqrt(1 - dy * dy);
        Marcar(y, PrimeiroPixelDesde(cx - meiaLargura), PrimeiroPixelDesde(cx + meiaLargura),
               combinacao);
    }
}

void TComplexRegion::Intersect(const TComplexRegion& outra) {
    if (!naMascara_ && !outra.naMascara_) {
        for (int y = topo_; y < base_; ++y) {
            TTrecho& trecho = Trecho(y);
            const TTrecho dela = outra.TemALinha(y) ? outra.Trecho(y) : TTrecho{};
            trecho = {std::max(trecho.De, dela.De), std::min(trecho.Ate, dela.Ate)};
        }
    } else {
        if (!naMascara_) PassarParaAMascara();
        for (int y = topo_; y < base_; ++y) IntersectarLinha(y, outra);
    }
    esquerda_ = std::max(esquerda_, outra.esquerda_);
    topo_ = std::max(topo_, outra.topo_);
    direita_ = std::min(direita_, outra.direita_);
    base_ = std::min(base_, outra.base_);
}

void TComplexRegion::IntersectarLinha(int y, const TComplexRegion& outra) {
    uint64_t* linha = Mascara(y);
    if (!outra.TemALinha(y)) {
        std::fill(linha, linha + palavras_, uint64_t(0));
        return;
    }
    if (!outra.naMascara_) {
        // The other's run in this mask's bits.
        const TTrecho dela = outra.Trecho(y);
        const int bits = direitaDaCaixa_ - esquerdaDaCaixa_;
        const int de = std::clamp(dela.De - esquerdaDaCaixa_, 0, bits);
        const int ate = std::clamp(dela.Ate - esquerdaDaCaixa_, de, bits);
        if (de > 0) NosBits(linha, BitsDe(0, de), Descobrir);
        if (ate < bits) NosBits(linha, BitsDe(ate, bits), Descobrir);
        return;
    }
    if (outra.esquerdaDaCaixa_ == esquerdaDaCaixa_) {
        // Past the other's width its words, had it more, cover nothing.
        const int comuns = std::min(palavras_, outra.palavras_);
        const uint64_t* dela = outra.Mascara(y);
        for (int i = 0; i < comuns; ++i) linha[i] &= dela[i];
        std::fill(linha + comuns, linha + palavras_, uint64_t(0));
        return;
    }
    // Masks whose bits start at other columns meet pixel by pixel.
    for (int x = esquerda_; x < direita_; ++x)
        if (!outra.Covers(x, y))
            NosBits(linha, BitsDe(x - esquerdaDaCaixa_, x - esquerdaDaCaixa_ + 1), Descobrir);
}

bool TComplexRegion::Covers(int x, int y) const {
    if (!NaCaixa(x, y)) return false;
    if (!naMascara_) return x >= Trecho(y).De && x < Trecho(y).Ate;
    const int bit = x - esquerdaDaCaixa_;
    return ((Mascara(y)[bit / BitsPorPalavra] >> (bit % BitsPorPalavra)) & 1) != 0;
}

namespace {

// The first pixel from x on, before fim, whose bit is `valor`; fim if none.
int ProximoBit(const uint64_t* linha, int x, int fim, bool valor) {
    while (x < fim) {
        const int palavra = x / BitsPorPalavra;
        const uint64_t bits =
            (valor ? linha[palavra] : ~linha[palavra]) & ~uint64_t(0) << (x % BitsPorPalavra);
        if (bits != 0) return std::min(palavra * BitsPorPalavra + std::countr_zero(bits), fim);
        x = (palavra + 1) * BitsPorPalavra;
    }
    return fim;
}

}  // namespace

void TComplexRegion::CopyThrough(QImage& exibicao, const QImage& destino) const {
    const int direita = std::min({direita_, exibicao.width(), destino.width()});
    const int base = std::min({base_, exibicao.height(), destino.height()});
    if (!naMascara_) {
        for (int y = topo_; y < base; ++y) {
            const TTrecho& trecho = Trecho(y);
            const int ate = std::min(trecho.Ate, direita);
            if (ate <= trecho.De) continue;
            std::memcpy(reinterpret_cast<QRgb*>(exibicao.scanLine(y)) + trecho.De,
                        reinterpret_cast<const QRgb*>(destino.constScanLine(y)) + trecho.De,
                        size_t(ate - trecho.De) * sizeof(QRgb));
        }
        return;
    }
    for (int y = topo_; y < base; ++y) {
        // In the mask's bits, which start at the box's left edge.
        const uint64_t* mascara = Mascara(y);
        QRgb* saida = reinterpret_cast<QRgb*>(exibicao.scanLine(y)) + esquerdaDaCaixa_;
        const QRgb* nova =
            reinterpret_cast<const QRgb*>(destino.constScanLine(y)) + esquerdaDaCaixa_;
        const int fim = direita - esquerdaDaCaixa_;
        int x = esquerda_ - esquerdaDaCaixa_;
        while (x < fim) {
            const int inicio = ProximoBit(mascara, x, fim, true);
            x = ProximoBit(mascara, inicio, fim, false);
            // Ragged edges make many short runs, cheaper copied here than by a call.
            if (x - inicio <= 8)
                for (int i = inicio; i < x; ++i) saida[i] = nova[i];
            else
                std::memcpy(saida + inicio, nova + inicio, size_t(x - inicio) * sizeof(QRgb));
        }
    }
}

namespace {

// One direction of bands. Row bands run along x across the page and lie
// one under the other; column bands run along y and lie side by side. The
// builders are written once for row bands and given the other axis for
// columns.
struct TEixoDeFaixas {
    TComplexRegion& Regiao;
    bool Colunas;
    int Comprimento;  // along the bands: W for rows, H for columns
    int Extensao;     // across them: H for rows, W for columns

    // Covers [a0, a1) along the bands of the band [f0, f1).
    void Adicionar(int a0, int a1, int f0, int f1) const {
        if (Colunas)
            Regiao.AddRect(f0, a0, f1, a1);
        else
            Regiao.AddRect(a0, f0, a1, f1);
    }
};

void AdicionarBarras(const TEixoDeFaixas& eixo, int A, int e, int modo) {
    if (modo == 0) return;
    const int L = eixo.Comprimento, M = eixo.Extensao;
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
    const int L = eixo.Comprimento, M = eixo.Extensao;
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
    const int L = eixo.Comprimento, M = eixo.Extensao;
    const int zona = A < L ? L / 10 : 0;
    const int lado = std::max(zona / 20, 2);
    const int quadrados = zona / lado, denso = (3 * zona) / (4 * lado);
    const bool doFim = modo == 1;
    // The bands start half a square apart, so their solid parts together are
    // one rectangle across the page.
    if (doFim)
        eixo.Adicionar(L - A, L, 0, M);
    else
        eixo.Adicionar(0, A, 0, M);
    for (int f = 0; f < M; f += lado / 2) {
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

#include "support/fImg_effect.h"

#include "platform/rtl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

TTamanhoEscalado TamanhoEscalado(int W, int H, int p) {
    if (W >= H) {
        const int sw = rtl::mulDiv(W, p, 100);
        return {sw, rtl::mulDiv(sw, H, W)};
    }
    const int sh = rtl::mulDiv(H, p, 100);
    return {rtl::mulDiv(sh, W, H), sh};
}

namespace {

QRgb* Linha(QImage& imagem, int y) { return reinterpret_cast<QRgb*>(imagem.scanLine(y)); }
const QRgb* Linha(const QImage& imagem, int y) {
    return reinterpret_cast<const QRgb*>(imagem.constScanLine(y));
}

// A run of the rows of a block, positions [De, Ate) of its row mapping,
// written top to bottom (Sentido 1) or bottom to top (-1).
struct TCorrida {
    int De, Ate, Sentido;
};

// In what order the rows of a block can be written when the block is read
// from the display itself, none copied first: top to bottom when no row
// reads a row above it, bottom to top when none reads one below it. A block
// magnified about a row of its own reads below itself above that row and
// above itself below it: its lower part goes first, from the bottom, and the
// upper part then, from the top, reads none of the lower part's rows. That
// spares the zoom through the middle a copy of the block on every step, the
// whole page at its start, whose memory a 4K page gets afresh each time.
// No runs: every order overwrites a row before it is read.
struct TOrdem {
    int Corridas = 0;
    std::array<TCorrida, 2> Corrida{};
};

// Whether every row of positions [de, ate) reads at or below (sentido 1) or
// at or above (-1) itself.
bool LeemDoLado(const TMapaDoEixo& linhas, int de, int ate, int sentido) {
    for (int i = de; i < ate; ++i)
        if (sentido * (linhas.Fontes[i] - (linhas.Primeiro + i)) < 0) return false;
    return true;
}

// Each row reads the row above it reads or the next one: the block is
// magnified or unscaled.
bool Magnificado(const TMapaDoEixo& linhas) {
    return std::ranges::adjacent_find(linhas.Fontes, [](int a, int b) {
               return b < a || b > a + 1;
           }) == linhas.Fontes.end();
}

TOrdem OrdemSegura(const TMapaDoEixo& linhas) {
    const int n = int(linhas.Fontes.size());
    if (LeemDoLado(linhas, 0, n, 1)) return {1, {{{0, n, 1}}}};
    if (LeemDoLado(linhas, 0, n, -1)) return {1, {{{0, n, -1}}}};
    if (!Magnificado(linhas)) return {};
    int acima = 0;  // the rows from the top that read at or below themselves
    while (LeemDoLado(linhas, acima, acima + 1, 1)) ++acima;
    if (!LeemDoLado(linhas, acima, n, -1)) return {};
    return {2, {{{acima, n, -1}, {0, acima, 1}}}};
}

// Source and display rows may be one row: the unscaled copy moves overlapping
// pixels safely, and a stretched row is given a copy of itself.
void CopiarLinha(QRgb* destino, const QRgb* fonte, const TMapaDoEixo& colunas, bool continuo) {
    QRgb* saida = destino + colunas.Primeiro;
    if (continuo) {
        std::memmove(saida, fonte + colunas.Fontes.front(), colunas.Fontes.size() * sizeof(QRgb));
        return;
    }
    for (size_t i = 0; i < colunas.Fontes.size(); ++i) saida[i] = fonte[colunas.Fontes[i]];
}

// The offsets of the cylinder shading across a band of n columns or rows.
std::vector<int> PerfilDeSombra(int profundidade, int n) {
    std::vector<int> perfil(n);
    const int meio = n / 2;
    int valor = -profundidade;
    for (int i = 0; i < n; ++i) {
        perfil[i] = valor;
        const int sentido = i < meio ? 1 : -1;
        if (meio < profundidade)
            valor += sentido * (profundidade / meio);
        else if ((i + 1) % (meio / profundidade) == 0)
            valor += sentido;
    }
    return perfil;
}

// Adds an offset to a channel clamped to 0..255: the entry for the channel's
// value of the table shifted by the offset.
const uint8_t* SomaSaturada(int deslocamento) {
    static const std::array<uint8_t, 767> tabela = [] {
        std::array<uint8_t, 767> valores{};
        for (int i = 0; i < 767; ++i) valores[i] = uint8_t(std::clamp(i - 255, 0, 255));
        return valores;
    }();
    return tabela.data() + 255 + std::clamp(deslocamento, -255, 255);
}

inline QRgb Sombrear(QRgb pixel, const uint8_t* somar) {
    return (pixel & 0xFF000000u) | (uint32_t(somar[(pixel >> 16) & 0xFF]) << 16) |
           (uint32_t(somar[(pixel >> 8) & 0xFF]) << 8) | somar[pixel & 0xFF];
}

bool SemSombra(int profundidade, int n) { return n <= 1 || profundidade <= 0; }

// The mappings of a block being transferred.
struct TBloco {
    const TMapaDoEixo& Colunas;
    const TMapaDoEixo& Linhas;
    bool Continuo;  // the columns are copied unscaled
};

// linhaLida, when not empty, holds a copy of a row read onto itself.
void TransferirCorrida(QImage& exibicao, const QImage& fonte, const TBloco& bloco, TCorrida corrida,
                       std::vector<QRgb>& linhaLida) {
    const int passo = corrida.Sentido;
    for (int k = 0; k < corrida.Ate - corrida.De; ++k) {
        const int i = passo > 0 ? corrida.De + k : corrida.Ate - 1 - k;
        const int y = bloco.Linhas.Primeiro + i;
        const int lida = bloco.Linhas.Fontes[i];
        QRgb* saida = Linha(exibicao, y);
        // A magnified row repeats the display row drawn just before it.
        if (k > 0 && lida == bloco.Linhas.Fontes[i - passo]) {
            const QRgb* anterior = Linha(std::as_const(exibicao), y - passo);
            std::memcpy(saida + bloco.Colunas.Primeiro, anterior + bloco.Colunas.Primeiro,
                        bloco.Colunas.Fontes.size() * sizeof(QRgb));
            continue;
        }
        const QRgb* linhaDaFonte = Linha(fonte, lida);
        if (!linhaLida.empty() && lida == y) {
            std::memcpy(linhaLida.data(), linhaDaFonte, linhaLida.size() * sizeof(QRgb));
            linhaDaFonte = linhaLida.data();
        }
        CopiarLinha(saida, linhaDaFonte, bloco.Colunas, bloco.Continuo);
    }
}

}  // namespace

void TransferirBloco(QImage& exibicao, const QImage& fonte, TFaixa colunas, TFaixa linhas) {
    const TMapaDoEixo mapaColunas = MapearEixo(colunas, exibicao.width(), fonte.width());
    const TMapaDoEixo mapaLinhas = MapearEixo(linhas, exibicao.height(), fonte.height());
    if (mapaColunas.Fontes.empty() || mapaLinhas.Fontes.empty()) return;
    const int n = int(mapaLinhas.Fontes.size());
    const bool propria = &fonte == &exibicao;
    const TOrdem ordem = propria ? OrdemSegura(mapaLinhas) : TOrdem{1, {{{0, n, 1}}}};
    if (ordem.Corridas == 0) {
        const QRect lido =
            QRect(colunas.Origem, linhas.Origem, colunas.TamanhoOrigem, linhas.TamanhoOrigem)
                .intersected(exibicao.rect());
        colunas.Origem -= lido.x();
        linhas.Origem -= lido.y();
        TransferirBloco(exibicao, exibicao.copy(lido), colunas, linhas);
        return;
    }
    const TBloco bloco{mapaColunas, mapaLinhas, mapaColunas.Continuo()};
    // A row stretched onto itself is read whole first.
    std::vector<QRgb> linhaLida(propria && !bloco.Continuo ? size_t(fonte.width()) : 0);
    for (int c = 0; c < ordem.Corridas; ++c)
        TransferirCorrida(exibicao, fonte, bloco, ordem.Corrida[c], linhaLida);
}

void SombrearColunas(QImage& bitmap, int profundidade, int x0, int n) {
    if (SemSombra(profundidade, n)) return;
    const std::vector<int> perfil = PerfilDeSombra(profundidade, n);
    const int inicio = std::max(x0, 0);
    const int fim = std::min(x0 + n, bitmap.width());
    std::vector<const uint8_t*> somas;
    for (int x = inicio; x < fim; ++x) somas.push_back(SomaSaturada(perfil[x - x0]));
    for (int y = 0; y < bitmap.height(); ++y) {
        QRgb* linha = Linha(bitmap, y) + inicio;
        for (size_t i = 0; i < somas.size(); ++i) linha[i] = Sombrear(linha[i], somas[i]);
    }
}

void SombrearLinhas(QImage& bitmap, int profundidade, int y0, int n) {
    if (SemSombra(profundidade, n)) return;
    const std::vector<int> perfil = PerfilDeSombra(profundidade, n);
    const int inicio = std::max(y0, 0);
    const int fim = std::min(y0 + n, bitmap.height());
    for (int y = inicio; y < fim; ++y) {
        QRgb* linha = Linha(bitmap, y);
        const uint8_t* somar = SomaSaturada(perfil[y - y0]);
        for (int x = 0; x < bitmap.width(); ++x) linha[x] = Sombrear(linha[x], somar);
    }
}

namespace {

// d + ((k x (n - d)) >> 8) is (d x (256 - k) + n x k) >> 8 (d x 256 has
// nothing to shift out), which for k in 0..256 stays within 16 bits and
// takes the same steps for every byte. Fixed blocks of pixels let the
// compiler put many bytes through it at once; the fourth byte stays the
// display's.
constexpr int PixelsPorBloco = 16;

inline void MesclarBloco(QRgb* saida, const QRgb* nova, uint16_t pesoD, uint16_t pesoN) {
    uint8_t d[PixelsPorBloco * 4], n[PixelsPorBloco * 4];
    std::memcpy(d, saida, sizeof d);
    std::memcpy(n, nova, sizeof n);
    for (size_t i = 0; i < sizeof d; ++i)
        d[i] = uint8_t(uint16_t(d[i] * pesoD + n[i] * pesoN) >> 8);
    QRgb mesclados[PixelsPorBloco];
    std::memcpy(mesclados, d, sizeof mesclados);
    for (int i = 0; i < PixelsPorBloco; ++i)
        saida[i] = (saida[i] & 0xFF000000u) | (mesclados[i] & 0x00FFFFFFu);
}

void MesclarLinha(QRgb* saida, const QRgb* nova, int n, int k) {
    const uint16_t pesoD = uint16_t(256 - k), pesoN = uint16_t(k);
    int i = 0;
    for (; i + PixelsPorBloco <= n; i += PixelsPorBloco)
        MesclarBloco(saida + i, nova + i, pesoD, pesoN);
    if (i == n) return;
    // The rest of the row through a block of its own.
    QRgb resto[PixelsPorBloco] = {}, restoNovo[PixelsPorBloco] = {};
    std::copy(saida + i, saida + n, resto);
    std::copy(nova + i, nova + n, restoNovo);
    MesclarBloco(resto, restoNovo, pesoD, pesoN);
    std::copy(resto, resto + (n - i), saida + i);
}

}  // namespace

void MesclarRetangulo(QImage& exibicao, const QImage& destino, int percentual, int x, int y,
                      int largura, int altura) {
    const QRect area =
        QRect(x, y, largura, altura).intersected(exibicao.rect()).intersected(destino.rect());
    if (area.isEmpty()) return;
    const int k = rtl::mulDiv(256, std::clamp(percentual, 0, 100), 100);
    for (int linha = area.top(); linha <= area.bottom(); ++linha)
        MesclarLinha(Linha(exibicao, linha) + area.left(), Linha(destino, linha) + area.left(),
                     area.width(), k);
}

namespace {

int64_t DividirParaBaixo(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return a % b != 0 && (a < 0) != (b < 0) ? q - 1 : q;
}

int64_t DividirParaCima(int64_t a, int64_t b) { return -DividirParaBaixo(-a, b); }

// The positions i of [de, ate) with minimo <= base + i x passo < limite: a
// linear sum crosses each bound once, so they form one run.
void LimitarPassos(int& de, int& ate, int64_t base, int64_t passo, int64_t minimo, int64_t limite) {
    int64_t primeiro, fim;
    if (passo > 0) {
        primeiro = DividirParaCima(minimo - base, passo);
        fim = DividirParaCima(limite - base, passo);
    } else if (passo < 0) {
        primeiro = DividirParaBaixo(limite - base, passo) + 1;
        fim = DividirParaBaixo(minimo - base, passo) + 1;
    } else {
        const bool dentro = base >= minimo && base < limite;
        primeiro = dentro ? de : ate;
        fim = ate;
    }
    de = int(std::clamp<int64_t>(primeiro, de, ate));
    ate = int(std::clamp<int64_t>(fim, de, ate));
}

}  // namespace

void DesenharImagemGirada(QImage& exibicao, const QImage& destino, int a, int b, double angulo) {
    // 16.16 fixed point; the products are 64-bit so that large pages do not
    // overflow.
    const int64_t S = rtl::trunc(std::sin(-angulo) * 65536);
    const int64_t C = rtl::trunc(std::cos(-angulo) * 65536);
    const int largura = destino.width(), altura = destino.height();
    // Source rows by their number counted from the bottom, from the pivot's.
    std::vector<const QRgb*> linhasDeBaixo(size_t(std::max(altura, 0)));
    for (int fy = 0; fy < altura; ++fy) linhasDeBaixo[fy] = Linha(destino, altura - 1 - fy) + a;
    const QRgb* const* linhaDoPivo = linhasDeBaixo.data() + b;
    for (int Y = 0; Y < exibicao.height(); ++Y) {
        QRgb* saida = Linha(exibicao, exibicao.height() - 1 - Y);
        const int64_t u0 = 1 - a, v = Y + 1 - b;
        const int64_t baseX = u0 * C - v * S, baseY = u0 * S + v * C;
        // Only the run of columns whose source lies inside the destination
        // is walked, with no test per pixel.
        int de = 0, ate = exibicao.width();
        LimitarPassos(de, ate, baseX, C, -int64_t(a) * 65536, int64_t(largura - a) * 65536);
        LimitarPassos(de, ate, baseY, S, -int64_t(b) * 65536, int64_t(altura - b) * 65536);
        int64_t somaX = baseX + de * C, somaY = baseY + de * S;
        for (int X = de; X < ate; ++X, somaX += C, somaY += S)
            saida[X] = linhaDoPivo[somaY >> 16][somaX >> 16];
    }
}

void GirarPontos(std::span<QPoint> pontos, int cx, int cy, double angulo) {
    const double c = std::cos(angulo), s = std::sin(angulo);
    for (QPoint& ponto : pontos) {
        const double dx = ponto.x() - cx, dy = ponto.y() - cy;
        ponto =
            QPoint(cx + int(rtl::round(c * dx - s * dy)), cy + int(rtl::round(s * dx + c * dy)));
    }
}

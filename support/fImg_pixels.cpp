#include "support/fImg_pixels.h"

#include "platform/rtl.h"

#include <algorithm>
#include <cstring>
#include <numbers>
#include <vector>

TSementeTemporaria::TSementeTemporaria(uint32_t semente) : anterior_(rtl::processRandom().seed) {
    rtl::processRandom().seed = semente;
}

TSementeTemporaria::~TSementeTemporaria() { rtl::processRandom().seed = anterior_; }

namespace {

QRgb* Linha(QImage& imagem, int y) { return reinterpret_cast<QRgb*>(imagem.scanLine(y)); }
const QRgb* Linha(const QImage& imagem, int y) {
    return reinterpret_cast<const QRgb*>(imagem.constScanLine(y));
}

// The pictures are stored top row first, but the dissolves walk the page in
// the order of a bottom-up bitmap: the bottom row first, each row from the
// left. Row k of that order is this row of the picture.
int LinhaDeBaixo(int k, int H) { return H - 1 - k; }

// ---- Cross-fade ---------------------------------------------------------

void Mesclar(QImage& exibicao, const QImage& destino, int W, int H, int, int, int p) {
    MesclarRetangulo(exibicao, destino, p, 0, 0, W, H);
}

// ---- Swings about a corner ---------------------------------------------

// A pivot just outside the first column (row) of the page or just outside
// its last; rows are counted from the bottom, as the rotation counts them.
enum class TPivo { Antes, Depois };

int Posicao(TPivo pivo, int L) { return pivo == TPivo::Antes ? -1 : L; }

// The new picture swings into place from a quarter turn, counter-clockwise
// (sentido 1) or clockwise (-1) of it.
template <TPivo Coluna, TPivo Linha, int Sentido>
void Girar(QImage& exibicao, const QImage& destino, int W, int H, int, int, int p) {
    DesenharImagemGirada(exibicao, destino, Posicao(Coluna, W), Posicao(Linha, H),
                         Sentido * (100 - p) * std::numbers::pi / 200);
}

// ---- Zoom through the middle ---------------------------------------------

// The old picture is magnified into its middle until its pixels are large
// blocks, the new one crosses over it there, and the new picture then comes
// back out of its own magnified middle.
void Pixelizar(QImage& exibicao, const QImage& destino, int W, int H, int sw, int sh, int p) {
    const bool daAntiga = p <= 50;
    const int k = daAntiga ? 180 - rtl::mulDiv(p, 82, 50) : rtl::mulDiv(p - 100, 82, 50) + 180;
    const int x = rtl::mulDiv(daAntiga ? sw : W - sw, k, 100);
    const int y = rtl::mulDiv(daAntiga ? sh : H - sh, k, 100);
    const int largura = std::max(W - 2 * x, 2), altura = std::max(H - 2 * y, 2);
    const QImage* fonte = daAntiga ? &exibicao : &destino;
    if (p >= 41 && p <= 59) {
        MesclarRetangulo(exibicao, destino, 5 * p - 200, x, y, largura, altura);
        fonte = &exibicao;
    }
    TransferirBloco(exibicao, *fonte, {x, largura, -2 * x, W + 4 * x},
                    {y, altura, -2 * y, H + 4 * y});
}

// ---- Dissolves -----------------------------------------------------------

// The new picture's pixel where the mask is all ones, else the display's.
inline QRgb Escolher(QRgb exibida, QRgb nova, uint32_t mascara) {
    return (nova & mascara) | (exibida & ~mascara);
}

uint32_t Mascara(bool mostrar) { return mostrar ? ~0u : 0u; }

// Chooses every pixel of a row by the mask mascaraDe(x) gives it. Whole
// blocks of a fixed size go through local copies, which the compiler turns
// into vector code.
constexpr int PixelsPorBloco = 16;

template <typename MascaraDe>
void SelecionarLinha(QRgb* saida, const QRgb* nova, int W, MascaraDe mascaraDe) {
    int x = 0;
    for (; x + PixelsPorBloco <= W; x += PixelsPorBloco) {
        QRgb d[PixelsPorBloco], n[PixelsPorBloco];
        uint32_t m[PixelsPorBloco];
        std::memcpy(d, saida + x, sizeof d);
        std::memcpy(n, nova + x, sizeof n);
        for (int i = 0; i < PixelsPorBloco; ++i) m[i] = mascaraDe(x + i);
        for (int i = 0; i < PixelsPorBloco; ++i) d[i] = Escolher(d[i], n[i], m[i]);
        std::memcpy(saida + x, d, sizeof d);
    }
    for (; x < W; ++x) saida[x] = Escolher(saida[x], nova[x], mascaraDe(x));
}

// The draws Random(100) of a dissolve of pixels, by the page's rows. They
// depend on the page size alone and every step of a run needs all of them,
// so the last page size's are kept rather than drawn again at every step.
const std::vector<uint8_t>& SorteiosDosPixels(int W, int H) {
    static struct {
        int W = -1, H = -1;
        std::vector<uint8_t> sorteios;
    } guardados;
    if (guardados.W == W && guardados.H == H) return guardados.sorteios;
    guardados = {W, H, std::vector<uint8_t>(size_t(std::max(W, 0)) * size_t(std::max(H, 0)))};
    const TSementeTemporaria semente(uint32_t(W + H));
    for (int k = 0; k < H; ++k) {
        uint8_t* linha = guardados.sorteios.data() + size_t(LinhaDeBaixo(k, H)) * size_t(W);
        for (int x = 0; x < W; ++x) linha[x] = uint8_t(rtl::random(100));
    }
    return guardados.sorteios;
}

void DissolverPixels(QImage& exibicao, const QImage& destino, int W, int H, int, int, int p) {
    const std::vector<uint8_t>& sorteios = SorteiosDosPixels(W, H);
    for (int y = 0; y < H; ++y) {
        const uint8_t* linha = sorteios.data() + size_t(y) * size_t(W);
        SelecionarLinha(Linha(exibicao, y), Linha(destino, y), W,
                        [linha, p](int x) { return Mascara(linha[x] < p); });
    }
}

void DissolverLinhas(QImage& exibicao, const QImage& destino, int W, int H, int, int, int p) {
    const TSementeTemporaria semente(uint32_t(W + H));
    for (int k = 0; k < H; ++k) {
        if (rtl::random(100) >= p) continue;
        std::memcpy(Linha(exibicao, LinhaDeBaixo(k, H)), Linha(destino, LinhaDeBaixo(k, H)),
                    size_t(W) * sizeof(QRgb));
    }
}

void DissolverColunas(QImage& exibicao, const QImage& destino, int W, int H, int, int, int p) {
    std::vector<uint32_t> mascara(size_t(std::max(W, 0)));
    {
        const TSementeTemporaria semente(uint32_t(W + H));
        for (uint32_t& coluna : mascara) coluna = Mascara(rtl::random(100) < p);
    }
    const uint32_t* colunas = mascara.data();
    for (int y = 0; y < H; ++y)
        SelecionarLinha(Linha(exibicao, y), Linha(destino, y), W,
                        [colunas](int x) { return colunas[x]; });
}

constexpr TLinhaDeTransicao Linhas[] = {
    {118, Mesclar},
    {119, Girar<TPivo::Antes, TPivo::Antes, 1>},
    {120, Girar<TPivo::Antes, TPivo::Depois, -1>},
    {121, Girar<TPivo::Depois, TPivo::Antes, -1>},
    {122, Girar<TPivo::Depois, TPivo::Depois, 1>},
    {168, Pixelizar},
    {169, DissolverPixels},
    {170, DissolverLinhas},
    {171, DissolverColunas},
};

}  // namespace

std::span<const TLinhaDeTransicao> TransicoesDePixels() { return Linhas; }

/*
 * Builds colour palettes and turns pictures into one-byte palette indices. PaletaDoQuadro counts a
 * picture's own colours and either keeps them exactly or hands the picture to the median cut,
 * which gathers coarse samples into boxes, keeps splitting the widest and averages what each
 * holds. The index functions pass pixels through ProcuraDeCor, whose cache spares a second palette
 * scan for a colour already seen; the diffusing one also carries each pixel's error on to later
 * pixels. Pictures are converted to 32-bit RGB first because scan lines are read as QRgb. An index
 * fits its byte only while the palette has at most 256 entries.
 */
#include "editor/publish/mReducaodecores.h"

#include <QSet>
#include <algorithm>
#include <array>

namespace editor {

namespace {

constexpr int CoresDoPaleta = 256;

// Squared distance is enough for comparing and needs no root; its largest value, 3 * 255 * 255 =
// 195075, fits an int.
int Distancia(QRgb a, int r, int g, int b) {
    const int dr = qRed(a) - r, dg = qGreen(a) - g, db = qBlue(a) - b;
    return dr * dr + dg * dg + db * db;
}

// ---- Median cut ----------------------------------------------------------

// A colour of the picture reduced to 5 bits a channel, with how often it
// occurs and the sum of the full colours it stands for.
struct Amostra {
    std::array<int, 3> Canal;  // 0 to 31
    int64_t Quantas = 0;
    std::array<int64_t, 3> soma{};
};

// The boxes cut the sample vector into adjoining ranges, with Fim one past the last sample, so
// sorting within one box leaves the others as they were.
struct Caixa {
    size_t Inicio, Fim;  // a range of the samples
    int CanalMaisLongo = 0;
    int Extensao = 0;
};

// Equal spreads keep the earlier channel, red before green before blue. A box of one sample gets 0
// and an empty one stays at -1, since 0 - 31 is not above that; CorteMediano splits neither.
void MedirCaixa(const std::vector<Amostra>& amostras, Caixa& caixa) {
    std::array<int, 3> menor{31, 31, 31}, maior{0, 0, 0};
    for (size_t i = caixa.Inicio; i < caixa.Fim; ++i)
        for (int c = 0; c < 3; ++c) {
            menor[c] = std::min(menor[c], amostras[i].Canal[c]);
            maior[c] = std::max(maior[c], amostras[i].Canal[c]);
        }
    caixa.Extensao = -1;
    for (int c = 0; c < 3; ++c)
        if (maior[c] - menor[c] > caixa.Extensao) {
            caixa.Extensao = maior[c] - menor[c];
            caixa.CanalMaisLongo = c;
        }
}

std::vector<Amostra> Amostrar(const QImage& quadro) {
    // One slot for each of the 32 * 32 * 32 reduced colours, so a pixel finds its sample by index
    // alone.
    std::vector<Amostra> porCor(1 << 15);
    for (int y = 0; y < quadro.height(); ++y) {
        const auto* linha = reinterpret_cast<const QRgb*>(quadro.constScanLine(y));
        for (int x = 0; x < quadro.width(); ++x) {
            const int r = qRed(linha[x]), g = qGreen(linha[x]), b = qBlue(linha[x]);
            // The three 5-bit values form the slot number: (255, 128, 8) reduces to 31, 16 and 1,
            // giving 31744 + 512 + 1 = 32257.
            Amostra& a = porCor[size_t((r >> 3) << 10 | (g >> 3) << 5 | b >> 3)];
            a.Canal = {r >> 3, g >> 3, b >> 3};
            ++a.Quantas;
            a.soma[0] += r;
            a.soma[1] += g;
            a.soma[2] += b;
        }
    }
    std::erase_if(porCor, [](const Amostra& a) { return a.Quantas == 0; });
    return porCor;
}

// Starts with one box around all samples and splits until there are enough boxes or none can be
// split, so the result may hold fewer colours than asked for.
QList<QRgb> CorteMediano(const QImage& quadro, int cores) {
    std::vector<Amostra> amostras = Amostrar(quadro);
    std::vector<Caixa> caixas{{0, amostras.size()}};
    MedirCaixa(amostras, caixas[0]);
    while (int(caixas.size()) < cores) {
        const auto maior = std::max_element(
            caixas.begin(), caixas.end(),
            [](const Caixa& a, const Caixa& b) { return a.Extensao < b.Extensao; });
        // Even the widest box holds a single reduced colour, so further cuts would gain nothing.
        // Past this point the box has at least two samples, which the split below relies on.
        if (maior->Extensao <= 0) break;
        Caixa caixa = *maior;
        const int c = caixa.CanalMaisLongo;
        std::sort(amostras.begin() + ptrdiff_t(caixa.Inicio),
                  amostras.begin() + ptrdiff_t(caixa.Fim),
                  [c](const Amostra& a, const Amostra& b) { return a.Canal[c] < b.Canal[c]; });
        // The cut weighs pixels, not samples. With counts 1, 1, 5 the total is 7 and half is 3:
        // the first two samples pass (1, then 2) and the third starts the second box.
        int64_t total = 0;
        for (size_t i = caixa.Inicio; i < caixa.Fim; ++i) total += amostras[i].Quantas;
        // Split where half the pixels lie on each side, keeping both halves filled.
        size_t meio = caixa.Inicio;
        for (int64_t visto = 0; meio < caixa.Fim - 1 && visto + amostras[meio].Quantas <= total / 2;
             ++meio)
            visto += amostras[meio].Quantas;
        // A first sample that alone outweighs half the pixels would leave the first box empty;
        // this moves the cut past it.
        meio = std::max(meio, caixa.Inicio + 1);
        Caixa primeira{caixa.Inicio, meio}, segunda{meio, caixa.Fim};
        MedirCaixa(amostras, primeira);
        MedirCaixa(amostras, segunda);
        *maior = primeira;
        // Appending may reallocate the vector and invalidate maior, so the first half has to be
        // stored through it beforehand.
        caixas.push_back(segunda);
    }
    QList<QRgb> paleta;
    for (const Caixa& caixa : caixas) {
        // The average uses the full 8-bit sums, so the 5-bit reduction decides the grouping but
        // does not coarsen the resulting colour.
        std::array<int64_t, 3> soma{};
        int64_t quantas = 0;
        for (size_t i = caixa.Inicio; i < caixa.Fim; ++i) {
            for (int c = 0; c < 3; ++c) soma[c] += amostras[i].soma[c];
            quantas += amostras[i].Quantas;
        }
        if (quantas > 0)
            paleta.append(
                qRgb(int(soma[0] / quantas), int(soma[1] / quantas), int(soma[2] / quantas)));
    }
    return paleta;
}

}  // namespace

const QList<QRgb>& CoresFixasDoSistema() {
    static const QList<QRgb> cores = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),     qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(0, 128, 128),   qRgb(192, 192, 192),
        qRgb(192, 220, 192), qRgb(166, 202, 240), qRgb(255, 251, 240), qRgb(160, 160, 164),
        qRgb(128, 128, 128), qRgb(255, 0, 0),     qRgb(0, 255, 0),     qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255),   qRgb(255, 255, 255),
    };
    return cores;
}

QList<QRgb> PaletaPadrao(int bitsPorPixel) {
    const QList<QRgb>& fixas = CoresFixasDoSistema();
    if (bitsPorPixel == 4) {
        // The fixed colours less the four that only 8-bit palettes hold.
        QList<QRgb> paleta = fixas.mid(0, 8);
        paleta.append(fixas.mid(12, 8));
        return paleta;
    }
    if (bitsPorPixel != 8) return {};
    QList<QRgb> paleta = fixas.mid(0, 10);
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) paleta.append(qRgb(r * 51, g * 51, b * 51));
    // Gives 20 greys, so that 10 + 216 + 20 + 10 fills the 256 entries exactly.
    constexpr int Cinzas = CoresDoPaleta - 20 - 216;
    for (int k = 1; k <= Cinzas; ++k) {
        // Dividing by 21 keeps the ramp off black and white, which the cube already has: k = 1
        // gives 12 and k = 20 gives 242.
        const int nivel = k * 255 / (Cinzas + 1);
        paleta.append(qRgb(nivel, nivel, nivel));
    }
    paleta.append(fixas.mid(10, 10));
    return paleta;
}

QList<QRgb> PaletaDoQuadro(const QImage& imagem) {
    const QImage quadro = imagem.convertToFormat(QImage::Format_RGB32);
    QList<QRgb> paleta = CoresFixasDoSistema();
    const int livres = CoresDoPaleta - int(paleta.size());
    const QSet<QRgb> fixas(paleta.begin(), paleta.end());
    QSet<QRgb> proprias;
    // Counting stops at the 237th own colour, as that already settles that the 236 free entries
    // cannot hold them all.
    for (int y = 0; y < quadro.height() && proprias.size() <= livres; ++y) {
        const auto* linha = reinterpret_cast<const QRgb*>(quadro.constScanLine(y));
        for (int x = 0; x < quadro.width() && proprias.size() <= livres; ++x) {
            // The palette entries come from qRgb with full alpha, so the pixel needs the same
            // alpha byte to match them in the set.
            const QRgb cor = linha[x] | 0xFF000000u;
            if (!fixas.contains(cor)) proprias.insert(cor);
        }
    }
    if (proprias.size() <= livres) {
        QList<QRgb> exatas(proprias.begin(), proprias.end());
        // A QSet has no dependable order; sorting gives the same picture the same palette on each
        // run.
        std::sort(exatas.begin(), exatas.end());
        paleta.append(exatas);
    } else {
        paleta.append(CorteMediano(quadro, livres));
    }
    return paleta;
}

// Fills the cache as it goes, which is why it is not const. An answer stays valid because paleta_
// is a private copy that does not change.
uint8_t ProcuraDeCor::indice(QRgb cor) {
    cor |= 0xFF000000u;
    const auto achada = achadas_.constFind(cor);
    if (achada != achadas_.cend()) return *achada;
    const int r = qRed(cor), g = qGreen(cor), b = qBlue(cor);
    int melhor = 0;
    // value(0) yields a default colour when the palette is empty, so the answer is then index 0
    // instead of a read out of range.
    int menorDistancia = Distancia(paleta_.value(0), r, g, b);
    // Only a strictly smaller distance replaces the best, so of equal or repeated entries the
    // lowest index wins.
    for (int i = 1; i < int(paleta_.size()); ++i)
        if (const int d = Distancia(paleta_[i], r, g, b); d < menorDistancia) {
            melhor = i;
            menorDistancia = d;
        }
    achadas_.insert(cor, uint8_t(melhor));
    return uint8_t(melhor);
}

// The caller owns procura, so colours found for one picture are remembered for the next one mapped
// to the same palette.
std::vector<uint8_t> IndicesMaisProximos(const QImage& imagem, ProcuraDeCor& procura) {
    const QImage quadro = imagem.convertToFormat(QImage::Format_RGB32);
    std::vector<uint8_t> indices;
    indices.reserve(size_t(quadro.width()) * size_t(quadro.height()));
    for (int y = 0; y < quadro.height(); ++y) {
        const auto* linha = reinterpret_cast<const QRgb*>(quadro.constScanLine(y));
        for (int x = 0; x < quadro.width(); ++x) indices.push_back(procura.indice(linha[x]));
    }
    return indices;
}

// Each pixel is matched after adding the error left by its neighbours. On black and white, a row
// of grey 100 picks black with error 100; the next becomes 100 + 800 / 32 = 125, black again; the
// third gets (1000 + 400) / 32 = 43, reaches 143 and turns white. The palette must not be empty,
// since the chosen entry is read back.
std::vector<uint8_t> IndicesComDifusao(const QImage& imagem, const QList<QRgb>& paleta) {
    const QImage quadro = imagem.convertToFormat(QImage::Format_RGB32);
    const int largura = quadro.width();
    ProcuraDeCor procura(paleta);
    std::vector<uint8_t> indices;
    indices.reserve(size_t(largura) * size_t(quadro.height()));
    // Errors in 32nds, three channels a pixel, two pixels of margin each side.
    constexpr int Margem = 2;
    // The margin lets x - 2 and x + 2 be written at the row's ends without bounds tests; errors
    // landing there are not read.
    const size_t colunas = size_t(largura + 2 * Margem) * 3;
    std::vector<int> linhaAtual(colunas), proxima(colunas);
    const auto espalhar = [](std::vector<int>& erros, int x, int c, int erro, int peso) {
        erros[size_t(x + Margem) * 3 + size_t(c)] += erro * peso;
    };
    for (int y = 0; y < quadro.height(); ++y) {
        const auto* linha = reinterpret_cast<const QRgb*>(quadro.constScanLine(y));
        for (int x = 0; x < largura; ++x) {
            std::array<int, 3> valor{qRed(linha[x]), qGreen(linha[x]), qBlue(linha[x])};
            for (int c = 0; c < 3; ++c)
                valor[c] = std::clamp(
                    valor[c] + linhaAtual[size_t(x + Margem) * 3 + size_t(c)] / 32, 0, 255);
            const uint8_t i = procura.indice(qRgb(valor[0], valor[1], valor[2]));
            indices.push_back(i);
            const QRgb escolhida = paleta[i];
            // Measured from the clamped value, so what clamping cut off is dropped and does not
            // build up across the picture.
            const std::array<int, 3> erro{valor[0] - qRed(escolhida), valor[1] - qGreen(escolhida),
                                          valor[2] - qBlue(escolhida)};
            //         X  8  4
            //   2  4  8  4  2   (of 32)
            for (int c = 0; c < 3; ++c) {
                espalhar(linhaAtual, x + 1, c, erro[c], 8);
                espalhar(linhaAtual, x + 2, c, erro[c], 4);
                espalhar(proxima, x - 2, c, erro[c], 2);
                espalhar(proxima, x - 1, c, erro[c], 4);
                espalhar(proxima, x, c, erro[c], 8);
                espalhar(proxima, x + 1, c, erro[c], 4);
                espalhar(proxima, x + 2, c, erro[c], 2);
            }
        }
        // The errors gathered for the row below become current, and the used buffer must be zeroed
        // before it collects the next ones.
        std::swap(linhaAtual, proxima);
        std::fill(proxima.begin(), proxima.end(), 0);
    }
    return indices;
}

}  // namespace editor

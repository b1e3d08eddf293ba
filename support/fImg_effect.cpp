#include "support/fImg_effect.h"

#include "platform/rtl.h"
#include "support/fImg_blocos.h"
#include "support/fImg_curvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

const TTabelaDeTransicoes& RotinasDeTransicao() {
    static const TTabelaDeTransicoes tabela = [] {
        TTabelaDeTransicoes montada{};
        for (std::span<const TLinhaDeTransicao> familia :
             {TransicoesDeBlocos(), TransicoesDeCurvasEBarras()})
            for (const TLinhaDeTransicao& linha : familia) montada[linha.efeito - 1] = linha.rotina;
        return montada;
    }();
    return tabela;
}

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

// The display positions of one axis that a mapping reaches, each with its
// source position. A mapping is monotonic, so the positions whose source lies
// inside the source bitmap form one run.
struct TMapaDoEixo {
    int primeiro = 0;
    std::vector<int> fontes;
    // Sources run up one by one: an unscaled, unmirrored copy.
    bool Continuo() const { return fontes.back() - fontes.front() == int(fontes.size()) - 1; }
};

TMapaDoEixo MapearEixo(const TFaixa& faixa, int tamanhoExibicao, int tamanhoFonte) {
    TMapaDoEixo mapa;
    if (faixa.tamanhoOrigem <= 0 || faixa.tamanhoDestino <= 0) return mapa;
    const int64_t destinoFinal = int64_t(faixa.destino) + faixa.tamanhoDestino;
    const int inicio = std::max(faixa.destino, 0);
    const int fim = int(std::min<int64_t>(destinoFinal, tamanhoExibicao));
    for (int d = inicio; d < fim; ++d) {
        int64_t i = d - faixa.destino;
        if (faixa.espelhada) i = faixa.tamanhoDestino - 1 - i;
        // The source pixel under the centre of the display pixel.
        const int64_t fonte =
            faixa.origem + (2 * i + 1) * faixa.tamanhoOrigem / (2 * int64_t(faixa.tamanhoDestino));
        if (fonte < 0 || fonte >= tamanhoFonte) {
            if (mapa.fontes.empty()) continue;
            break;
        }
        if (mapa.fontes.empty()) mapa.primeiro = d;
        mapa.fontes.push_back(int(fonte));
    }
    return mapa;
}

// In what order the rows of a block can be written when the block is read
// from the display itself: top to bottom when no row reads a row above it,
// bottom to top when none reads one below it.
enum class TOrdem { DeCimaParaBaixo, DeBaixoParaCima, Nenhuma };

TOrdem OrdemSegura(const TMapaDoEixo& linhas) {
    bool paraBaixo = true, paraCima = true;
    for (size_t i = 0; i < linhas.fontes.size(); ++i) {
        const int y = linhas.primeiro + int(i);
        paraBaixo = paraBaixo && linhas.fontes[i] >= y;
        paraCima = paraCima && linhas.fontes[i] <= y;
    }
    if (paraBaixo) return TOrdem::DeCimaParaBaixo;
    return paraCima ? TOrdem::DeBaixoParaCima : TOrdem::Nenhuma;
}

// Source and display rows may be one row: the unscaled copy moves overlapping
// pixels safely, and a stretched row is given a copy of itself.
void CopiarLinha(QRgb* destino, const QRgb* fonte, const TMapaDoEixo& colunas, bool continuo) {
    QRgb* saida = destino + colunas.primeiro;
    if (continuo) {
        std::memmove(saida, fonte + colunas.fontes.front(), colunas.fontes.size() * sizeof(QRgb));
        return;
    }
    for (size_t i = 0; i < colunas.fontes.size(); ++i) saida[i] = fonte[colunas.fontes[i]];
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

}  // namespace

void TransferirBloco(QImage& exibicao, const QImage& fonte, TFaixa colunas, TFaixa linhas) {
    const TMapaDoEixo mapaColunas = MapearEixo(colunas, exibicao.width(), fonte.width());
    const TMapaDoEixo mapaLinhas = MapearEixo(linhas, exibicao.height(), fonte.height());
    if (mapaColunas.fontes.empty() || mapaLinhas.fontes.empty()) return;
    const bool propria = &fonte == &exibicao;
    const TOrdem ordem = propria ? OrdemSegura(mapaLinhas) : TOrdem::DeCimaParaBaixo;
    if (ordem == TOrdem::Nenhuma) {
        const QRect lido =
            QRect(colunas.origem, linhas.origem, colunas.tamanhoOrigem, linhas.tamanhoOrigem)
                .intersected(exibicao.rect());
        colunas.origem -= lido.x();
        linhas.origem -= lido.y();
        TransferirBloco(exibicao, exibicao.copy(lido), colunas, linhas);
        return;
    }
    const bool continuo = mapaColunas.Continuo();
    // A row stretched onto itself is read whole first.
    std::vector<QRgb> linhaLida(propria && !continuo ? size_t(fonte.width()) : 0);
    const int n = int(mapaLinhas.fontes.size());
    const int passo = ordem == TOrdem::DeCimaParaBaixo ? 1 : -1;
    for (int k = 0; k < n; ++k) {
        const int i = passo > 0 ? k : n - 1 - k;
        const int y = mapaLinhas.primeiro + i;
        QRgb* saida = Linha(exibicao, y);
        // A magnified row repeats the display row drawn just before it.
        if (k > 0 && mapaLinhas.fontes[i] == mapaLinhas.fontes[i - passo]) {
            const QRgb* anterior = Linha(std::as_const(exibicao), y - passo);
            std::memcpy(saida + mapaColunas.primeiro, anterior + mapaColunas.primeiro,
                        mapaColunas.fontes.size() * sizeof(QRgb));
            continue;
        }
        const QRgb* lida = Linha(fonte, mapaLinhas.fontes[i]);
        if (!linhaLida.empty() && mapaLinhas.fontes[i] == y) {
            std::memcpy(linhaLida.data(), lida, linhaLida.size() * sizeof(QRgb));
            lida = linhaLida.data();
        }
        CopiarLinha(saida, lida, mapaColunas, continuo);
    }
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

void MesclarRetangulo(QImage& exibicao, const QImage& destino, int percentual, int x, int y,
                      int largura, int altura) {
    const QRect area =
        QRect(x, y, largura, altura).intersected(exibicao.rect()).intersected(destino.rect());
    if (area.isEmpty()) return;
    const int k = rtl::mulDiv(256, percentual, 100);
    const auto mesclar = [k](int d, int n) { return (d + ((k * (n - d)) >> 8)) & 0xFF; };
    for (int linha = area.top(); linha <= area.bottom(); ++linha) {
        QRgb* saida = Linha(exibicao, linha);
        const QRgb* nova = Linha(destino, linha);
        for (int coluna = area.left(); coluna <= area.right(); ++coluna) {
            const QRgb d = saida[coluna], n = nova[coluna];
            saida[coluna] = (d & 0xFF000000u) | (mesclar(qRed(d), qRed(n)) << 16) |
                            (mesclar(qGreen(d), qGreen(n)) << 8) | mesclar(qBlue(d), qBlue(n));
        }
    }
}

void DesenharImagemGirada(QImage& exibicao, const QImage& destino, int a, int b, double angulo) {
    // 16.16 fixed point; the products are 64-bit so that large pages do not
    // overflow.
    const int64_t S = rtl::trunc(std::sin(-angulo) * 65536);
    const int64_t C = rtl::trunc(std::cos(-angulo) * 65536);
    const int largura = destino.width(), altura = destino.height();
    for (int Y = 0; Y < exibicao.height(); ++Y) {
        QRgb* saida = Linha(exibicao, exibicao.height() - 1 - Y);
        const int64_t u0 = 1 - a, v = Y + 1 - b;
        int64_t somaX = u0 * C - v * S;
        int64_t somaY = u0 * S + v * C;
        for (int X = 0; X < exibicao.width(); ++X, somaX += C, somaY += S) {
            const int64_t fonteX = a + (somaX >> 16);
            const int64_t fonteY = b + (somaY >> 16);
            if (fonteX < 0 || fonteX >= largura || fonteY < 0 || fonteY >= altura) continue;
            saida[X] = Linha(destino, altura - 1 - int(fonteY))[fonteX];
        }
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

/*
 * Changes pictures pixel by pixel: rotation, flips, tints, emboss, scatter, wave and blur. The
 * exported functions are mostly thin: they hand a body from the unnamed namespace to noFormato,
 * which brings the picture to the bitmap or the Png format and then runs it. Bodies that would
 * read pixels they have already overwritten either work from a copy or accept the mixed result.
 * GirarImagem and VirarImagem go another way, building a second picture and moving it over the
 * caller's once it exists.
 */
#include "support/fGraphlib.h"

#include "platform/rtl.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

using pixel::Canal;
using pixel::ComCor;
using pixel::Linha;
using pixel::PorCanal;

// The two layouts hold red and blue at opposite ends, so they trade places: 0x00FF8000 has red
// 0x00, green 0x80 and blue 0xFF and becomes 0xFF0080FF.
QRgb RgbDaCor(uint32_t cor) { return qRgb(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF); }

bool pixel::NoFormato(QImage& imagem, QImage::Format formato) {
    if (imagem.isNull()) return false;
    if (imagem.format() == formato) return true;
    QImage convertida = imagem.convertToFormat(formato);
    if (convertida.isNull()) return false;
    imagem = std::move(convertida);
    return true;
}

namespace {

constexpr QImage::Format Bitmap = QImage::Format_RGB32;
constexpr QImage::Format Png = QImage::Format_ARGB32;

bool dentroDoLimite(const QImage& imagem) {
    return imagem.width() <= LadoMaximoPx && imagem.height() <= LadoMaximoPx;
}

// Every effect below works on the colour bytes of a 32-bit picture and keeps
// each pixel's alpha byte, so one body serves the bitmap and the Png variant.
template <typename Efeito>
void noFormato(QImage& imagem, QImage::Format formato, Efeito efeito) {
    // The effect runs only after a successful conversion, so the bodies may assume a non-null
    // picture with 32 bits per pixel, which Linha needs for its cast to QRgb.
    if (pixel::NoFormato(imagem, formato)) efeito(imagem);
}

template <typename Mudanca>
void paraCadaPixel(QImage& imagem, Mudanca mudanca) {
    for (int y = 0; y < imagem.height(); ++y) {
        QRgb* linha = Linha(imagem, y);
        for (int x = 0; x < imagem.width(); ++x) linha[x] = mudanca(linha[x]);
    }
}

void trama(QImage& imagem, int densidade, QRgb cor) {
    if (!dentroDoLimite(imagem)) return;
    for (int y = 0; y < imagem.height(); ++y) {
        const bool linhaPar = y % 2 == 0;
        // A density of 0 or less acts like 1. From 2 on, odd rows are dotted from column 1, one
        // off the even rows, which gives the checkerboard.
        if (!linhaPar && densidade <= 1) continue;
        QRgb* linha = Linha(imagem, y);
        for (int x = linhaPar ? 0 : 1; x < imagem.width(); x += 2) linha[x] = ComCor(linha[x], cor);
    }
}

void cinza(QImage& imagem) {
    paraCadaPixel(imagem, [](QRgb p) {
        const int g = (qRed(p) + qGreen(p) + qBlue(p)) / 3;
        return ComCor(p, qRgb(g, g, g));
    });
}

void sepia(QImage& imagem, int quantidade) {
    cinza(imagem);
    paraCadaPixel(imagem, [quantidade](QRgb p) {
        // Grey 100 with quantidade 20 becomes (140, 120, 100). The clamp matters because qRgb
        // keeps just the low byte: 290 would wrap to 34 and turn a bright red dark.
        const int vermelho = std::clamp(qRed(p) + 2 * quantidade, 0, 255);
        const int verde = std::clamp(qGreen(p) + quantidade, 0, 255);
        return ComCor(p, qRgb(vermelho, verde, qBlue(p)));
    });
}

void negativo(QImage& imagem) {
    paraCadaPixel(imagem,
                  [](QRgb p) { return PorCanal(p, [p](int d) { return 255 - Canal(p, d); }); });
}

// Reads the next row before it is changed, so the order of the walk does not
// matter.
void relevo(QImage& imagem) {
    // The last row and the last three columns lack the neighbour that is read, so they stay as
    // they were; a picture under four columns wide is not changed at all.
    for (int y = 0; y + 1 < imagem.height(); ++y) {
        QRgb* linha = Linha(imagem, y);
        const QRgb* abaixo = Linha(imagem, y + 1);
        for (int x = 0; x <= imagem.width() - 4; ++x) {
            const QRgb p = linha[x], q = abaixo[x + 3];
            // Mean of the pixel and the negative of the one a row down and three columns right.
            // Flat areas turn to 127, as in (80 + 255 - 80) / 2. The sum stays within 0 to 510, so
            // no clamp is needed.
            linha[x] = PorCanal(p, [p, q](int d) { return (Canal(p, d) + 255 - Canal(q, d)) / 2; });
        }
    }
}

// In place: a pixel may take one that was already moved.
void difusao(QImage& imagem, int raio) {
    const int w = imagem.width(), h = imagem.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int k = rtl::random(raio);
            // The second draw ranges over twice the first, so the offset can fall on either side:
            // k = 3 and a draw of 5 give 3 - 5 = -2, a source two columns to the left.
            const int origemX = x + k - rtl::random(2 * k);
            const int origemY = y + k - rtl::random(2 * k);
            if (origemX < 0 || origemX >= w || origemY < 0 || origemY >= h) continue;
            QRgb& alvo = Linha(imagem, y)[x];
            alvo = ComCor(alvo, Linha(imagem, origemY)[origemX]);
        }
    }
}

// The shift of the wave at column x, by kind.
using FormaDaOnda = double (*)(int amplitude, int frequencia, double passo, int x);
constexpr FormaDaOnda FormasDaOnda[] = {
    [](int a, int, double e, int x) { return a * std::sin(e * x); },
    [](int a, int, double e, int x) { return a * std::sin(e * x) * std::cos(e * x); },
    [](int a, int f, double e, int x) { return a * std::sin(e * x) * std::sin(e * f * x); },
};

void ondulacao(QImage& imagem, int amplitude, int frequencia, int tipo) {
    if (amplitude <= 0) return;
    const QImage copia = imagem.copy();
    if (copia.isNull()) return;
    // A quarter turn of the sine takes `amplitude` columns, so a full plain wave is four times the
    // amplitude wide: 40 columns for 10.
    const double passo = (std::numbers::pi / 2) / amplitude;
    const bool tipoConhecido = tipo >= 0 && tipo < int(std::size(FormasDaOnda));
    // The shift never exceeds the amplitude either way, so every row written
    // lies between `amplitude` and the last row.
    const int64_t primeiraLinha = int64_t(imagem.height()) - 2 * int64_t(amplitude) - 1;
    // With height 100 and amplitude 10, source rows 79 down to 10 are moved, and their targets lie
    // between 10 + 10 - 10 = 10 and 79 + 10 + 10 = 99. With fewer than 3 * amplitude + 1 rows
    // nothing moves. Target pixels that no source lands on keep their old colour.
    for (int64_t y = primeiraLinha; y >= amplitude; --y) {
        const QRgb* origem = Linha(copia, int(y));
        int deslocamento = 0;
        for (int x = 0; x < imagem.width(); ++x) {
            QRgb& alvo = Linha(imagem, int(amplitude + y + deslocamento))[x];
            alvo = ComCor(alvo, origem[x]);
            // The new shift applies from the next column on: column 0 is moved by the amplitude
            // alone, and column x uses the value worked out for x - 1.
            if (tipoConhecido)
                deslocamento = int(rtl::round(FormasDaOnda[tipo](amplitude, frequencia, passo, x)));
        }
    }
}

// In place: rows above the current one are read already blurred.
void desfoque(QImage& imagem, int distancia) {
    if (distancia <= 0) return;
    const int w = imagem.width(), h = imagem.height();
    for (int y = 0; y < h; ++y) {
        // Where the neighbour would fall outside, the pixel's own coordinate stands in. The far
        // side is tested as distancia >= h - y because y + distancia could overflow. With h = 10
        // and distance 3, row 6 reads row 9 and row 7 reads itself.
        const int cima = y < distancia ? y : y - distancia;
        const int baixo = distancia >= h - y ? y : y + distancia;
        for (int x = 0; x < w; ++x) {
            const int esquerda = x < distancia ? x : x - distancia;
            const int direita = distancia >= w - x ? x : x + distancia;
            const QRgb cantos[] = {Linha(imagem, cima)[esquerda], Linha(imagem, baixo)[esquerda],
                                   Linha(imagem, cima)[direita], Linha(imagem, baixo)[direita]};
            QRgb& alvo = Linha(imagem, y)[x];
            alvo = PorCanal(alvo, [&cantos](int d) {
                int soma = 0;
                for (QRgb c : cantos) soma += Canal(c, d);
                return soma / 4;
            });
        }
    }
}

void virarCores(QImage& imagem, bool vertical, bool horizontal) {
    const QImage copia = imagem.copy();
    if (copia.isNull()) return;
    const int w = imagem.width(), h = imagem.height();
    for (int y = 0; y < h; ++y) {
        const QRgb* origem = Linha(copia, vertical ? h - 1 - y : y);
        QRgb* alvo = Linha(imagem, y);
        for (int x = 0; x < w; ++x) alvo[x] = ComCor(alvo[x], origem[horizontal ? w - 1 - x : x]);
    }
}

void espelhar(QImage& imagem, bool horizontal) {
    const int w = imagem.width(), h = imagem.height();
    if (horizontal) {
        for (int y = 0; y < h; ++y) {
            QRgb* linha = Linha(imagem, y);
            // On even widths the loop goes one past the middle: for 4 columns, x = 2 writes column
            // 1 with the value it already holds, since column 2 was just copied from it.
            for (int x = 0; x <= w / 2; ++x) linha[w - 1 - x] = linha[x];
        }
        return;
    }
    for (int y = 0; y <= h / 2; ++y) {
        const QRgb* origem = Linha(imagem, y);
        std::copy_n(origem, w, Linha(imagem, h - 1 - y));
    }
}

struct Rotacao {
    float Seno, Cosseno;
};

Rotacao rotacaoDe(double anguloGraus) {
    const float radianos = float(anguloGraus * std::numbers::pi / 180);
    return {float(std::sin(double(radianos))), float(std::cos(double(radianos)))};
}

// |w c| + |h s| by |w s| + |h c|, written as the two sign cases.
QSize tamanhoGirado(QSize antigo, Rotacao r) {
    const double w = antigo.width(), h = antigo.height(), s = r.Seno, c = r.Cosseno;
    // At 30 degrees a 100 x 50 picture needs 86.6 + 25, or 112, by 50 + 43.3, or 93. With sine and
    // cosine of opposite signs these sums would partly cancel, hence the subtraction in the other
    // case.
    if (s * c >= 0)
        return {int(rtl::round(std::fabs(w * c + h * s))),
                int(rtl::round(std::fabs(w * s + h * c)))};
    return {int(rtl::round(std::fabs(w * c - h * s))), int(rtl::round(std::fabs(w * s - h * c)))};
}

}  // namespace

void GirarImagem(QImage& bitmap, uint32_t corDeFundo, double anguloGraus) {
    if (!std::isfinite(anguloGraus) || !pixel::NoFormato(bitmap, Bitmap) || !dentroDoLimite(bitmap))
        return;
    const Rotacao r = rotacaoDe(anguloGraus);
    const QSize tamanho = tamanhoGirado(bitmap.size(), r);
    // Turning can push a picture that is within the limit beyond it: 30000 x 30000 at 45 degrees
    // would need about 42426 each way.
    if (tamanho.width() > LadoMaximoPx || tamanho.height() > LadoMaximoPx) return;
    QImage girada(tamanho, Bitmap);
    if (girada.isNull()) return;
    girada.fill(RgbDaCor(corDeFundo));
    const double s = r.Seno, c = r.Cosseno;
    const int w = bitmap.width(), h = bitmap.height();
    // Single-precision angles land a hair off the axes (cos 90 degrees is
    // slightly negative); the corrections keep right angles pixel-exact.
    const int centroX = w / 2 - (c < 0 ? 1 : 0), centroY = h / 2 - (s < 0 ? 1 : 0);
    // Walks the target and looks up the source of each pixel, so no holes open up in the turned
    // picture; where the source falls outside, the background fill shows.
    for (int y = 0; y < girada.height(); ++y) {
        const double dy = y - girada.height() / 2;
        QRgb* alvo = Linha(girada, y);
        for (int x = 0; x < girada.width(); ++x) {
            const double dx = x - girada.width() / 2;
            const int64_t origemX = rtl::round(dx * c - dy * s) + centroX;
            const int64_t origemY = rtl::round(dx * s + dy * c) + centroY;
            if (origemX >= 0 && origemX < w && origemY >= 0 && origemY < h)
                alvo[x] = Linha(std::as_const(bitmap), int(origemY))[origemX];
        }
    }
    bitmap = std::move(girada);
}

void VirarImagem(QImage& bitmap, bool vertical, bool horizontal) {
    if (bitmap.isNull()) return;
    // mirrored takes horizontal first, the reverse of this function's own order. No format
    // conversion is made here.
    QImage virada = bitmap.mirrored(horizontal, vertical);
    if (!virada.isNull()) bitmap = std::move(virada);
}

void AplicarTramaDeCor(QImage& bitmap, int densidade, uint32_t cor) {
    noFormato(bitmap, Bitmap, [&](QImage& b) { trama(b, densidade, RgbDaCor(cor)); });
}
void ConverterEmTonsDeCinza(QImage& bitmap) { noFormato(bitmap, Bitmap, cinza); }
void AplicarTomSepia(QImage& bitmap, int quantidade) {
    noFormato(bitmap, Bitmap, [&](QImage& b) { sepia(b, quantidade); });
}
void InverterCores(QImage& bitmap) { noFormato(bitmap, Bitmap, negativo); }
void AplicarRelevo(QImage& bitmap) { noFormato(bitmap, Bitmap, relevo); }
void AplicarDifusao(QImage& bitmap, int raio) {
    noFormato(bitmap, Bitmap, [&](QImage& b) { difusao(b, raio); });
}
void AplicarOndulacao(QImage& bitmap, int amplitude, int frequencia, int tipo) {
    noFormato(bitmap, Bitmap, [&](QImage& b) { ondulacao(b, amplitude, frequencia, tipo); });
}
void EspelharMetade(QImage& bitmap, bool horizontal) {
    noFormato(bitmap, Bitmap, [&](QImage& b) { espelhar(b, horizontal); });
}
void DesfocarImagem(QImage& bitmap, int distancia) {
    noFormato(bitmap, Bitmap, [&](QImage& b) { desfoque(b, distancia); });
}

// mirrored would carry the alpha along with the colours, so the flip goes through virarCores,
// which moves the colours alone.
void VirarImagemPng(QImage& png, bool vertical, bool horizontal) {
    noFormato(png, Png, [&](QImage& p) { virarCores(p, vertical, horizontal); });
}
void AplicarTramaDeCorPng(QImage& png, int densidade, uint32_t cor) {
    noFormato(png, Png, [&](QImage& p) { trama(p, densidade, RgbDaCor(cor)); });
}
void ConverterEmTonsDeCinzaPng(QImage& png) { noFormato(png, Png, cinza); }
void AplicarTomSepiaPng(QImage& png, int quantidade) {
    noFormato(png, Png, [&](QImage& p) { sepia(p, quantidade); });
}
void InverterCoresPng(QImage& png) { noFormato(png, Png, negativo); }
void AplicarRelevoPng(QImage& png) { noFormato(png, Png, relevo); }
void AplicarDifusaoPng(QImage& png, int raio) {
    noFormato(png, Png, [&](QImage& p) { difusao(p, raio); });
}
void AplicarOndulacaoPng(QImage& png, int amplitude, int frequencia, int tipo) {
    noFormato(png, Png, [&](QImage& p) { ondulacao(p, amplitude, frequencia, tipo); });
}
void DesfocarImagemPng(QImage& png, int distancia) {
    noFormato(png, Png, [&](QImage& p) { desfoque(p, distancia); });
}

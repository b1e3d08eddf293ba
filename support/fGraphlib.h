#pragma once
// Picture effects applied before a picture is drawn (page wallpaper, image
// objects, album and animation wizards). Every effect works in place.
//
// Bitmaps are QImage::Format_RGB32; a bitmap in any other format is first
// converted to it. The ...Png variants take pictures with an alpha channel
// (Format_ARGB32, not premultiplied; others are converted to it) and change
// their colour values only: every alpha value stays where it was, also where
// the colours move (flip, diffuse, wave).
//
// Null pictures (a failed load) are left alone, and so is a picture whose
// format conversion fails for lack of memory.

#include <QImage>
#include <cstdint>

// The loops of the rotation, the dot pattern and the drawing routines were
// sized for 16-bit counters: pictures and canvases larger than this either
// way are refused (left as they are, or nothing is drawn).
inline constexpr int LadoMaximoPx = 32767;

// A platform colour (0x00BBGGRR) as an opaque QRgb.
QRgb RgbDaCor(uint32_t cor);

// Rotation by any angle (degrees; positive turns counter-clockwise on the
// screen) onto a larger bitmap filled with the background colour.
void GirarImagem(QImage& bitmap, uint32_t corDeFundo, double anguloGraus);
void VirarImagem(QImage& bitmap, bool vertical, bool horizontal);
// Density 1: a dot on every even column of every even row; 2 and above: a
// checkerboard.
void AplicarTramaDeCor(QImage& bitmap, int densidade, uint32_t cor);
void ConverterEmTonsDeCinza(QImage& bitmap);
void AplicarTomSepia(QImage& bitmap, int quantidade);
void InverterCores(QImage& bitmap);
void AplicarRelevo(QImage& bitmap);
// Uses the process random generator; radius below 2 changes nothing.
void AplicarDifusao(QImage& bitmap, int raio);
// Kind 0, 1 or 2 (any other moves the rows down by the amplitude, unshaped);
// an amplitude of 0 or less changes nothing.
void AplicarOndulacao(QImage& bitmap, int amplitude, int frequencia, int tipo);
// Top half mirrored onto the bottom half, or the left half onto the right.
void EspelharMetade(QImage& bitmap, bool horizontal);
// A distance of 0 or less changes nothing.
void DesfocarImagem(QImage& bitmap, int distancia);

void VirarImagemPng(QImage& png, bool vertical, bool horizontal);
void AplicarTramaDeCorPng(QImage& png, int densidade, uint32_t cor);
void ConverterEmTonsDeCinzaPng(QImage& png);
void AplicarTomSepiaPng(QImage& png, int quantidade);
void InverterCoresPng(QImage& png);
void AplicarRelevoPng(QImage& png);
void AplicarDifusaoPng(QImage& png, int raio);
void AplicarOndulacaoPng(QImage& png, int amplitude, int frequencia, int tipo);
void DesfocarImagemPng(QImage& png, int distancia);

// Pixel access shared by the effects and the drawing routines. Channels are
// named by their bit offset in a QRgb: 16 red, 8 green, 0 blue.
namespace pixel {

inline constexpr int DeslocamentosDosCanais[] = {16, 8, 0};

inline int Canal(QRgb p, int deslocamento) { return (p >> deslocamento) & 0xFF; }

// The colour channels of `alvo` replaced by valor(deslocamento), each kept
// to its byte; the alpha byte of `alvo` stays.
template <typename Valor>
QRgb PorCanal(QRgb alvo, Valor valor) {
    QRgb resultado = alvo & 0xFF000000u;
    for (int d : DeslocamentosDosCanais) resultado |= QRgb(valor(d) & 0xFF) << d;
    return resultado;
}

// The colour of `cor` with the alpha of `alvo`.
inline QRgb ComCor(QRgb alvo, QRgb cor) { return (alvo & 0xFF000000u) | (cor & 0x00FFFFFFu); }

// Rows of 32-bit images.
inline QRgb* Linha(QImage& imagem, int y) { return reinterpret_cast<QRgb*>(imagem.scanLine(y)); }
inline const QRgb* Linha(const QImage& imagem, int y) {
    return reinterpret_cast<const QRgb*>(imagem.constScanLine(y));
}

// Brings `imagem` to `formato`; false (and `imagem` untouched) when it is
// null or the conversion fails.
bool NoFormato(QImage& imagem, QImage::Format formato);

}  // namespace pixel

#pragma once
// Palettes for pictures stored with 256 colours or fewer: the fixed ones 4-
// and 8-bit video frames carry, the palette of one animated GIF frame, and
// the mapping of a picture's pixels onto a palette, with or without error
// diffusion.

#include <QHash>
#include <QImage>
#include <QList>
#include <QRgb>
#include <cstdint>
#include <vector>

namespace editor {

// The twenty colours Windows keeps in every palette, in its order: ten
// that open it, ten that close it.
const QList<QRgb>& CoresFixasDoSistema();

// The palette a DIB of 4 or 8 bits per pixel is stored with when no other
// is chosen: the sixteen standard colours, or the twenty fixed colours
// around a 6 x 6 x 6 colour cube and a grey ramp. Empty for other depths.
QList<QRgb> PaletaPadrao(int bitsPorPixel);

// At most 256 colours for one picture: the fixed colours and up to 236 of
// its own, exactly when it has no more than that, else by median cut.
QList<QRgb> PaletaDoQuadro(const QImage& quadro);

// The palette entry nearest a colour, remembering each answer.
class ProcuraDeCor {
public:
    explicit ProcuraDeCor(const QList<QRgb>& paleta) : paleta_(paleta) {}
    uint8_t indice(QRgb cor);

private:
    QList<QRgb> paleta_;
    QHash<QRgb, uint8_t> achadas_;
};

// The palette index of every pixel, row by row from the top.
std::vector<uint8_t> IndicesMaisProximos(const QImage& quadro, ProcuraDeCor& procura);
// The same with Burkes error diffusion, so a reduced palette keeps the
// shades of a photograph.
std::vector<uint8_t> IndicesComDifusao(const QImage& quadro, const QList<QRgb>& paleta);

}  // namespace editor

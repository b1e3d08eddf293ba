#pragma once
// Clip regions of the transitions, as a coverage mask of one bit per pixel of
// the page (or of the box a region is made for): hundreds or thousands of
// overlapping bars, blocks and polygons are cheap to add, and the new picture
// is then copied wherever the mask is covered.
// Until a row needs more than one run of covered pixels, as no row of a
// single convex shape does, the region keeps each row's run instead.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <span>
#include <vector>

// How a shape joins what a region covers already: its pixels are added, or
// they change over (covered ones become uncovered, the others covered).
enum class TCombinacao { Uniao, OuExclusivo };

class TComplexRegion {
public:
    // A region of a page of largura x altura pixels that covers nothing.
    TComplexRegion(int largura, int altura);
    // The same, for a region that covers pixels of the box only: what is
    // added outside it is dropped as what lies outside the page is. Its rows
    // and mask are the box's, so that a small shape on a large page costs
    // what its box does.
    TComplexRegion(int largura, int altura, const QRect& caixa);
    TComplexRegion(const TComplexRegion&) = default;
    TComplexRegion(TComplexRegion&&) = default;
    TComplexRegion& operator=(const TComplexRegion&) = default;
    TComplexRegion& operator=(TComplexRegion&&) = default;
    // Leaves its mask to the next region made.
    ~TComplexRegion();

    int Largura() const { return largura_; }
    int Altura() const { return altura_; }

    void Clear();
    // Covers the pixels from (left, top) up to, not including, (right,
    // bottom); the part outside the page is dropped and an empty or inverted
    // rectangle adds nothing.
    void AddRect(int left, int top, int right, int bottom);
    // The pixels whose centre lies inside the polygon (non-zero winding
    // rule); fewer than three points add nothing. A centre on an edge belongs
    // to the side on the edge's right, so polygons that share an edge meet
    // without a gap or an overlap.
    void AddPolygon(std::span<const QPoint> pontos, TCombinacao combinacao = TCombinacao::Uniao);
    // The pixels whose centre lies inside the ellipse inscribed in the box
    // from (left, top) up to, not including, (right, bottom), by the same
    // rule; an empty or inverted box adds nothing.
    void AddEllipse(int left, int top, int right, int bottom,
                    TCombinacao combinacao = TCombinacao::Uniao);

    // Keeps covered only what the other region covers too (the part outside
    // the other's page is not covered by it).
    void Intersect(const TComplexRegion& outra);

    bool Covers(int x, int y) const;
    // Copies the destination into the display wherever the region is covered.
    void CopyThrough(QImage& exibicao, const QImage& destino) const;

private:
    // The covered run [de, ate) of one row; none when ate <= de.
    struct TTrecho {
        int De = 0, Ate = 0;
    };

    // The pixels [x0, x1) of row y, clipped to the box.
    void Marcar(int y, int x0, int x1, TCombinacao combinacao);
    // Whether [x0, x1) makes one run with row y's, which it then becomes.
    bool JuntarAoTrecho(int y, int x0, int x1);
    // Keeps covered of row y, in the mask, only what the other covers too.
    void IntersectarLinha(int y, const TComplexRegion& outra);
    // Puts the rows' runs into the mask, which holds the region from then on.
    void PassarParaAMascara();
    bool NaCaixa(int x, int y) const {
        return x >= esquerdaDaCaixa_ && x < direitaDaCaixa_ && TemALinha(y);
    }
    bool TemALinha(int y) const { return y >= topoDaCaixa_ && y < baseDaCaixa_; }
    // The run of row y, a row of the box.
    TTrecho& Trecho(int y) { return trechos_[size_t(y - topoDaCaixa_)]; }
    const TTrecho& Trecho(int y) const { return trechos_[size_t(y - topoDaCaixa_)]; }
    // The words of the bits of row y, a row of the box: pixel x at bit b % 64
    // of word b / 64, b = x - esquerdaDaCaixa_.
    uint64_t* Mascara(int y) {
        return cobertura_.data() + size_t(y - topoDaCaixa_) * size_t(palavras_);
    }
    const uint64_t* Mascara(int y) const {
        return cobertura_.data() + size_t(y - topoDaCaixa_) * size_t(palavras_);
    }

    int largura_;
    int altura_;
    // The part of the page the region can cover: [esquerda, direita) x
    // [topo, base).
    int esquerdaDaCaixa_, topoDaCaixa_, direitaDaCaixa_, baseDaCaixa_;
    int palavras_;  // the words of a row of the mask
    // The region is in the mask once some row needed it, else in the runs.
    bool naMascara_ = false;
    std::vector<TTrecho> trechos_;
    std::vector<uint64_t> cobertura_;
    // Bounds of what is covered, so that copying skips the untouched rest.
    int esquerda_, topo_, direita_, base_;
};

// Region builders of the bar, fragment and spray transitions. A extends
// across the page (row bands grow in x), B down it (column bands grow in y);
// a mode of 0 adds nothing in that direction.

// Interleaved bars, min(W, H) div 50 + 1 thick, in an even and an odd set.
TComplexRegion CriarRegiaoDeBarras(int A, int B, int W, int H, int modoLinhas, int modoColunas);
// Thin bands whose ends jitter at random (the process generator) every call.
TComplexRegion CriarRegiaoFragmentada(int A, int B, int W, int H, int modoLinhas, int modoColunas);
// A solid part growing from an edge plus squares sprayed at random beyond it.
TComplexRegion CriarRegiaoBorrifada(int A, int B, int W, int H, int modoLinhas, int modoColunas);

// A circular sector: the centre and n points on the circle from the start
// angle towards the end angle (radians, clockwise on the screen), the last
// point one angular step short of the end.
TComplexRegion CriarRegiaoDeSetor(int W, int H, int cx, int cy, int raio, double anguloInicial,
                                  double anguloFinal, int pontos);
// A polygon from x, y pairs.
TComplexRegion CriarRegiaoPoligonal(int W, int H, std::span<const int> coordenadas);

#pragma once
// Clip regions of the transitions, as what each row of the page covers:
// hundreds or thousands of overlapping bars, blocks and polygons are cheap to
// add, and the new picture is then copied wherever the region is covered.

#include <QImage>
#include <QPoint>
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

    bool Covers(int x, int y) const;
    // Copies the destination into the display wherever the region is covered.
    void CopyThrough(QImage& exibicao, const QImage& destino) const;

private:
    // A run of covered pixels [de, ate) of one row.
    struct TTrecho {
        int de, ate;
    };
    // The covered runs of one row, in order, apart and not touching.
    using TTrechos = std::vector<TTrecho>;

    // The pixels [x0, x1) of row y, clipped to the page.
    void Marcar(int y, int x0, int x1, TCombinacao combinacao);
    void Cobrir(int y, int x0, int x1) { Marcar(y, x0, x1, TCombinacao::Uniao); }
    static void Unir(TTrechos& trechos, int x0, int x1);
    static void Alternar(TTrechos& trechos, int x0, int x1);

    int largura_;
    int altura_;
    std::vector<TTrechos> linhas_;
    // The rows that may be covered, so that copying skips the rest.
    int topo_, base_;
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

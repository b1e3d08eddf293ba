#include "core/kinds/mObjshape.h"

#include "core/kinds/mObjtexto.h"
#include "core/mObjstore.h"
#include "platform/rtl.h"
#include "support/fGraphlib.h"
#include "support/fImg_curvas.h"
#include "support/fImg_regiao.h"

#include <QPolygon>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

constexpr int ElipseDoRetanguloRedondo = 20;
// Wider pens (only a damaged or scripted field asks for one) are drawn this
// wide: the pen's disc is stamped along every pixel of the path.
constexpr int EspessuraMaxima = 100;

int EspessuraDaCaneta(const TCanetaEPincel& caneta) {
    return std::clamp(caneta.Espessura, 1, EspessuraMaxima);
}

// Where a figure goes: its edges, the halves that the straight lines take
// and the grid of the table.
struct TCaixa {
    int L, T, R, B;
    int MeiaLargura, MeiaAltura;
    int Colunas, Linhas;
    bool SemPreenchimento;
};

using TDesenho = void (*)(QImage&, const TCanetaEPincel&, const TCaixa&,
                          const std::vector<QPoint>& pontos);

// A figure of the table: the routine of its family and, for polygons, the
// points in percent of the rectangle in drawing order (the closing point is
// added when they are scaled).
struct TForma {
    TDesenho Desenhar;
    std::vector<QPoint> Pontos;
};

TRetangulo Normalizado(TRetangulo r) {
    if (r.Left > r.Right) std::swap(r.Left, r.Right);
    if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
    return r;
}

bool PrepararTela(QImage& tela) {
    if (tela.isNull()) return false;
    return pixel::NoFormato(tela,
                            tela.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

// Paints the pixels of the box (edges included) that `area` covers and
// `furo`, when there is one, does not.
void Pintar(QImage& tela, QRgb cor, const TRetangulo& caixa, const TComplexRegion& area,
            const TComplexRegion* furo = nullptr) {
    const int x0 = std::max(caixa.Left, 0), x1 = std::min(caixa.Right, tela.width() - 1);
    const int y0 = std::max(caixa.Top, 0), y1 = std::min(caixa.Bottom, tela.height() - 1);
    const QRgb opaca = cor | 0xFF000000u;
    for (int y = y0; y <= y1; ++y) {
        QRgb* linha = pixel::Linha(tela, y);
        for (int x = x0; x <= x1; ++x)
            if (area.Covers(x, y) && !(furo && furo->Covers(x, y))) linha[x] = opaca;
    }
}

// Made for the shape's own box, so that its cost is the box's, not the page's.
TComplexRegion RegiaoArredondada(const QImage& tela, const TRetanguloArredondado& forma) {
    TComplexRegion regiao(tela.width(), tela.height(),
                          QRect(QPoint(forma.Esquerda, forma.Topo),
                                QSize(forma.Direita - forma.Esquerda, forma.Base - forma.Topo)));
    AdicionarRetanguloArredondado(regiao, forma);
    return regiao;
}

// The rounded rectangle grown by `d` on every side (shrunk when negative),
// its corners growing with it; square corners stay square.
TRetanguloArredondado Afastado(TRetanguloArredondado f, int d) {
    const auto canto = [d](int elipse) { return elipse > 0 ? std::max(elipse + 2 * d, 0) : 0; };
    f.Esquerda -= d;
    f.Topo -= d;
    f.Direita += d;
    f.Base += d;
    f.LarguraDaElipse = canto(f.LarguraDaElipse);
    f.AlturaDaElipse = canto(f.AlturaDaElipse);
    return f;
}

// ---- The pen ----------------------------------------------------------------

// The pixels a pen paints around each pixel of its path: a disc as wide as
// the pen, centred on that pixel when the width is odd and on its
// bottom-right corner when it is even.
std::vector<QPoint> PontaDaCaneta(int espessura) {
    const double raio = espessura / 2.0, centro = espessura % 2 ? 0.5 : 1.0;
    const int alcance = espessura / 2 + 1;
    std::vector<QPoint> ponta;
    for (int dy = -alcance; dy <= alcance; ++dy) {
        for (int dx = -alcance; dx <= alcance; ++dx) {
            const double x = dx + 0.5 - centro, y = dy + 0.5 - centro;
            if (x * x + y * y <= raio * raio) ponta.emplace_back(dx, dy);
        }
    }
    return ponta;
}

// Cuts the segment to the part inside the area (Liang-Barsky); false when
// none of it is.
bool RecortarSegmento(QPointF& a, QPointF& b, const QRectF& area) {
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(),
                        area.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
    const QPointF inicio = a;
    a = inicio + QPointF(dx, dy) * t0;
    b = inicio + QPointF(dx, dy) * t1;
    return true;
}

// A solid pen along a path of points: from each point to the next, the
// pixels of the line between them, both ends included.
class TCaneta {
public:
    TCaneta(QImage& tela, const TCanetaEPincel& caneta)
        : tela_(tela),
          cor_(caneta.CorDaCaneta | 0xFF000000u),
          ponta_(PontaDaCaneta(EspessuraDaCaneta(caneta))),
          // Only the part of a path that can reach the canvas is walked.
          area_(QRectF(tela.rect())
                    .adjusted(-EspessuraMaxima, -EspessuraMaxima, EspessuraMaxima,
                              EspessuraMaxima)) {}

    void Linha(QPoint de, QPoint ate) {
        QPointF a = de, b = ate;
        if (!RecortarSegmento(a, b, area_)) return;
        Bresenham(a.toPoint(), b.toPoint());
    }
    void Caminho(const QList<QPoint>& pontos) {
        for (qsizetype i = 1; i < pontos.size(); ++i) Linha(pontos[i - 1], pontos[i]);
    }

private:
    void Bresenham(QPoint a, QPoint b) {
        const int dx = std::abs(b.x() - a.x()), dy = -std::abs(b.y() - a.y());
        const int sx = a.x() < b.x() ? 1 : -1, sy = a.y() < b.y() ? 1 : -1;
        for (int erro = dx + dy;;) {
            Carimbar(a);
            if (a == b) return;
            const int dobro = 2 * erro;
            if (dobro >= dy) {
                erro += dy;
                a.rx() += sx;
            }
            if (dobro <= dx) {
                erro += dx;
                a.ry() += sy;
            }
        }
    }
    void Carimbar(QPoint centro) {
        for (const QPoint& d : ponta_) {
            const int x = centro.x() + d.x(), y = centro.y() + d.y();
            if (x >= 0 && y >= 0 && x < tela_.width() && y < tela_.height())
                pixel::Linha(tela_, y)[x] = cor_;
        }
    }

    QImage& tela_;
    QRgb cor_;
    std::vector<QPoint> ponta_;
    QRectF area_;
};

void Linha(QImage& tela, const TCanetaEPincel& caneta, QPoint de, QPoint ate) {
    TCaneta(tela, caneta).Linha(de, ate);
}

QList<QPoint> Escalar(const std::vector<QPoint>& pontos, const TCaixa& c) {
    QList<QPoint> escalados;
    const int largura = c.R - c.L, altura = c.B - c.T;
    for (const QPoint& p : pontos)
        escalados.append(
            QPoint(c.L + rtl::mulDiv(p.x(), largura, 100), c.T + rtl::mulDiv(p.y(), altura, 100)));
    if (!escalados.isEmpty()) escalados.append(escalados.first());
    return escalados;
}

// ---- The families -----------------------------------------------------------

void Diagonal1(QImage& tela, const TCanetaEPincel& caneta, const TCaixa& c,
               const std::vector<QPoint>&) {
    Linha(tela, caneta, {c.L, c.T}, {c.R, c.B});
}

void Diagonal2(QImage& tela, const TCanetaEPincel& caneta, const TCaixa& c,
               const std::vector<QPoint>&) {
    Linha(tela, caneta, {c.R, c.T}, {c.L, c.B});
}

void Horizontal(QImage& tela, const TCanetaEPincel& caneta, const TCaixa& c,
                const std::vector<QPoint>&) {
    Linha(tela, caneta, {c.L, c.T + c.MeiaAltura}, {c.R, c.T + c.MeiaAltura});
}

void Vertical(QImage& tela, const TCanetaEPincel& caneta, const TCaixa& c,
              const std::vector<QPoint>&) {
    Linha(tela, caneta, {c.L + c.MeiaLargura, c.T}, {c.L + c.MeiaLargura, c.B});
}

void Retangulo(QImage& tela, const TCanetaEPincel& caneta, const TCaixa& c,
               const std::vector<QPoint>&) {
    DesenharRetangulo(tela, caneta, {c.L, c.T, c.R, c.B});
}

void Arredondado(QImage& tela, const TCanetaEPincel& caneta, const TCaixa& c,
                 const std::vector<QPoint>&) {
    DesenharRetangulo(tela, caneta, {c.L, c.T, c.R, c.B}, ElipseDoRetanguloRedondo,
                      ElipseDoRetanguloRedondo);
}

void Elipse(QImage& tela, const TCanetaEPincel& caneta, const TCaixa& c,
            const std::vector<QPoint>&) {
    const TRetangulo r = Normalizado({c.L, c.T, c.R, c.B});
    DesenharRetangulo(tela, caneta, r, r.Right - r.Left, r.Bottom - r.Top);
}

void Tabela(QImage& tela, const TCanetaEPincel& caneta, const TCaixa& c,
            const std::vector<QPoint>&) {
    DesenharTabela(tela, caneta, {c.L, c.T, c.R, c.B}, c.Colunas, c.Linhas);
}

void Poligono(QImage& tela, const TCanetaEPincel& caneta, const TCaixa& c,
              const std::vector<QPoint>& pontos) {
    const QList<QPoint> escalados = Escalar(pontos, c);
    if (!c.SemPreenchimento && caneta.CorDoPincel) {
        const QRect limites = QPolygon(escalados).boundingRect();
        TComplexRegion regiao(tela.width(), tela.height(), limites);
        regiao.AddPolygon(escalados);
        Pintar(tela, *caneta.CorDoPincel,
               {limites.left(), limites.top(), limites.right(), limites.bottom()}, regiao);
    }
    TCaneta(tela, caneta).Caminho(escalados);
}

// Figures by number; the points of a polygon in percent of its rectangle.
// clang-format off
const std::array<TForma, QuantidadeDeFormas> Formas = {{
    {Diagonal1, {}},  // 0 "Línea Diagonal 1"
    {Diagonal2, {}},  // 1 "Línea Diagonal 2"
    {Retangulo, {}},  // 2 "Rectángulo"
    {Arredondado, {}},  // 3 "Rectángulo Redondeado"
    {Elipse, {}},  // 4 "Elipse"
    // 5 "Triángulo Cima"
    {Poligono, {{50, 0}, {100, 100}, {0, 100}}},
    // 6 "Triángulo Bajo"
    {Poligono, {{50, 100}, {100, 0}, {0, 0}}},
    // 7 "Triángulo Izquierdo"
    {Poligono, {{0, 50}, {100, 0}, {100, 100}}},
    // 8 "Triángulo Derecho"
    {Poligono, {{100, 50}, {0, 0}, {0, 100}}},
    // 9 "Triángulo Rectángulo 1"
    {Poligono, {{0, 0}, {100, 0}, {0, 100}}},
    // 10 "Triángulo Rectángulo 2"
    {Poligono, {{100, 0}, {100, 100}, {0, 0}}},
    // 11 "Triángulo Rectángulo 3"
    {Poligono, {{0, 100}, {0, 0}, {100, 100}}},
    // 12 "Triángulo Rectángulo 4"
    {Poligono, {{100, 100}, {100, 0}, {0, 100}}},
    // 13 "Diamante"
    {Poligono, {{50, 0}, {100, 50}, {50, 100}, {0, 50}}},
    // 14 "Trapecio 1"
    {Poligono, {{25, 0}, {75, 0}, {100, 100}, {0, 100}}},
    // 15 "Trapecio 2"
    {Poligono, {{0, 0}, {100, 0}, {75, 100}, {25, 100}}},
    // 16 "Paralelogramo 1"
    {Poligono, {{0, 0}, {75, 0}, {100, 100}, {25, 100}}},
    // 17 "Paralelogramo 2"
    {Poligono, {{25, 0}, {100, 0}, {75, 100}, {0, 100}}},
    // 18 "Cruz"
    {Poligono, {{35, 0}, {35, 35}, {0, 35}, {0, 65}, {35, 65}, {35, 100}, {65, 100}, {65, 65},
                {100, 65}, {100, 35}, {65, 35}, {65, 0}}},
    // 19 "Pentágono"
    {Poligono, {{50, 0}, {100, 50}, {75, 100}, {25, 100}, {0, 50}}},
    // 20 "Hexágono"
    {Poligono, {{25, 0}, {75, 0}, {100, 50}, {75, 100}, {25, 100}, {0, 50}}},
    // 21 "Octágono"
    {Poligono, {{25, 0}, {75, 0}, {100, 25}, {100, 75}, {75, 100}, {25, 100}, {0, 75}, {0, 25}}},
    // 22 "Estrella 1"
    {Poligono, {{50, 0}, {59, 27}, {86, 14}, {73, 41}, {100, 50}, {73, 59}, {86, 86}, {59, 73},
                {50, 100}, {41, 73}, {14, 86}, {27, 59}, {0, 50}, {27, 41}, {14, 14}, {41, 27}}},
    // 23 "Estrella 2"
    {Poligono, {{50, 0}, {60, 40}, {100, 40}, {65, 60}, {85, 100}, {50, 75}, {15, 100}, {35, 60},
                {0, 40}, {40, 40}}},
    // 24 "Estrella 3"
    {Poligono, {{50, 0}, {60, 40}, {100, 50}, {60, 60}, {50, 100}, {40, 60}, {0, 50}, {40, 40}}},
    // 25 "Explosión"
    {Poligono, {{0, 45}, {20, 40}, {15, 20}, {30, 30}, {25, 10}, {40, 20}, {40, 0}, {52, 20},
                {60, 0}, {65, 19}, {80, 5}, {76, 23}, {97, 16}, {84, 33}, {98, 37}, {85, 47},
                {100, 60}, {80, 60}, {93, 85}, {70, 65}, {75, 85}, {60, 70}, {59, 90}, {48, 73},
                {39, 100}, {34, 71}, {18, 86}, {25, 63}, {6, 67}, {20, 50}}},
    // 26 "Raio 1"
    {Poligono, {{35, 0}, {10, 25}, {35, 25}, {0, 65}, {25, 65}, {0, 100}, {70, 65}, {55, 65},
                {90, 25}, {75, 25}, {100, 0}}},
    // 27 "Raio 2"
    {Poligono, {{65, 0}, {90, 25}, {65, 25}, {100, 65}, {75, 65}, {100, 100}, {30, 65}, {45, 65},
                {10, 25}, {25, 25}, {0, 0}}},
    // 28 "Flecha Cima"
    {Poligono, {{50, 0}, {0, 40}, {30, 40}, {30, 100}, {70, 100}, {70, 40}, {100, 40}}},
    // 29 "Flecha Bajo"
    {Poligono, {{50, 100}, {0, 60}, {30, 60}, {30, 0}, {70, 0}, {70, 60}, {100, 60}}},
    // 30 "Flecha Izquierda"
    {Poligono, {{0, 50}, {40, 0}, {40, 30}, {100, 30}, {100, 70}, {40, 70}, {40, 100}}},
    // 31 "Flecha Derecha"
    {Poligono, {{100, 50}, {60, 0}, {60, 30}, {0, 30}, {0, 70}, {60, 70}, {60, 100}}},
    // 32 "Globo Izquierdo 1"
    {Poligono, {{57, 100}, {24, 43}, {13, 43}, {0, 30}, {0, 13}, {13, 0}, {87, 0}, {100, 13},
                {100, 30}, {87, 43}, {35, 43}}},
    // 33 "Globo Derecho 1"
    {Poligono, {{43, 100}, {74, 43}, {87, 43}, {100, 30}, {100, 13}, {87, 0}, {13, 0}, {0, 13},
                {0, 30}, {13, 43}, {65, 43}}},
    // 34 "Globo Izquierdo 2"
    {Poligono, {{57, 100}, {24, 70}, {13, 70}, {0, 57}, {0, 13}, {13, 0}, {87, 0}, {100, 13},
                {100, 57}, {87, 70}, {35, 70}}},
    // 35 "Globo Derecho 2"
    {Poligono, {{43, 100}, {74, 70}, {87, 70}, {100, 57}, {100, 13}, {87, 0}, {13, 0}, {0, 13},
                {0, 57}, {13, 70}, {65, 70}}},
    // 36 "Globo Izquierdo 3"
    {Poligono, {{31, 100}, {26, 43}, {13, 43}, {0, 30}, {0, 13}, {13, 0}, {87, 0}, {100, 13},
                {100, 30}, {87, 43}, {36, 43}}},
    // 37 "Globo Derecho 3"
    {Poligono, {{69, 100}, {74, 43}, {87, 43}, {100, 30}, {100, 13}, {87, 0}, {13, 0}, {0, 13},
                {0, 30}, {13, 43}, {64, 43}}},
    // 38 "Globo Izquierdo 4"
    {Poligono, {{31, 100}, {26, 70}, {13, 70}, {0, 57}, {0, 13}, {13, 0}, {87, 0}, {100, 13},
                {100, 57}, {87, 70}, {36, 70}}},
    // 39 "Globo Derecho 4"
    {Poligono, {{69, 100}, {74, 70}, {87, 70}, {100, 57}, {100, 13}, {87, 0}, {13, 0}, {0, 13},
                {0, 57}, {13, 70}, {64, 70}}},
    // 40 "Globo Izquierdo 5"
    {Poligono, {{0, 69}, {30, 74}, {30, 87}, {43, 100}, {87, 100}, {100, 87}, {100, 13}, {87, 0},
                {43, 0}, {30, 13}, {30, 64}}},
    // 41 "Globo Derecho 5"
    {Poligono, {{100, 69}, {70, 74}, {70, 87}, {57, 100}, {13, 100}, {0, 87}, {0, 13}, {13, 0},
                {57, 0}, {70, 13}, {70, 64}}},
    // 42 "Globo-Fecha Cima"
    {Poligono, {{50, 0}, {35, 15}, {45, 15}, {45, 30}, {0, 30}, {0, 100}, {100, 100}, {100, 30},
                {55, 30}, {55, 15}, {65, 15}}},
    // 43 "Globo-Fecha Bajo"
    {Poligono, {{50, 100}, {35, 85}, {45, 85}, {45, 70}, {0, 70}, {0, 0}, {100, 0}, {100, 70},
                {55, 70}, {55, 85}, {65, 85}}},
    // 44 "Globo-Fecha Izquierda"
    {Poligono, {{0, 50}, {15, 35}, {15, 45}, {30, 45}, {30, 0}, {100, 0}, {100, 100}, {30, 100},
                {30, 55}, {15, 55}, {15, 65}}},
    // 45 "Globo-Fecha Derecha"
    {Poligono, {{100, 50}, {85, 35}, {85, 45}, {70, 45}, {70, 0}, {0, 0}, {0, 100}, {70, 100},
                {70, 55}, {85, 55}, {85, 65}}},
    // 46 "Globo-Fecha Vertical"
    {Poligono, {{50, 0}, {35, 15}, {45, 15}, {45, 20}, {0, 20}, {0, 80}, {45, 80}, {45, 85},
                {35, 85}, {50, 100}, {65, 85}, {55, 85}, {55, 80}, {100, 80}, {100, 20}, {55, 20},
                {55, 15}, {65, 15}}},
    // 47 "Globo-Fecha Horizontal"
    {Poligono, {{0, 50}, {15, 35}, {15, 45}, {20, 45}, {20, 0}, {80, 0}, {80, 45}, {85, 45},
                {85, 35}, {100, 50}, {85, 65}, {85, 55}, {80, 55}, {80, 100}, {20, 100}, {20, 55},
                {15, 55}, {15, 65}}},
    {Tabela, {}},  // 48 "Tabla"
    {Horizontal, {}},  // 49 "Línea Horizontal"
    {Vertical, {}},  // 50 "Línea Vertical"
    // 51 "Flecha Cima/Izquierda"
    {Poligono, {{0, 75}, {25, 100}, {25, 80}, {80, 80}, {80, 25}, {100, 25}, {75, 0}, {50, 25},
                {70, 25}, {70, 70}, {25, 70}, {25, 50}}},
    // 52 "Flecha Cima/Derecha"
    {Poligono, {{100, 75}, {75, 50}, {75, 70}, {30, 70}, {30, 25}, {50, 25}, {25, 0}, {0, 25},
                {20, 25}, {20, 80}, {75, 80}, {75, 100}}},
    // 53 "Flecha Bajo/Izquierda"
    {Poligono, {{0, 25}, {25, 50}, {25, 30}, {70, 30}, {70, 75}, {50, 75}, {75, 100}, {100, 75},
                {80, 75}, {80, 20}, {25, 20}, {25, 0}}},
    // 54 "Flecha Bajo/Derecha"
    {Poligono, {{100, 25}, {75, 0}, {75, 20}, {20, 20}, {20, 75}, {0, 75}, {25, 100}, {50, 75},
                {30, 75}, {30, 30}, {75, 30}, {75, 50}}},
}};
// clang-format on

const TForma* FormaDoNumero(int numero) {
    if (numero < 0 || numero >= QuantidadeDeFormas) return nullptr;
    return &Formas[numero];
}

TCaixa CaixaDaFigura(const TFigura& f) {
    return {f.Esquerda,
            f.Topo,
            f.Esquerda + f.Largura,
            f.Topo + f.Altura,
            rtl::divTrunc(f.Largura, 2),
            rtl::divTrunc(f.Altura, 2),
            f.Colunas,
            f.Linhas,
            f.SemPreenchimento};
}

// What painting reads of the fields.
struct TCamposDoShape {
    TFigura Figura;  // transparent: unfilled
    int Espessura = 1;
    QRgb CorDoContorno = 0, CorDoShape = 0, CorDaSombra = 0;
    std::optional<QPoint> Sombra;
};

TCamposDoShape CopiarCamposDoShape(const TCamposDoObjeto& o) {
    namespace C = CampoShape;
    TCamposDoShape campos;
    campos.Figura = {o.Inteiro(C::Tipo),    o.Inteiro(C::Esquerda),         o.Inteiro(C::Topo),
                     o.Inteiro(C::Largura), o.Inteiro(C::Altura),           o.Inteiro(C::Colunas),
                     o.Inteiro(C::Linhas),  o.Inteiro(C::Transparente) != 0};
    campos.Espessura = o.Inteiro(C::Espessura);
    campos.CorDoContorno = o.Cor(C::CorDoContorno).rgb();
    campos.CorDoShape = o.Cor(C::CorDoShape).rgb();
    campos.CorDaSombra = o.Cor(C::CorDaSombra).rgb();
    campos.Sombra = DeslocamentoDaSombra(o.Campo(C::Sombra), o.Inteiro(C::TamanhoDaSombra));
    return campos;
}

}  // namespace

QList<QPoint> PontosDaForma(int numero, int esquerda, int topo, int largura, int altura) {
    const TForma* forma = FormaDoNumero(numero);
    if (!forma) return {};
    return Escalar(forma->Pontos, CaixaDaFigura({numero, esquerda, topo, largura, altura}));
}

void DesenharForma(QImage& tela, const TCanetaEPincel& caneta, const TFigura& figura) {
    const TForma* forma = FormaDoNumero(figura.Numero);
    if (!forma || !PrepararTela(tela)) return;
    forma->Desenhar(tela, caneta, CaixaDaFigura(figura), forma->Pontos);
}

void DesenharTabela(QImage& tela, const TCanetaEPincel& caneta, TRetangulo retangulo, int colunas,
                    int linhas) {
    const TRetangulo r = Normalizado(retangulo);
    DesenharRetangulo(tela, caneta, r);
    if (!PrepararTela(tela)) return;
    TCaneta linha(tela, caneta);
    for (int i = 1; i < colunas; ++i) {
        const int x = r.Left + i * int(rtl::trunc(double(r.Right - r.Left) / colunas));
        linha.Linha({x, r.Top + 1}, {x, r.Bottom - 1});
    }
    for (int j = 1; j < linhas; ++j) {
        const int y = r.Top + j * int(rtl::trunc(double(r.Bottom - r.Top) / linhas));
        linha.Linha({r.Left + 1, y}, {r.Right - 1, y});
    }
}

void DesenharRetangulo(QImage& tela, const TCanetaEPincel& caneta, TRetangulo retangulo,
                       int larguraDaElipse, int alturaDaElipse) {
    const TRetangulo r = Normalizado(retangulo);
    if (r.Right == r.Left || r.Bottom == r.Top || !PrepararTela(tela)) return;
    const TRetanguloArredondado forma{r.Left,
                                      r.Top,
                                      r.Right,
                                      r.Bottom,
                                      std::max(larguraDaElipse, 0),
                                      std::max(alturaDaElipse, 0)};
    if (caneta.CorDoPincel) Pintar(tela, *caneta.CorDoPincel, r, RegiaoArredondada(tela, forma));
    // The pen is a band centred on the last pixels inside the edges; the
    // spare pixel of an even width lies outside.
    const int espessura = EspessuraDaCaneta(caneta);
    const int fora = espessura / 2, dentro = espessura - fora;
    const TRetanguloArredondado externa = Afastado(forma, fora);
    const TComplexRegion furo = RegiaoArredondada(tela, Afastado(forma, -dentro));
    Pintar(tela, caneta.CorDaCaneta,
           {externa.Esquerda, externa.Topo, externa.Direita, externa.Base},
           RegiaoArredondada(tela, externa), &furo);
}

void DesenharObjetoShape(const TCamposDoObjeto& objeto, QImage& tela, TModoDoShape modo) {
    if (!modo.Forcar && objeto.Inteiro(CampoShape::Visivel) == 0) return;
    const TCamposDoShape campos = CopiarCamposDoShape(objeto);
    if (campos.Sombra) {
        // A transparent figure still casts a solid shadow.
        TFigura sombra = campos.Figura;
        sombra.Esquerda += campos.Sombra->x();
        sombra.Topo += campos.Sombra->y();
        sombra.SemPreenchimento = false;
        DesenharForma(tela, {campos.Espessura, campos.CorDaSombra, campos.CorDaSombra}, sombra);
    }
    const std::optional<QRgb> pincel =
        campos.Figura.SemPreenchimento ? std::nullopt : std::optional(campos.CorDoShape);
    DesenharForma(tela, {campos.Espessura, campos.CorDoContorno, pincel}, campos.Figura);
}

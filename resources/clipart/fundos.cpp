// Wallpapers: a few page-sized pictures, which a page stretches, and a few
// small tiles, which it repeats.

#include "clipart.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace {

// The full-page drawings place suns, hills and clouds by absolute coordinates, so changing this
// size also means moving those numbers.
const QSize Pagina(800, 600);

// The gradient line runs straight down from y = 0 to altura, so each row has a single colour at
// any x.
QLinearGradient Vertical(qreal altura, QColor cima, QColor baixo) {
    QLinearGradient gradiente(0, 0, 0, altura);
    gradiente.setColorAt(0, cima);
    gradiente.setColorAt(1, baixo);
    return gradiente;
}

// Builds a cloud from five overlapping discs whose centres are offsets in units of raio: with raio
// 70 the second lies 63 left and 17.5 below centro, and each disc has radius 52.5. The white fades
// from alpha 150 to 0 at the rim, so overlaps grow denser and no edge shows. The caller must have
// turned the pen off, or each disc gets an outline.
void Nuvem(QPainter& pintor, QPointF centro, qreal raio) {
    const QPointF bolhas[] = {{0, 0}, {-0.9, 0.25}, {0.9, 0.2}, {-0.4, -0.35}, {0.45, -0.3}};
    for (const QPointF& b : bolhas) {
        const QPointF c = centro + b * raio;
        QRadialGradient brilho(c, raio * 0.75);
        brilho.setColorAt(0, QColor(255, 255, 255, 150));
        brilho.setColorAt(1, QColor(255, 255, 255, 0));
        pintor.setBrush(brilho);
        pintor.drawEllipse(c, raio * 0.75, raio * 0.75);
    }
}

void Cielo(QPainter& pintor) {
    pintor.fillRect(QRect(QPoint(), Pagina),
                    Vertical(Pagina.height(), QColor(0x2E6FC0), QColor(0xBFE0FA)));
    pintor.setPen(Qt::NoPen);
    Nuvem(pintor, {170, 140}, 70);
    Nuvem(pintor, {560, 90}, 55);
    Nuvem(pintor, {640, 330}, 80);
    Nuvem(pintor, {260, 420}, 60);
}

void Atardecer(QPainter& pintor) {
    QLinearGradient ceu(0, 0, 0, Pagina.height());
    ceu.setColorAt(0, QColor(0x2B1B4E));
    ceu.setColorAt(0.55, QColor(0xD9605A));
    ceu.setColorAt(1, QColor(0xFFC36B));
    pintor.fillRect(QRect(QPoint(), Pagina), ceu);
    pintor.setPen(Qt::NoPen);
    QRadialGradient sol(QPointF(520, 430), 90);
    sol.setColorAt(0, QColor(0xFFF1C0));
    sol.setColorAt(0.6, QColor(0xFFD27A));
    // Alpha 0 at the same radius as the ellipse below lets the sun melt into the sky without a
    // hard rim.
    sol.setColorAt(1, QColor(255, 200, 110, 0));
    pintor.setBrush(sol);
    pintor.drawEllipse(QPointF(520, 430), 90, 90);
    // Two ranges of hills, the nearer one darker.
    const struct {
        qreal Altura, Amplitude, Onda;
        QColor Cor;
    } colinas[] = {{470, 40, 260, QColor(0x5A2E4F)}, {530, 30, 180, QColor(0x2E1830)}};
    // Painting follows the order of the array, so the nearer range must come last to cover the
    // farther one. A full wave is twice Onda, 520 and 360 pixels here; y grows downwards, so the
    // first range swings between 430 and 510.
    for (const auto& c : colinas) {
        QPainterPath morro;
        morro.moveTo(0, Pagina.height());
        // The width is a multiple of the step, so the last point falls exactly on the right edge
        // before the outline drops to the corner.
        for (int x = 0; x <= Pagina.width(); x += 10)
            morro.lineTo(x, c.Altura + c.Amplitude * std::sin(x / c.Onda * std::numbers::pi));
        morro.lineTo(Pagina.width(), Pagina.height());
        pintor.setBrush(c.Cor);
        pintor.drawPath(morro);
    }
}

void Ondas(QPainter& pintor) {
    pintor.fillRect(QRect(QPoint(), Pagina),
                    Vertical(Pagina.height(), QColor(0x0B4F5C), QColor(0x1FA3A0)));
    // drawPath would fill the area under each open curve if a brush were set.
    pintor.setBrush(Qt::NoBrush);
    // Bases run from 40 to 590 in steps of 50, spanning the page height. Each band is shifted 40
    // pixels further along the wave than the one above, and its alpha rises from 28 to 72.
    for (int faixa = 0; faixa < 12; ++faixa) {
        QPainterPath onda;
        const qreal base = 40 + faixa * 50;
        onda.moveTo(0, base);
        for (int x = 0; x <= Pagina.width(); x += 8)
            onda.lineTo(x, base + 18 * std::sin((x + faixa * 40) / 70.0));
        pintor.setPen(QPen(QColor(255, 255, 255, 28 + faixa * 4), 10));
        pintor.drawPath(onda);
    }
}

void Rayos(QPainter& pintor) {
    const QPointF centro(400, 300);
    pintor.fillRect(QRect(QPoint(), Pagina), QColor(0xF7B733));
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(0xFC9A2E));
    constexpr int Raios = 18;
    for (int r = 0; r < Raios; ++r) {
        // Rays start every 20 degrees and are 10 degrees wide, so the gaps match the rays.
        const double a = 2 * std::numbers::pi * r / Raios, b = a + std::numbers::pi / Raios;
        QPainterPath fatia;
        fatia.moveTo(centro);
        // The corners are 500 from the centre; 700 puts the straight outer edge of each wedge
        // beyond them.
        fatia.lineTo(centro + 700 * QPointF(std::cos(a), std::sin(a)));
        fatia.lineTo(centro + 700 * QPointF(std::cos(b), std::sin(b)));
        fatia.closeSubpath();
        pintor.drawPath(fatia);
    }
    QRadialGradient luz(centro, 420);
    luz.setColorAt(0, QColor(255, 250, 220, 200));
    luz.setColorAt(1, QColor(255, 250, 220, 0));
    pintor.setBrush(luz);
    pintor.drawEllipse(centro, 420, 420);
}

// Tiles repeat without a seam: each drawing wraps at the tile's edges.
void Baldosas(QPainter& pintor) {
    pintor.fillRect(0, 0, 64, 64, QColor(0xE9E2D0));
    // Two diagonal quarters of the tile make a chequerboard that carries on into the neighbouring
    // copies. The light strips go on after the cell they edge.
    for (const QPoint canto : {QPoint(0, 0), QPoint(32, 32)}) {
        pintor.fillRect(QRect(canto, QSize(32, 32)), QColor(0xC9B994));
        pintor.fillRect(QRect(canto, QSize(32, 2)), QColor(0xDCCFAE));
        pintor.fillRect(QRect(canto, QSize(2, 32)), QColor(0xDCCFAE));
    }
}

void Puntos(QPainter& pintor) {
    pintor.fillRect(0, 0, 48, 48, QColor(0xFDEEF4));
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(0xF29BBE));
    // The dots are 24 apart on both axes, also across the edge (36 to 12 + 48), and stay 5 pixels
    // inside it, so none is cut.
    for (const QPointF c : {QPointF(12, 12), QPointF(36, 36)}) pintor.drawEllipse(c, 7, 7);
}

void Ladrillos(QPainter& pintor) {
    pintor.fillRect(0, 0, 64, 32, QColor(0xD8D2C8));
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(0xA4543A));
    // The second row is offset by half a brick. Its two rectangles are 64 apart, the tile's width,
    // so the part cut off at the right edge continues at the left of the next copy.
    for (const QRect tijolo : {QRect(1, 1, 62, 14), QRect(-31, 17, 62, 14), QRect(33, 17, 62, 14)})
        pintor.drawRect(tijolo);
}

void Rombos(QPainter& pintor) {
    pintor.fillRect(0, 0, 48, 48, QColor(0x24345A));
    pintor.setPen(QPen(QColor(0x3D5A94), 3));
    // Both lines run from corner to corner, so they meet those of the neighbouring tiles; the
    // diamond then covers their crossing.
    pintor.drawLine(0, 0, 48, 48);
    pintor.drawLine(48, 0, 0, 48);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(0xE0B84C));
    pintor.drawPolygon(QPolygonF({{24, 18}, {30, 24}, {24, 30}, {18, 24}}));
}

struct TFundo {
    const char* Nome;
    QSize Tamanho;
    void (*Desenhar)(QPainter&);
};
// A tile's size here must equal the period its drawing function assumes, or the seams show.
const TFundo Fundos[] = {
    {"cielo.jpg", Pagina, Cielo},           {"atardecer.jpg", Pagina, Atardecer},
    {"ondas.jpg", Pagina, Ondas},           {"rayos.jpg", Pagina, Rayos},
    {"baldosas.bmp", {64, 64}, Baldosas},   {"puntos.bmp", {48, 48}, Puntos},
    {"ladrillos.bmp", {64, 32}, Ladrillos}, {"rombos.bmp", {48, 48}, Rombos},
};

}  // namespace

bool GravarFundos(const QString& pasta) {
    bool gravou = true;
    for (const TFundo& fundo : Fundos) {
        // The pixels start uninitialised, so every drawing function has to cover its whole area
        // before adding details.
        QImage figura(fundo.Tamanho, QImage::Format_RGB32);
        {
            // The inner block ends the painter before the image is saved.
            QPainter pintor(&figura);
            pintor.setRenderHint(QPainter::Antialiasing);
            fundo.Desenhar(pintor);
        }
        // With no format given, the file suffix selects it. The &= still runs save after an
        // earlier failure, so one bad file doesn't stop the rest.
        gravou &= figura.save(pasta + QLatin1String(fundo.Nome), nullptr, 85);
    }
    return gravou;
}

// Masks: black shapes on white. The album's alpha mask shows its picture
// where the mask is black and the page where it is white; a shaped window
// takes the colour of the corner (white) as the part cut away.

#include "clipart.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace {

const QSize Tamanho(640, 480);

QPainterPath Elipse() {
    QPainterPath forma;
    forma.addEllipse(QRectF(20, 20, 600, 440));
    return forma;
}

QPainterPath Redondeado() {
    QPainterPath forma;
    forma.addRoundedRect(QRectF(20, 20, 600, 440), 70, 70);
    return forma;
}

QPainterPath Corazon() {
    QPainterPath forma;
    forma.moveTo(320, 450);
    forma.cubicTo(120, 330, 20, 230, 60, 120);
    forma.cubicTo(100, 20, 260, 10, 320, 130);
    forma.cubicTo(380, 10, 540, 20, 580, 120);
    forma.cubicTo(620, 230, 520, 330, 320, 450);
    return forma;
}

QPainterPath Estrella() {
    QPolygonF pontas;
    for (int i = 0; i < 10; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double raio = i % 2 == 0 ? 235 : 100;
        pontas << QPointF(320 + raio * 1.25 * std::cos(a), 255 + raio * std::sin(a));
    }
    QPainterPath forma;
    forma.addPolygon(pontas);
    forma.closeSubpath();
    return forma;
}

QPainterPath Nube() {
    QPainterPath forma;
    forma.setFillRule(Qt::WindingFill);
    forma.addRoundedRect(QRectF(80, 220, 480, 190), 95, 95);
    for (const QRectF bolha :
         {QRectF(120, 130, 200, 200), QRectF(250, 60, 240, 240), QRectF(400, 150, 180, 180)})
        forma.addEllipse(bolha);
    return forma.simplified();
}

struct TForma {
    const char* Nome;
    QPainterPath (*Desenhar)();
};
const TForma Formas[] = {
    {"elipse.bmp", Elipse},   {"redondeado.bmp", Redondeado},
    {"corazon.bmp", Corazon}, {"estrella.bmp", Estrella},
    {"nube.bmp", Nube},
};

// Two colours only, so each mask is a small one-bit bitmap.
QImage Mascara(const QPainterPath& forma) {
    QImage desenho(Tamanho, QImage::Format_RGB32);
    desenho.fill(Qt::white);
    {
        QPainter pintor(&desenho);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.fillPath(forma, Qt::black);
    }
    return desenho.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

// A soft oval for the album: the photo fades into the page towards the
// edges, through sixteen greys.
QImage Vineta() {
    const QSize tamanho(320, 240);
    QImage desenho(tamanho, QImage::Format_RGB32);
    desenho.fill(Qt::white);
    {
        QPainter pintor(&desenho);
        pintor.scale(1, 240.0 / 320.0);
        QRadialGradient sombra(QPointF(160, 160), 160);
        sombra.setColorAt(0, Qt::black);
        sombra.setColorAt(0.6, Qt::black);
        sombra.setColorAt(1, Qt::white);
        pintor.fillRect(QRect(0, 0, 320, 320), sombra);
    }
    QList<QRgb> cinzas;
    for (int i = 0; i < 16; ++i) cinzas.append(qRgb(i * 17, i * 17, i * 17));
    return desenho.convertToFormat(QImage::Format_Indexed8, cinzas, Qt::ThresholdDither);
}

}  // namespace

bool GravarFormas(const QString& pasta) {
    bool gravou = true;
    for (const TForma& forma : Formas)
        gravou &= Mascara(forma.Desenhar()).save(pasta + QLatin1String(forma.Nome));
    gravou &= Vineta().save(pasta + QStringLiteral("vineta.bmp"));
    return gravou;
}

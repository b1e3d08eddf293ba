#include "core/mCursores.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <utility>

namespace {

// Every cursor has a dark outline round light or coloured parts, so it
// shows on dark and light pages alike.
const QColor Contorno(20, 20, 20);

void Pincel(QPainter& pintor, QColor cor, qreal espessura = 1.5) {
    pintor.setPen(QPen(Contorno, espessura, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    pintor.setBrush(cor);
}

// A hand laid flat, four fingers up and the thumb aside: it moves what
// it holds from where the palm is.
void Mao(QPainter& pintor) {
    QPainterPath mao;
    mao.setFillRule(Qt::WindingFill);
    const qreal dedos[][2] = {{8, 9}, {13, 5}, {18, 5}, {23, 9}};  // left, top
    for (const auto& d : dedos) mao.addRoundedRect(QRectF(d[0], d[1], 4.6, 15), 2.3, 2.3);
    mao.addRoundedRect(QRectF(8, 14, 19.6, 14), 5, 5);
    QPainterPath polegar;
    polegar.addRoundedRect(QRectF(-2.3, -8, 4.6, 13), 2.3, 2.3);
    mao.addPath(QTransform().translate(6.5, 21).rotate(-50).map(polegar));
    Pincel(pintor, QColor(255, 236, 214));
    pintor.drawPath(mao.simplified());
}

// A pencil lying from its tip at the lower left up to the right.
void Lapis(QPainter& pintor) {
    pintor.translate(2, 29);
    pintor.rotate(-45);
    Pincel(pintor, QColor(250, 208, 60));
    pintor.drawRect(QRectF(9, -3.6, 22, 7.2));
    Pincel(pintor, QColor(240, 150, 170));
    pintor.drawRoundedRect(QRectF(31, -3.6, 6, 7.2), 1.5, 1.5);
    Pincel(pintor, QColor(238, 210, 170));
    pintor.drawPolygon(QPolygonF({{0, 0}, {9, -3.6}, {9, 3.6}}));
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Contorno);
    pintor.drawPolygon(QPolygonF({{0, 0}, {3.5, -1.5}, {3.5, 1.5}}));
}

// A tipped bucket; the paint runs over its lip into the drop that marks
// where the fill starts.
void Balde(QPainter& pintor) {
    pintor.save();
    pintor.translate(19, 14);
    pintor.rotate(-35);
    Pincel(pintor, QColor(200, 210, 224));
    pintor.drawPolygon(QPolygonF({{-8, -7}, {8, -7}, {6, 9}, {-6, 9}}));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawArc(QRectF(-8, -14, 16, 14), 0, 180 * 16);
    pintor.restore();
    QPainterPath tinta;
    tinta.moveTo(11, 13);
    tinta.cubicTo(6, 15, 5, 20, 5, 23);
    tinta.cubicTo(2, 26, 2, 30, 5, 30.5);
    tinta.cubicTo(8, 30, 8, 26, 6.5, 23);
    tinta.cubicTo(7, 20, 9, 17, 13, 16);
    tinta.closeSubpath();
    Pincel(pintor, QColor(40, 120, 230));
    pintor.drawPath(tinta);
}

// A spray can at the lower right, its nozzle up and left with the spray
// leaving it.
void Spray(QPainter& pintor) {
    Pincel(pintor, QColor(220, 60, 60));
    pintor.drawRoundedRect(QRectF(14, 13, 11, 17), 2, 2);
    Pincel(pintor, QColor(200, 200, 200));
    pintor.drawRect(QRectF(16, 9, 7, 4));
    pintor.drawRect(QRectF(10, 9.5, 6, 3));
    Pincel(pintor, QColor(220, 60, 60), 0.8);
    const QPointF gotas[] = {{7, 8}, {4, 5}, {7, 3}, {3, 10}, {5, 13}, {1.5, 7}, {9.5, 5}};
    for (const QPointF& g : gotas) pintor.drawEllipse(g, 1.2, 1.2);
}

// A dropper from its tip at the lower left to its bulb at the upper right.
void ContaGotas(QPainter& pintor) {
    pintor.translate(2, 29);
    pintor.rotate(-45);
    Pincel(pintor, QColor(220, 240, 250));
    pintor.drawPolygon(QPolygonF({{0, -1}, {7, -2.5}, {7, 2.5}, {0, 1}}));
    pintor.drawRect(QRectF(7, -3, 15, 6));
    Pincel(pintor, QColor(60, 60, 70));
    pintor.drawRect(QRectF(22, -4.5, 3, 9));
    Pincel(pintor, QColor(200, 40, 50));
    pintor.drawRoundedRect(QRectF(25, -4, 11, 8), 4, 4);
}

// A claw hammer, striking with the face at the left of its head.
void Martelo(QPainter& pintor) {
    Pincel(pintor, QColor(196, 140, 80));
    pintor.drawPolygon(QPolygonF({{13, 10}, {17, 10}, {27, 29}, {23, 30}}));
    Pincel(pintor, QColor(150, 160, 175));
    QPainterPath cabeca;
    cabeca.moveTo(2, 3);
    cabeca.lineTo(8, 3);
    cabeca.lineTo(10, 5);
    cabeca.lineTo(22, 5);
    cabeca.cubicTo(26, 4, 29, 1, 30, 0.5);
    cabeca.cubicTo(30, 5, 27, 10, 22, 11);
    cabeca.lineTo(10, 11);
    cabeca.lineTo(8, 13);
    cabeca.lineTo(2, 13);
    cabeca.closeSubpath();
    pintor.drawPath(cabeca);
}

// A wooden mallet, its barrel head striking at either end; the hot spot is
// the face at the left.
void Marreta(QPainter& pintor) {
    Pincel(pintor, QColor(214, 170, 110));
    pintor.drawPolygon(QPolygonF({{14, 14}, {18, 13}, {26, 30}, {22, 31}}));
    Pincel(pintor, QColor(160, 100, 50));
    pintor.drawRoundedRect(QRectF(2, 3, 26, 12), 3, 3);
    pintor.drawLine(QPointF(8, 3), QPointF(8, 15));
    pintor.drawLine(QPointF(22, 3), QPointF(22, 15));
}

// Cross hairs: a ring and four ticks round a centre dot.
void Mira(QPainter& pintor) {
    const QPointF centro(15.5, 15.5);
    for (const auto& [cor, espessura] : {std::pair{QColor(Qt::white), 3.5}, {Contorno, 1.5}}) {
        pintor.setPen(QPen(cor, espessura));
        pintor.setBrush(Qt::NoBrush);
        pintor.drawEllipse(centro, 10, 10);
        pintor.drawLine(QPointF(15.5, 1), QPointF(15.5, 10));
        pintor.drawLine(QPointF(15.5, 21), QPointF(15.5, 30));
        pintor.drawLine(QPointF(1, 15.5), QPointF(10, 15.5));
        pintor.drawLine(QPointF(21, 15.5), QPointF(30, 15.5));
    }
    Pincel(pintor, QColor(230, 30, 30), 1);
    pintor.drawEllipse(centro, 2, 2);
}

// A bull's-eye of red and white rings.
void Alvo(QPainter& pintor) {
    const QPointF centro(15.5, 15.5);
    const qreal raios[] = {14, 10.5, 7, 3.5};
    for (size_t i = 0; i < std::size(raios); ++i) {
        Pincel(pintor, i % 2 == 0 ? QColor(220, 30, 40) : QColor(Qt::white), 1.2);
        pintor.drawEllipse(centro, raios[i], raios[i]);
    }
}

}  // namespace

const std::array<TCursorProprio, 9> CursoresProprios = {{
    {17780, "X_MOVE", {17, 20}, Mao},
    {17781, "X_LAPIS", {2, 29}, Lapis},
    {17782, "X_BALDE", {4, 29}, Balde},
    {17783, "X_SPRAY", {11, 11}, Spray},
    {17784, "X_CONTAGOTA", {2, 29}, ContaGotas},
    {17785, "X_MARTELO1", {3, 8}, Martelo},
    {17786, "X_MARTELO2", {3, 9}, Marreta},
    {17787, "X_ALVO1", {15, 15}, Mira},
    {17788, "X_ALVO2", {15, 15}, Alvo},
}};

QImage FiguraDoCursor(const TCursorProprio& cursor) {
    QImage figura(LadoDoCursorPx, LadoDoCursorPx, QImage::Format_ARGB32_Premultiplied);
    figura.fill(Qt::transparent);
    QPainter pintor(&figura);
    pintor.setRenderHint(QPainter::Antialiasing);
    cursor.Desenhar(pintor);
    return figura;
}

QCursor CriarCursorProprio(const TCursorProprio& cursor) {
    return QCursor(QPixmap::fromImage(FiguraDoCursor(cursor)), cursor.PontoAtivo.x(),
                   cursor.PontoAtivo.y());
}

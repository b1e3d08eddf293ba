/*
 * Paints a flat colour swatch with an optional caption strip under it. The setters only store a
 * value and ask for a repaint; the paint event then has Desenhar build the whole image from the
 * stored values and the widget's present size.
 */
#include "support/VexColorPanel.h"

#include "support/fGraphlib.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>

TVexColorPanel::TVexColorPanel(QWidget* parent)
    : QWidget(parent), LabelColor_(QApplication::palette().color(QPalette::Button)) {}

void TVexColorPanel::setLabelColor(const QColor& cor) {
    LabelColor_ = cor;
    update();
}

void TVexColorPanel::setPanelColor(uint32_t cor) {
    PanelColor_ = cor;
    update();
}

void TVexColorPanel::setText(const QString& texto) {
    Text_ = texto;
    update();
}

void TVexColorPanel::setTextVisible(bool visivel) {
    TextVisible_ = visivel;
    update();
}

QRect TVexColorPanel::AreaDoRotulo() const {
    if (!TextVisible_) return QRect();
    // A low panel gives the caption all its height: 10 high with a 16 high font, the strip is 10
    // and the swatch 0.
    const int altura = std::min(height(), QFontMetrics(font()).height());
    return QRect(0, height() - altura, width(), altura);
}

QImage TVexColorPanel::Desenhar() const {
    QImage imagem(size(), QImage::Format_RGB32);
    QPainter canvas(&imagem);
    const QRect rotulo = AreaDoRotulo();
    // Swatch and strip together cover every pixel, which matters because a new QImage starts
    // uninitialised.
    canvas.fillRect(QRect(0, 0, width(), height() - rotulo.height()),
                    QColor(RgbDaCor(PanelColor_)));
    if (rotulo.isValid()) {
        canvas.fillRect(rotulo, LabelColor_);
        canvas.setFont(font());
        canvas.setPen(palette().color(QPalette::WindowText));
        canvas.drawText(rotulo, Qt::AlignCenter | Qt::TextSingleLine, Text_);
    }
    return imagem;
}

void TVexColorPanel::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    canvas.drawImage(0, 0, Desenhar());
}

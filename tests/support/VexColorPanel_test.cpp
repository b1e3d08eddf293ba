/*
 * Checks a colour panel by its property values and by the pixels it paints. Each test sizes a
 * panel, renders it into an image without showing a window and compares two stacked areas: the
 * swatch on top and the caption strip at the bottom. The strip's height is worked out from the
 * panel's own font, so the expected split follows whatever font the platform gives.
 */
#include "support/VexColorPanel.h"

#include "tests/common/imagecompare.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>

using testing_images::AreaIs;
using testing_images::platformColour;

namespace {

// Starts from magenta, which no test here gives the panel, so a pixel left unpainted matches
// neither the swatch nor the strip. The image takes the panel's current size, so resize has to
// come before this call.
QImage Renderizar(TVexColorPanel& painel) {
    QImage imagem(painel.size(), QImage::Format_RGB32);
    imagem.fill(Qt::magenta);
    painel.render(&imagem);
    return imagem;
}

// Pixels of the area that are not the background colour: the caption's.
int PixelsDeTexto(const QImage& imagem, QRect area, QColor fundo) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (imagem.pixelColor(x, y) != fundo) ++n;
    return n;
}

}  // namespace

TEST(VexColorPanelTest, StartsAsAWhiteSwatchOverAButtonFaceCaption) {
    TVexColorPanel painel;
    EXPECT_EQ(painel.PanelColor(), 0xFFFFFFu);
    EXPECT_EQ(painel.LabelColor(), QApplication::palette().color(QPalette::Button));
    EXPECT_TRUE(painel.Text().isEmpty());
    EXPECT_TRUE(painel.TextVisible());

    painel.resize(96, 46);
    const int rotulo = QFontMetrics(painel.font()).height();
    const QImage imagem = Renderizar(painel);
    EXPECT_TRUE(AreaIs(imagem, QRect(0, 0, 96, 46 - rotulo), Qt::white));
    EXPECT_TRUE(AreaIs(imagem, QRect(0, 46 - rotulo, 96, rotulo), painel.LabelColor()));
}

TEST(VexColorPanelTest, PaintsItsColourAndCentresItsCaptionInTheLabelColour) {
    TVexColorPanel painel;
    painel.resize(96, 46);
    painel.setPanelColor(platformColour(0x80, 0xAA, 0xC0));
    painel.setLabelColor(Qt::yellow);
    painel.setText("80AAC0");
    const int rotulo = QFontMetrics(painel.font()).height();
    const QRect faixa(0, 46 - rotulo, 96, rotulo);
    const QImage imagem = Renderizar(painel);

    EXPECT_TRUE(AreaIs(imagem, QRect(0, 0, 96, 46 - rotulo), QColor(0x80, 0xAA, 0xC0)));
    // The caption sits in the middle of its strip, leaving both ends bare.
    EXPECT_GT(PixelsDeTexto(imagem, faixa, Qt::yellow), 0);
    EXPECT_TRUE(AreaIs(imagem, QRect(0, faixa.top(), 10, rotulo), Qt::yellow));
    EXPECT_TRUE(AreaIs(imagem, QRect(86, faixa.top(), 10, rotulo), Qt::yellow));
    const int esquerda = PixelsDeTexto(imagem, QRect(0, faixa.top(), 48, rotulo), Qt::yellow);
    const int direita = PixelsDeTexto(imagem, QRect(48, faixa.top(), 48, rotulo), Qt::yellow);
    // Glyphs differ in weight, so the halves on either side of x = 48 need not match exactly: they
    // may differ by a quarter of the total. With 60 and 40 pixels the difference of 20 is within
    // 25.
    EXPECT_NEAR(esquerda, direita, (esquerda + direita) / 4);
}

TEST(VexColorPanelTest, AHiddenCaptionLeavesTheWholePanelToTheSwatch) {
    TVexColorPanel painel;
    painel.resize(35, 30);
    painel.setPanelColor(platformColour(0, 0, 255));
    painel.setText("255");
    painel.setTextVisible(false);
    EXPECT_TRUE(AreaIs(Renderizar(painel), {}, QColor(0, 0, 255)));

    // The text was set before the caption was hidden, so this also checks that hiding keeps it and
    // that the swatch gives the strip back.
    painel.setTextVisible(true);
    const int rotulo = QFontMetrics(painel.font()).height();
    const QImage imagem = Renderizar(painel);
    EXPECT_TRUE(AreaIs(imagem, QRect(0, 0, 35, 30 - rotulo), QColor(0, 0, 255)));
    EXPECT_GT(PixelsDeTexto(imagem, QRect(0, 30 - rotulo, 35, rotulo), painel.LabelColor()), 0);
}

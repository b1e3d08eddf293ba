#include "support/fPrintim.h"

#include "tests/common/fakes.h"
#include "tests/common/printerfake.h"

#include <gtest/gtest.h>

#include <QPrinter>

namespace {

TEST(ImpressaoDeImagem, ThePictureFillsTheWidthOrTheHeightWithoutDistortion) {
    const struct {
        QSize imagem;
        QSize area;
        QSize impressa;
    } casos[] = {
        {{200, 100}, {1000, 1400}, {1000, 500}},   // twice as wide as high on a portrait page
        {{100, 200}, {1000, 1400}, {700, 1400}},   // relatively higher: the full height
        {{100, 140}, {1000, 1400}, {1000, 1400}},  // the page's own proportions
        {{3, 7}, {1000, 1000}, {429, 1000}},       // rounded
        {{0, 10}, {1000, 1000}, {}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(CalcularTamanhoDeImpressao(caso.imagem, caso.area), caso.impressa)
            << caso.imagem.width() << "x" << caso.imagem.height();
}

TEST(ImpressaoDeImagem, APictureIsOneJobOnThePrinterAndAFailureIsReported) {
    testing_fakes::FakePrinter impressora;
    testing_fakes::FakeModalHost caixas;
    QImage imagem(200, 100, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    EXPECT_TRUE(ImprimirImagem("Proyecto de Vextrona", "Error", "Sin impresora", imagem));
    EXPECT_EQ(impressora.pages(), 1);
    EXPECT_EQ(impressora.printer().docName(), "Proyecto de Vextrona");
    EXPECT_TRUE(caixas.asked.isEmpty());

    caixas.answers = {{1, {}}};
    EXPECT_FALSE(ImprimirImagem("t", "Error", "Sin impresora", QImage()));
    ASSERT_EQ(caixas.asked.size(), 1);
    EXPECT_EQ(caixas.asked[0].title, "Error");
    EXPECT_EQ(caixas.asked[0].text, "Sin impresora");
}

}  // namespace

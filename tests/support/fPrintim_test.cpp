#include "support/fPrintim.h"

#include <gtest/gtest.h>

namespace {

TEST(ImpressaoDeImagem, ThePictureFillsThePageWithoutDistortion) {
    struct Caso {
        QSize imagem, pagina;
        QRect area;
    } casos[] = {
        {{200, 100}, {1000, 1400}, {0, 0, 1000, 500}},  // wide picture, portrait page
        {{100, 200}, {1000, 1400}, {0, 0, 700, 1400}},  // tall picture
        {{300, 300}, {900, 900}, {0, 0, 900, 900}},
        {{3, 2}, {1000, 1000}, {0, 0, 1000, 667}},  // rounded to the nearest pixel
        {{0, 10}, {1000, 1000}, {}},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(AreaDaImagemNaPagina(caso.imagem, caso.pagina), caso.area)
            << caso.imagem.width() << "x" << caso.imagem.height();
}

}  // namespace

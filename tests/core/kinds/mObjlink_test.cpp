#include "core/kinds/mObjlink.h"

#include "core/mObjcampos.h"
#include "core/mObjstore.h"
#include "tests/common/imagecompare.h"

#include <gtest/gtest.h>

#include <optional>

using testing_images::ImagesMatch;

namespace {

// A 6 x 4 link at (2, 2) in red, highlighted in blue, with the given switches.
QStringList Link(const char* transparente, const char* contorno = "0") {
    QStringList campos = PropriedadesPadraoDoTipo(TipoLink).split(QLatin1Char('|'));
    campos[CampoLink::Cor] = QStringLiteral("FF0000");
    campos[CampoLink::Esquerda] = campos[CampoLink::Topo] = QStringLiteral("2");
    campos[CampoLink::Largura] = QStringLiteral("6");
    campos[CampoLink::Altura] = QStringLiteral("4");
    campos[CampoLink::Transparente] = QString::fromLatin1(transparente);
    campos[CampoLink::CorDeDestaque] = QStringLiteral("0000FF");
    campos[CampoLink::Contorno] = QString::fromLatin1(contorno);
    campos[CampoLink::EspessuraDoContorno] = QStringLiteral("1");
    campos[CampoLink::CorDoContorno] = QStringLiteral("00FF00");
    campos[CampoLink::Visivel] = QStringLiteral("1");
    return campos;
}

// The white 10 x 8 page with the link's checkerboard (starting at its
// top-left pixel) in the colour, or none.
QImage Esperada(std::optional<QColor> trama) {
    return testing_images::imageFrom(10, 8, [&](int x, int y) {
        const bool dentro = x >= 2 && x < 8 && y >= 2 && y < 6;
        if (dentro && trama && (x + y) % 2 == 0) return trama->rgb();
        return qRgb(255, 255, 255);
    });
}

TEST(Link, TintsOnlyWhenOpaqueOrHighlighted) {
    struct Caso {
        const char* transparente;
        bool destacado;
        std::optional<QColor> trama;
    };
    for (const Caso caso : {Caso{"0", false, QColor(Qt::red)}, Caso{"1", false, std::nullopt},
                            Caso{"1", true, QColor(Qt::blue)}, Caso{"0", true, QColor(Qt::blue)}}) {
        SCOPED_TRACE(testing::Message() << caso.transparente << caso.destacado);
        QImage tela = testing_images::filled(10, 8, Qt::white);
        DesenharObjetoLink(Link(caso.transparente), tela, {.Destacado = caso.destacado});
        EXPECT_TRUE(ImagesMatch(tela, Esperada(caso.trama)));
    }
}

TEST(Link, AHiddenLinkIsPaintedOnlyWhenForcedAndTheFrameFollowsItsSwitch) {
    QStringList oculto = Link("0");
    oculto[CampoLink::Visivel] = QStringLiteral("0");
    QImage tela = testing_images::filled(10, 8, Qt::white);
    DesenharObjetoLink(oculto, tela);
    EXPECT_TRUE(ImagesMatch(tela, testing_images::filled(10, 8, Qt::white)));
    DesenharObjetoLink(oculto, tela, {.Forcar = true});
    EXPECT_FALSE(ImagesMatch(tela, testing_images::filled(10, 8, Qt::white)));

    QImage comContorno = testing_images::filled(10, 8, Qt::white);
    DesenharObjetoLink(Link("1", "1"), comContorno);
    EXPECT_TRUE(testing_images::PixelIs(comContorno, 2, 2, Qt::green, 0));
    EXPECT_TRUE(testing_images::PixelIs(comContorno, 7, 5, Qt::green, 0));
    EXPECT_TRUE(testing_images::PixelIs(comContorno, 4, 3, Qt::white, 0));
    EXPECT_TRUE(testing_images::PixelIs(comContorno, 8, 6, Qt::white, 0));
}

}  // namespace

#include "core/mCursores.h"

#include "core/mObjdef.h"
#include "tests/common/imagecompare.h"

#include <gtest/gtest.h>

#include <QPixmap>

namespace {

using testing_images::alphaPlane;
using testing_images::ImagesMatch;

// How much of the picture a cursor covers, so that a blank or a stand-in
// picture shows.
int PixelsDesenhados(const QImage& figura) {
    int desenhados = 0;
    for (int y = 0; y < figura.height(); ++y)
        for (int x = 0; x < figura.width(); ++x) desenhados += qAlpha(figura.pixel(x, y)) > 0;
    return desenhados;
}

TEST(CursoresProprios, EachHasAPictureOfItsOwn) {
    for (size_t i = 0; i < CursoresProprios.size(); ++i) {
        const QImage figura = FiguraDoCursor(CursoresProprios[i]);
        ASSERT_EQ(figura.size(), QSize(LadoDoCursorPx, LadoDoCursorPx));
        EXPECT_GT(PixelsDesenhados(figura), 60) << CursoresProprios[i].Nome;
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(ImagesMatch(figura, FiguraDoCursor(CursoresProprios[j])))
                << CursoresProprios[i].Nome << " looks like " << CursoresProprios[j].Nome;
    }
}

// The point that acts is on the tool itself: the pencil's tip, the drop
// the bucket pours, the hammer's face, the target's centre.
TEST(CursoresProprios, TheHotSpotLiesOnTheDrawnShape) {
    for (const TCursorProprio& cursor : CursoresProprios) {
        const QImage figura = FiguraDoCursor(cursor);
        ASSERT_TRUE(figura.rect().contains(cursor.PontoAtivo)) << cursor.Nome;
        EXPECT_GE(qAlpha(figura.pixel(cursor.PontoAtivo)), 128) << cursor.Nome;
    }
}

TEST(CursoresProprios, TheRegisteredCursorsCarryTheirPicturesAndHotSpots) {
    ASSERT_TRUE(CriarObjetosGlobais());
    for (const TCursorProprio& cursor : CursoresProprios) {
        const QCursor registrado = ObterCursor(cursor.Numero);
        EXPECT_EQ(registrado.shape(), Qt::BitmapCursor) << cursor.Nome;
        EXPECT_EQ(registrado.hotSpot(), cursor.PontoAtivo) << cursor.Nome;
        EXPECT_TRUE(ImagesMatch(alphaPlane(registrado.pixmap().toImage()),
                                alphaPlane(FiguraDoCursor(cursor))))
            << cursor.Nome;
    }
    LiberarObjetosGlobais();
}

}  // namespace

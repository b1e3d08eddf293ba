#include "editor/dialogs/mExibSld.h"

#include "tests/editor/editordeteste.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

using namespace editor;

namespace {

TEST(AreaDaPaginaNaTela, ALargerPageIsScaledInProportionAndCentred) {
    struct Caso {
        QSize pagina;
        QSize tela;
        QRect area;
    };
    for (const Caso& caso : {
             Caso{{1600, 1200}, {1024, 768}, {0, 0, 1024, 768}},
             Caso{{1600, 600}, {1024, 768}, {0, 192, 1024, 384}},
             Caso{{640, 480}, {1024, 768}, {192, 144, 640, 480}},
             Caso{{1024, 768}, {1024, 768}, {0, 0, 1024, 768}},
             Caso{{800, 1600}, {1024, 768}, {320, 0, 384, 768}},
             Caso{{1100, 700}, {1024, 768}, {0, 58, 1024, 652}},
         }) {
        SCOPED_TRACE(caso.pagina.width());
        EXPECT_EQ(AreaDaPaginaNaTela(caso.pagina, caso.tela), caso.area);
    }
}

class TelaCheia : public EditorDeTeste {};

TEST_F(TelaCheia, ThePageFillsTheScreenUntilAKeyOrAClick) {
    tela.screenSize = QSize(1024, 768);
    AbrirPaginaBranca("cheia.vxp", {});
    struct Caso {
        const char* como;
        std::function<void(TfrmExibSld&)> fechar;
    };
    for (const Caso& caso : {
             Caso{"Esc", [](TfrmExibSld& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
             Caso{"Enter", [](TfrmExibSld& f) { QTest::keyClick(&f, Qt::Key_Return); }},
             Caso{"Space", [](TfrmExibSld& f) { QTest::keyClick(&f, Qt::Key_Space); }},
             Caso{"click", [](TfrmExibSld& f) { QTest::mouseClick(f.Img1, Qt::LeftButton); }},
         }) {
        SCOPED_TRACE(caso.como);
        TfrmExibSld form;
        EXPECT_EQ(form.geometry(), QRect(0, 0, 1024, 768));
        EXPECT_EQ(form.Img1->geometry(), QRect(312, 234, 400, 300));
        EXPECT_EQ(form.Img1->toolTip(), "Cliquee aquí para retornar...");
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        caso.fechar(form);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    TfrmExibSld form;
    form.show();
    QTest::keyClick(&form, Qt::Key_A);
    EXPECT_TRUE(form.isVisible());
}

}  // namespace

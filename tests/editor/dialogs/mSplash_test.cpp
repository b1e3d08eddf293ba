#include "editor/dialogs/mSplash.h"

#include "tests/common/fakes.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

using namespace editor;

namespace {

class Splash : public ::testing::Test {
protected:
    // The transition's steps wait on this clock, so a run is instant.
    testing_fakes::FakeClock relogio;
    testing_fakes::FakeScreen tela{QSize(1024, 768)};
    testing_fakes::FakePump bomba;
};

TEST_F(Splash, AtStartUpNothingClosesItBeforeItsTime) {
    TfrmSplash form(TModoDoSplash::Inicio);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.pos(), QPoint((1024 - 558) / 2, (768 - 350) / 2));
    const auto tentar = [&] {
        EXPECT_FALSE(form.close());
        QTest::keyClick(&form, Qt::Key_Escape);
        QTest::keyClick(&form, Qt::Key_F4, Qt::AltModifier);
        form.reject();
        EXPECT_TRUE(form.isVisible());
    };
    tentar();
    // After its picture came it stays for three seconds, still unclosable
    // and without a button.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Timer1.interval() == PermanenciaDoSplashMs; }));
    EXPECT_TRUE(form.Timer1.isActive());
    EXPECT_FALSE(form.bbtOk->isVisible());
    tentar();
    // Its time up (not waited for here), it closes by itself.
    form.Timer1.start(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }));
}

TEST_F(Splash, AsTheAboutWindowItWaitsForOk) {
    TfrmSplash form(TModoDoSplash::Sobre);
    form.show();
    // Looked at before any event: the picture may come in while the window
    // is being exposed, and the button with it.
    EXPECT_FALSE(form.bbtOk->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.bbtOk->isVisible(); }));
    EXPECT_FALSE(form.Timer1.isActive());
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

}  // namespace

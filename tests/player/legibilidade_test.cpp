// The player's own forms, at their design size in the default font: each
// visible caption fits its control and each control that takes clicks is in
// reach. (The search box, the message boxes and the file selector are shared
// with the editor, whose walk covers them.)

#include "tests/common/legibilidade.h"
#include "player/mMain.h"
#include "support/fFontlib.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

TEST(Legibilidade, ThePlayersFormsShowTheirCaptionsWholeAndTheirControlsInReach) {
    InstalarSubstitutosDeFontes();
    player::TfrmMain espera("/opt/q/quillor", {"demo.vxp"});
    espera.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&espera));
    const QStringList falhas = testing_fakes::FalhasDeLegibilidade(espera);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
}

}  // namespace

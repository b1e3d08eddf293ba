// Test programs run headless with a real QApplication, so forms, fonts and
// images behave as in the programs, each in a home of its own.

#include "platform/fontsetup.h"
#include "tests/common/fontesdeteste.h"
#include "tests/common/homefake.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the programs and Qt keep of a run (settings, the file dialog's
    // history, caches) goes to a home of the process's own, never the user's.
    const testing_fakes::TemporaryHome home;
    // The same fonts on every machine, whatever it has installed, read as
    // the programs read theirs.
    const QTemporaryDir fontes;
    testing_fakes::FixarFontesDosTestes(fontes.path());
    platform::readFontConfiguration();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The front of a one-file published program, started where no runtime
// lies behind it (the file's end names the wrong place): it says the file
// is damaged where its user sees it, in a window of its own.
#include "tests/common/eventwait.h"
#include "tests/common/xserver.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr char Damaged[] = "El archivo ejecutable está dañado.";

QProcessEnvironment Environment(const QString& display, bool unattended) {
    QProcessEnvironment environment;
    environment.insert("PATH", "/usr/bin:/bin");
    if (!display.isEmpty()) environment.insert("DISPLAY", display);
    if (unattended) environment.insert("VEX_DIALOGS", "auto");
    return environment;
}

TEST(FrenteDoPrograma, UnattendedTheDamagedFileIsAnsweredAsAMessageBox) {
    QProcess front;
    front.setProcessEnvironment(Environment({}, true));
    front.start(VEX_LAUNCHER, {});
    ASSERT_TRUE(front.waitForFinished(60000));
    EXPECT_EQ(front.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(front.readAllStandardError()),
              QString("[Error] %1 -> Aceptar\n").arg(Damaged));
}

// The window stays until it is answered, over an X server of its own.
TEST(FrenteDoPrograma, OnADisplayTheDamagedFileShowsAWindowThatWaitsForTheUser) {
    if (QStandardPaths::findExecutable("xwininfo").isEmpty() ||
        QStandardPaths::findExecutable("xprop").isEmpty())
        GTEST_SKIP() << "xwininfo and xprop (x11-utils) are not installed";
    const testing_fakes::XServer server;
    ASSERT_FALSE(server.display().isEmpty());
    QProcess front;
    front.setProcessEnvironment(Environment(server.display(), false));
    front.start(VEX_LAUNCHER, {});
    ASSERT_TRUE(front.waitForStarted());
    const auto windows = [&] {
        QProcess list;
        list.start("xwininfo", {"-root", "-tree", "-display", server.display()});
        list.waitForFinished(10000);
        return QString::fromLocal8Bit(list.readAllStandardOutput());
    };
    EXPECT_TRUE(testing_fakes::waitInEventLoop(
        [&] { return windows().contains("\"Error\"") || front.state() == QProcess::NotRunning; },
        60000));
    EXPECT_EQ(front.state(), QProcess::Running);
    EXPECT_TRUE(windows().contains("\"Error\"")) << windows().toStdString();
    // What a window manager reads to put it in the middle of the screen, as a dialog.
    QProcess properties;
    properties.start("xprop", {"-display", server.display(), "-name", "Error"});
    ASSERT_TRUE(properties.waitForFinished(10000));
    const QString read = QString::fromLocal8Bit(properties.readAllStandardOutput());
    EXPECT_TRUE(read.contains("program specified location")) << read.toStdString();
    EXPECT_TRUE(read.contains("_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG"))
        << read.toStdString();
    front.terminate();
    ASSERT_TRUE(front.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(front.readAllStandardError()), QString(Damaged) + '\n');
}

}  // namespace

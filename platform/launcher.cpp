#include "platform/launcher.h"

#include "platform/pointer.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace platform {
namespace {

// How long a click waits to hear whether xdg-open found a program. Without
// a desktop of its own xdg-open runs the program it found in its place and
// ends with it, so one still running by then has found one.
constexpr int OpenAnswerMs = 2000;

// Qt's desktop services count a started xdg-open as opened, whatever it
// found; its exit code tells whether it had a program to open the target
// with. The window keeps painting meanwhile, and takes no input.
bool openThroughXdgOpen(const QString& xdgOpen, const QString& target) {
    BusyCursor busy;
    // Parented to the application, so one that outlives the wait is ended
    // with it at the latest; its program goes on.
    auto* process = new QProcess(QCoreApplication::instance());
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, process,
                     [process] {
                         process->kill();
                         process->waitForFinished();
                     });
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QEventLoop wait;
    QObject::connect(process, &QProcess::finished, &wait, &QEventLoop::quit);
    QObject::connect(process, &QProcess::errorOccurred, &wait, &QEventLoop::quit);
    QTimer::singleShot(OpenAnswerMs, &wait, &QEventLoop::quit);
    process->start(xdgOpen, {target});
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (process->state() != QProcess::NotRunning) wait.exec(QEventLoop::ExcludeUserInputEvents);
    if (process->state() != QProcess::NotRunning) return true;
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

// A target is a file's absolute path or an address, so it never reads as
// one of xdg-open's options.
bool openTarget(const QString& target, const QUrl& url) {
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) return QDesktopServices::openUrl(url);
    return openThroughXdgOpen(xdgOpen, target);
}

class DesktopLauncher final : public Launcher {
public:
    bool openWithDesktop(const QString& file) override {
        const QString path = QFileInfo(file).absoluteFilePath();
        return openTarget(path, QUrl::fromLocalFile(path));
    }
    bool openAddress(const QString& address) override { return openTarget(address, QUrl(address)); }
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder) override {
        return QProcess::startDetached(program, arguments, workingFolder);
    }
};

Launcher* installed = nullptr;

}  // namespace

QStringList argumentWords(const QString& parameters) { return QProcess::splitCommand(parameters); }

Launcher& launcher() {
    static DesktopLauncher desktop;
    return installed ? *installed : desktop;
}

void setLauncher(Launcher* replacement) { installed = replacement; }

}  // namespace platform

#include "platform/launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace platform {
namespace {

class DesktopLauncher final : public Launcher {
public:
    bool openWithDesktop(const QString& file) override {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    }
    bool openAddress(const QString& address) override {
        return QDesktopServices::openUrl(QUrl(address));
    }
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

#include "platform/sysfolders.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {
namespace {

QString withSlash(QString path) {
    if (!path.endsWith(u'/')) path += u'/';
    return path;
}

QString dataHome() {
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString made(const QString& path) {
    QDir().mkpath(path);
    return path;
}

}  // namespace

QString systemFolder(SystemFolder which) {
    switch (which) {
        case SystemFolder::Windows:
            return made(dataHome() + QStringLiteral("vextrona/windows/"));
        case SystemFolder::System:
            return made(dataHome() + QStringLiteral("vextrona/system/"));
        case SystemFolder::Fonts:
            return made(dataHome() + QStringLiteral("fonts/"));
        case SystemFolder::Documents:
            return withSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        case SystemFolder::ProgramFiles:
            return QStringLiteral("/opt/");
        case SystemFolder::Temp:
            return withSlash(QDir::tempPath());
    }
    return QString();
}

}  // namespace platform

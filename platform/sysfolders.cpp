/*
 * Maps the Windows folder roles to Linux paths, taking the user's folders from QStandardPaths.
 * Paths pass through withSlash before anything is appended, so the relative parts can be joined as
 * plain text. An empty string stands for a folder that could not be told.
 */
#include "platform/sysfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {
namespace {

// A folder the desktop cannot tell stays empty, so callers see a failure
// instead of a path under the root folder.
QString withSlash(QString path) {
    if (!path.isEmpty() && !path.endsWith(u'/')) path += u'/';
    return path;
}

QString dataHome() {
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString madeUnder(const QString& base, const QString& relative) {
    // Without this an empty base would leave a relative path, and the folder would be made in the
    // current directory.
    if (base.isEmpty()) return QString();
    const QString path = base + relative;
    QDir().mkpath(path);
    return path;
}

}  // namespace

QString systemFolder(SystemFolder which) {
    switch (which) {
        case SystemFolder::Windows:
            return madeUnder(dataHome(), QStringLiteral("vextrona/windows/"));
        case SystemFolder::System:
            return madeUnder(dataHome(), QStringLiteral("vextrona/system/"));
        case SystemFolder::Fonts:
            return madeUnder(dataHome(), QStringLiteral("fonts/"));
        case SystemFolder::Documents:
            return withSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        case SystemFolder::ProgramFiles:
            return QStringLiteral("/opt/");
        case SystemFolder::Temp:
            // The temporary folder is not created here, so one that does not exist is reported as
            // empty.
            return QFileInfo(QDir::tempPath()).isDir() ? withSlash(QDir::tempPath()) : QString();
    }
    // Reached only by a value outside the enum, as each role returns above.
    return QString();
}

QString configFolder() {
    const QString home =
        withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    return madeUnder(home, QStringLiteral("vextrona/"));
}

}  // namespace platform

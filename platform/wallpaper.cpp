#include "platform/wallpaper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {
namespace {

bool run(const QString& program, const QStringList& arguments) {
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) return false;
    QProcess process;
    process.start(found, arguments);
    return process.waitForFinished(5000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool desktopIs(const char* name) {
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP")
        .contains(QLatin1String(name), Qt::CaseInsensitive);
}

bool setGnome(const QString& picture, WallpaperStyle style) {
    static const char* const options[] = {"centered", "wallpaper", "stretched"};
    const QString uri = QUrl::fromLocalFile(picture).toString();
    const QString schema = QStringLiteral("org.gnome.desktop.background");
    const QString gsettings = QStringLiteral("gsettings");
    if (!run(gsettings, {"set", schema, "picture-uri", uri})) return false;
    // Only newer desktops have the dark variant; its absence is no failure.
    run(gsettings, {"set", schema, "picture-uri-dark", uri});
    return run(gsettings, {"set", schema, "picture-options", options[int(style)]});
}

// A text as a literal of the desktop's script language (JSON's string
// rules), so no path can change the script.
QString scriptString(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// Plasma's fill modes: 6 centred, 3 tiled, 0 stretched.
bool setPlasma(const QString& picture, WallpaperStyle style) {
    static const int modes[] = {6, 3, 0};
    const QString script = QStringLiteral(
                               "desktops().forEach(function (d) {"
                               " d.wallpaperPlugin = 'org.kde.image';"
                               " d.currentConfigGroup = ['Wallpaper', 'org.kde.image', 'General'];"
                               " d.writeConfig('Image', %1); d.writeConfig('FillMode', %2); });")
                               .arg(scriptString(QUrl::fromLocalFile(picture).toString()))
                               .arg(modes[int(style)]);
    return run(QStringLiteral("qdbus"), {"org.kde.plasmashell", "/PlasmaShell",
                                         "org.kde.PlasmaShell.evaluateScript", script});
}

class DesktopWallpaper final : public WallpaperBackend {
public:
    bool setWallpaper(const QString& picture, WallpaperStyle style) override {
        if (desktopIs("KDE")) return setPlasma(picture, style);
        if (desktopIs("GNOME") || desktopIs("Unity") || desktopIs("Budgie"))
            return setGnome(picture, style);
        return false;
    }
};

WallpaperBackend* installed = nullptr;

}  // namespace

WallpaperBackend& wallpaperBackend() {
    static DesktopWallpaper desktop;
    return installed ? *installed : desktop;
}

void setWallpaperBackend(WallpaperBackend* replacement) { installed = replacement; }

}  // namespace platform

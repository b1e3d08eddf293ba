#include "platform/wallpaper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <optional>

namespace platform {
namespace {

// Output of a program that ended well; nothing when it did not.
std::optional<QByteArray> output(const QString& program, const QStringList& arguments) {
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) return std::nullopt;
    QProcess process;
    process.start(found, arguments);
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

bool run(const QString& program, const QStringList& arguments) {
    return output(program, arguments).has_value();
}

QString uriOf(const QString& picture) { return QUrl::fromLocalFile(picture).toString(); }

// The desktops whose settings live in a gsettings schema: the key of the
// picture (a URI or a plain path) and the common picture-options key.
struct GSettingsDesktop {
    const char* schema;
    const char* pictureKey;
    bool pictureIsUri;
    // Newer GNOME has a dark variant; its absence is no failure.
    bool darkVariant;
};

bool setThroughGSettings(const GSettingsDesktop& desktop, const QString& picture,
                         WallpaperStyle style) {
    static const char* const options[] = {"centered", "wallpaper", "stretched"};
    const QString schema = QLatin1String(desktop.schema);
    const QString gsettings = QStringLiteral("gsettings");
    const QString value = desktop.pictureIsUri ? uriOf(picture) : picture;
    if (!run(gsettings, {"set", schema, QLatin1String(desktop.pictureKey), value})) return false;
    if (desktop.darkVariant) run(gsettings, {"set", schema, "picture-uri-dark", value});
    return run(gsettings, {"set", schema, "picture-options", options[int(style)]});
}

bool setGnome(const QString& picture, WallpaperStyle style) {
    return setThroughGSettings({"org.gnome.desktop.background", "picture-uri", true, true}, picture,
                               style);
}

bool setCinnamon(const QString& picture, WallpaperStyle style) {
    return setThroughGSettings({"org.cinnamon.desktop.background", "picture-uri", true, false},
                               picture, style);
}

bool setMate(const QString& picture, WallpaperStyle style) {
    return setThroughGSettings({"org.mate.background", "picture-filename", false, false}, picture,
                               style);
}

// XFCE keeps a picture and a style for every monitor and workspace
// ("/backdrop/screen0/monitorX/workspaceN/last-image"); each one it has
// gets the picture. Its styles: 1 centred, 2 tiled, 3 stretched.
bool setXfce(const QString& picture, WallpaperStyle style) {
    static const int styles[] = {1, 2, 3};
    const QString xfconf = QStringLiteral("xfconf-query");
    const QString channel = QStringLiteral("xfce4-desktop");
    const std::optional<QByteArray> listed = output(xfconf, {"-c", channel, "-l"});
    if (!listed) return false;
    const QString suffix = QStringLiteral("/last-image");
    bool changed = false;
    for (const QString& line : QString::fromUtf8(*listed).split(u'\n')) {
        const QString property = line.trimmed();
        if (!property.endsWith(suffix)) continue;
        const QString styleProperty =
            property.chopped(suffix.size()) + QStringLiteral("/image-style");
        if (!run(xfconf, {"-c", channel, "-p", property, "-s", picture}) ||
            !run(xfconf, {"-c", channel, "-p", styleProperty, "-n", "-t", "int", "-s",
                          QString::number(styles[int(style)])}))
            return false;
        changed = true;
    }
    return changed;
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
                               .arg(scriptString(uriOf(picture)))
                               .arg(modes[int(style)]);
    return run(QStringLiteral("qdbus"), {"org.kde.plasmashell", "/PlasmaShell",
                                         "org.kde.PlasmaShell.evaluateScript", script});
}

// By the names XDG_CURRENT_DESKTOP gives ("ubuntu:GNOME", "X-Cinnamon"),
// the more particular ones first.
struct Desktop {
    const char* name;
    bool (*set)(const QString& picture, WallpaperStyle style);
};
constexpr Desktop Desktops[] = {
    {"KDE", setPlasma},  {"XFCE", setXfce},   {"MATE", setMate},    {"Cinnamon", setCinnamon},
    {"GNOME", setGnome}, {"Unity", setGnome}, {"Budgie", setGnome},
};

class DesktopWallpaper final : public WallpaperBackend {
public:
    bool setWallpaper(const QString& picture, WallpaperStyle style) override {
        const QString current = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
        for (const Desktop& desktop : Desktops)
            if (current.contains(QLatin1String(desktop.name), Qt::CaseInsensitive))
                return desktop.set(picture, style);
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

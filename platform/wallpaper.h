#pragma once
// The desktop's wallpaper: a picture file shown centred, tiled or
// stretched. The desktop is the one XDG_CURRENT_DESKTOP names: GNOME, MATE
// and Cinnamon are set through gsettings, XFCE through xfconf-query and KDE
// Plasma through its scripting call on the session bus, each started with an
// argument vector; on any other desktop nothing can be changed and the call
// says so. Tests install a fake that records.

#include <QString>

namespace platform {

enum class WallpaperStyle { Centred, Tiled, Stretched };

class WallpaperBackend {
public:
    virtual ~WallpaperBackend() = default;
    // False when the desktop could not be changed.
    virtual bool setWallpaper(const QString& picture, WallpaperStyle style) = 0;
};

WallpaperBackend& wallpaperBackend();
void setWallpaperBackend(WallpaperBackend* replacement);  // nullptr restores the desktop's

}  // namespace platform

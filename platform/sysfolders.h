#pragma once
// The folders the system knows by their Windows roles, placed where a Linux
// desktop keeps such things. Every path is absolute, keeps its real case and
// ends with "/".

#include <QString>

namespace platform {

enum class SystemFolder {
    Windows,       // ~/.local/share/vextrona/windows/
    System,        // ~/.local/share/vextrona/system/
    Fonts,         // ~/.local/share/fonts/ (where fontconfig finds user fonts)
    Documents,     // the XDG documents folder
    ProgramFiles,  // /opt/
    Temp,          // QDir::tempPath()
};

// The Windows, system and fonts folders always exist on Windows, so they are
// created here when missing; the others are reported as they are.
QString systemFolder(SystemFolder which);

// The programs' own settings folder, ~/.config/vextrona/ (the XDG config
// folder), created when missing.
QString configFolder();

}  // namespace platform

// The desktop's wallpaper through each desktop's own settings program,
// against stand-ins on PATH that record how they were called.
#include "platform/wallpaper.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Every stand-in writes its name and its arguments, each in brackets, as one
// line of the log; xfconf-query lists two monitors' pictures.
constexpr char StandIn[] =
    "#!/bin/sh\n"
    "name=${0##*/}\n"
    "{ printf '%s' \"$name\"; for a in \"$@\"; do printf ' [%s]' \"$a\"; done; echo; } >> "
    "\"$LOG\"\n"
    "if [ \"$name\" = xfconf-query ] && [ \"$3\" = -l ]; then\n"
    "  echo /backdrop/screen0/monitor0/workspace0/last-image\n"
    "  echo /backdrop/screen0/monitor0/workspace0/color-style\n"
    "  echo /backdrop/screen0/monitorVGA-1/workspace1/last-image\n"
    "fi\n";

// Puts a folder of recording scripts in place of the whole PATH for the length of a test. A test
// sets the desktop's name, asks for a wallpaper and then reads the recorded command lines through
// Chamadas.
class PapelDeParedeDaAreaDeTrabalho : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(programas.isValid());
        // The same script serves under all three names, since it learns its own name from the path
        // it was started by.
        for (const char* nome : {"gsettings", "xfconf-query", "qdbus"}) {
            QFile programa(programas.filePath(nome));
            ASSERT_TRUE(programa.open(QIODevice::WriteOnly));
            programa.write(StandIn);
            // Without the execute permission the script could not be started. The file closes at
            // the end of each turn, before anything runs it.
            programa.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        caminhoAntes = qgetenv("PATH");
        desktopAntes = qgetenv("XDG_CURRENT_DESKTOP");
        // No other folder stays on PATH, so the machine's real settings programs cannot be reached
        // and the desktop running the tests keeps its wallpaper. The scripts still work, as they
        // name /bin/sh in full and use only what the shell has built in.
        qputenv("PATH", programas.path().toLocal8Bit());
        qputenv("LOG", programas.filePath("log").toLocal8Bit());
    }
    // The environment belongs to the whole process, so later tests would otherwise look for
    // programs in a deleted folder.
    void TearDown() override {
        qputenv("PATH", caminhoAntes);
        qputenv("XDG_CURRENT_DESKTOP", desktopAntes);
        qunsetenv("LOG");
    }
    // Gives the calls made since the last reading, one line each, and deletes the log so the next
    // case starts afresh. No log means that no program was run, and gives an empty list.
    QStringList Chamadas() {
        QFile log(programas.filePath("log"));
        if (!log.open(QIODevice::ReadOnly)) return {};
        const QStringList linhas =
            QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
        log.close();
        log.remove();
        return linhas;
    }
    QTemporaryDir programas;
    QByteArray caminhoAntes, desktopAntes;
};

TEST_F(PapelDeParedeDaAreaDeTrabalho, EachDesktopGetsThePictureThroughItsOwnSettings) {
    struct Caso {
        const char* desktop;
        platform::WallpaperStyle estilo;
        QStringList chamadas;
    };
    // Expected lines have the log's form, with each argument in its own brackets. The space in "a
    // b.bmp" thus shows that the path travels as one argument and is not split.
    const QString gs = "gsettings [set] ";
    const QString xf = "xfconf-query [-c] [xfce4-desktop] ";
    const QString m0 = "/backdrop/screen0/monitor0/workspace0/";
    const QString m1 = "/backdrop/screen0/monitorVGA-1/workspace1/";
    // GNOME and Cinnamon take a file address, MATE and Xfce a plain path. GNOME's name arrives in
    // a list with colons, and its dark picture is set as well. For Xfce the listing comes first,
    // then a picture and a style for each last-image property; the color-style line in the listing
    // leads to no call.
    const Caso casos[] = {
        {"ubuntu:GNOME",
         platform::WallpaperStyle::Tiled,
         {gs + "[org.gnome.desktop.background] [picture-uri] [file:///img/a b.bmp]",
          gs + "[org.gnome.desktop.background] [picture-uri-dark] [file:///img/a b.bmp]",
          gs + "[org.gnome.desktop.background] [picture-options] [wallpaper]"}},
        {"MATE",
         platform::WallpaperStyle::Stretched,
         {gs + "[org.mate.background] [picture-filename] [/img/a b.bmp]",
          gs + "[org.mate.background] [picture-options] [stretched]"}},
        {"X-Cinnamon",
         platform::WallpaperStyle::Centred,
         {gs + "[org.cinnamon.desktop.background] [picture-uri] [file:///img/a b.bmp]",
          gs + "[org.cinnamon.desktop.background] [picture-options] [centered]"}},
        {"XFCE",
         platform::WallpaperStyle::Stretched,
         {xf + "[-l]", xf + "[-p] [" + m0 + "last-image] [-s] [/img/a b.bmp]",
          xf + "[-p] [" + m0 + "image-style] [-n] [-t] [int] [-s] [3]",
          xf + "[-p] [" + m1 + "last-image] [-s] [/img/a b.bmp]",
          xf + "[-p] [" + m1 + "image-style] [-n] [-t] [int] [-s] [3]"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.desktop);
        qputenv("XDG_CURRENT_DESKTOP", caso.desktop);
        EXPECT_TRUE(platform::wallpaperBackend().setWallpaper("/img/a b.bmp", caso.estilo));
        // Read as soon as setWallpaper returns, so the programs must have finished by then. The
        // order of the calls counts too.
        EXPECT_EQ(Chamadas(), caso.chamadas);
    }
    qputenv("XDG_CURRENT_DESKTOP", "KDE");
    EXPECT_TRUE(platform::wallpaperBackend().setWallpaper("/img/a.bmp", {}));
    const QStringList plasma = Chamadas();
    // The log is split at line breaks, so one entry means one call whose arguments hold no line
    // break. Only its start is compared.
    ASSERT_EQ(plasma.size(), 1);
    EXPECT_TRUE(plasma[0].startsWith("qdbus [org.kde.plasmashell] [/PlasmaShell]"));
}

TEST_F(PapelDeParedeDaAreaDeTrabalho, ADesktopWithoutAWayToChangeItSaysSo) {
    for (const char* desktop : {"LXQt", ""}) {
        SCOPED_TRACE(desktop);
        qputenv("XDG_CURRENT_DESKTOP", desktop);
        EXPECT_FALSE(platform::wallpaperBackend().setWallpaper("/img/a.bmp", {}));
        EXPECT_TRUE(Chamadas().isEmpty());
    }
    // The settings program is missing.
    qputenv("XDG_CURRENT_DESKTOP", "MATE");
    // MATE is set through gsettings, and this was the only one on PATH, so a supported desktop
    // must also report failure when its program cannot be started.
    QFile::remove(programas.filePath("gsettings"));
    EXPECT_FALSE(platform::wallpaperBackend().setWallpaper("/img/a.bmp", {}));
}

}  // namespace

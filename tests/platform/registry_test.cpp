#include "platform/registry.h"

#include "platform/sysfolders.h"
#include "tests/common/homefake.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>

using platform::RegistryRoot;
using platform::RegistryValue;
using Type = platform::RegistryValue::Type;

namespace {

const QString Desktop = QStringLiteral("Control Panel\\Desktop\\");
const QString ShellFolders =
    QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");
const QString FontsNT = QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts");

RegistryValue text(const QString& t) { return {Type::String, t, 0, {}}; }

int write(const QString& key, const QString& name, const RegistryValue& v) {
    return platform::writeRegistryValue(RegistryRoot::CurrentUser, key, name, v);
}

RegistryValue read(const QString& key, const QString& name, int* code = nullptr) {
    RegistryValue v;
    const int c = platform::readRegistryValue(RegistryRoot::CurrentUser, key, name, v);
    if (code) *code = c;
    return v;
}

}  // namespace

TEST(Registry, ValuesOfEveryTypeSurviveTheStoreFile) {
    testing_fakes::TemporaryHome home;
    const RegistryValue values[] = {
        {Type::String, QStringLiteral("  C:\\a=b 100% [x];\tz\r\nsegunda línea  "), 0, {}},
        {Type::ExpandString, QStringLiteral("%windir%\\web"), 0, {}},
        {Type::Integer, {}, -42, {}},
        {Type::Bytes, {}, 0, QByteArray("\x00\x01\xff", 3)},
    };
    const QString names[] = {"Wall=paper", ";Expand", " Number", "[Raw]"};
    for (int i = 0; i < 4; ++i) ASSERT_EQ(write(Desktop, names[i], values[i]), 0);
    ASSERT_EQ(write(QStringLiteral("Software\\Outro"), "x", text("y")), 0);

    for (int i = 0; i < 4; ++i) {
        int code = -1;
        // Keys and names compare without case; the edge "\" of a key path
        // does not matter.
        const RegistryValue v =
            read(QStringLiteral("\\CONTROL PANEL\\desktop"), names[i].toLower(), &code);
        ASSERT_EQ(code, 0) << i;
        EXPECT_EQ(v.type, values[i].type) << i;
        EXPECT_EQ(v.text, values[i].text) << i;
        EXPECT_EQ(v.number, values[i].number) << i;
        EXPECT_EQ(v.bytes, values[i].bytes) << i;
    }
    QFile store(platform::registryStorePath());
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    EXPECT_EQ(store.fileName(), home.home + "/.config/vextrona/registry.ini");
    const QList<QByteArray> lines = store.readAll().split('\n');
    const auto filled = std::count_if(lines.begin(), lines.end(),
                                      [](const QByteArray& l) { return !l.trimmed().isEmpty(); });
    EXPECT_EQ(filled, 2 + 4 + 1);  // two sections, five values, each on its line
}

TEST(Registry, RewritingAValueKeepsItsPlaceAndTheOtherKeys) {
    testing_fakes::TemporaryHome home;
    write(Desktop, "TileWallpaper", text("0"));
    write(Desktop, "WallpaperStyle", text("0"));
    write(QStringLiteral("Software\\Outro"), "x", text("y"));
    write(Desktop, "tilewallpaper", text("1"));

    QStringList names;
    ASSERT_EQ(platform::listRegistryValues(RegistryRoot::CurrentUser, Desktop, names), 0);
    EXPECT_EQ(names, QStringList({"TileWallpaper", "WallpaperStyle"}));
    EXPECT_EQ(read(Desktop, "TileWallpaper").text, "1");
    EXPECT_EQ(read(QStringLiteral("Software\\Outro"), "x").text, "y");
}

TEST(Registry, MissingKeysValuesAndUnknownTypesGiveThePlatformCodes) {
    testing_fakes::TemporaryHome home;
    write(Desktop, "Wallpaper", text("a"));
    QFile store(platform::registryStorePath());
    ASSERT_TRUE(store.open(QIODevice::Append));
    store.write("Estranho=qword:12\n");
    store.close();

    struct Case {
        QString key, name;
        int code;
    } cases[] = {
        {"Software\\Nada", "x", platform::RegistryKeyNotFound},
        {Desktop, "Nada", platform::RegistryCannotRead},
        {Desktop, "Estranho", platform::RegistryCannotRead},
        {Desktop, "Wallpaper", platform::RegistryOk},
    };
    for (const Case& c : cases) {
        int code = -1;
        read(c.key, c.name, &code);
        EXPECT_EQ(code, c.code) << c.name.toStdString();
    }
    EXPECT_NE(platform::registryErrorText(2), platform::registryErrorText(1012));
    EXPECT_FALSE(platform::registryErrorText(1012).isEmpty());
}

TEST(Registry, ShellFoldersComeFromTheSystemFolderTableWithoutTheirClosingSlash) {
    testing_fakes::TemporaryHome home;
    auto folder = [](platform::SystemFolder f) {
        QString p = platform::systemFolder(f);
        p.chop(1);
        return p;
    };
    EXPECT_EQ(read(ShellFolders, "Fonts").text, folder(platform::SystemFolder::Fonts));
    EXPECT_EQ(read(ShellFolders, "Personal").text, folder(platform::SystemFolder::Documents));
    RegistryValue programs;
    ASSERT_EQ(platform::readRegistryValue(RegistryRoot::LocalMachine,
                                          "\\Software\\Microsoft\\Windows\\CurrentVersion",
                                          "ProgramFilesDir", programs),
              0);
    EXPECT_EQ(programs.text, "/opt");
    EXPECT_EQ(write(ShellFolders, "Fonts", text("/elsewhere")), platform::RegistryAccessDenied);
    EXPECT_EQ(read(ShellFolders, "Fonts").text, folder(platform::SystemFolder::Fonts));
}

TEST(Registry, FontsKeyListsFontconfigFontsAsWindowsTitlesThem) {
    testing_fakes::TemporaryHome home;
    const QString system = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!QFile::exists(system)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    const QString fonts = platform::systemFolder(platform::SystemFolder::Fonts);
    ASSERT_TRUE(QFile::copy("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                            fonts + "MinhaFonte.ttf"));

    QStringList names;
    ASSERT_EQ(platform::listRegistryValues(RegistryRoot::LocalMachine, FontsNT, names), 0);
    EXPECT_TRUE(names.contains("DejaVu Sans (TrueType)"));
    EXPECT_TRUE(names.contains("DejaVu Sans Bold (TrueType)"));

    RegistryValue regular;
    ASSERT_EQ(platform::readRegistryValue(RegistryRoot::LocalMachine, FontsNT,
                                          "dejavu sans (truetype)", regular),
              0);
    EXPECT_EQ(regular.text, system);  // outside the fonts folder: the full path

    // A font in the user's fonts folder is named by its bare file name, and
    // wins over a system font of the same title.
    RegistryValue bold;
    ASSERT_EQ(platform::readRegistryValue(RegistryRoot::LocalMachine, FontsNT,
                                          "DejaVu Sans Bold (TrueType)", bold),
              0);
    EXPECT_EQ(bold.text, "MinhaFonte.ttf");
    EXPECT_EQ(platform::writeRegistryValue(RegistryRoot::LocalMachine, FontsNT, "x", text("y")),
              platform::RegistryAccessDenied);
}

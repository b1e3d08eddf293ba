#include "platform/fontsetup.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

namespace {

// The start-up's two threads end by themselves, and the database they
// leave is the one every text is drawn from.
TEST(FontsReadInBackground, TheDatabaseBuiltBesideTheStartListsTheInstalledFamilies) {
    const std::shared_future<void> configuration = platform::readFontConfigurationInBackground();
    std::future<void> database = platform::buildFontDatabaseInBackground(configuration);
    ASSERT_EQ(database.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
}

TEST(FontsReadInBackground, TheFacesGivenAreAddedOnceTheConfigurationIsRead) {
    const std::shared_future<void> configuration = platform::readFontConfigurationInBackground();
    bool added = false;
    std::future<void> database = platform::buildFontDatabaseInBackground(configuration, [&] {
        added = configuration.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    ASSERT_EQ(database.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(added);
}

// A file that holds no whole face adds nothing: a missing one, text, and a
// face cut short inside its table directory or inside its tables.
TEST(AddThinBoldFace, AFileWithoutAWholeFaceAddsNothing) {
    const QTemporaryDir dir;
    QFile wine(QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf"));
    const QByteArray face = wine.open(QIODevice::ReadOnly) ? wine.readAll() : QByteArray();
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"text.ttf", "not a face at all"},
        {"directory.ttf", face.left(40)},
        {"tables.ttf", face.left(400)},
    };
    const QStringList families = QFontDatabase::families();
    EXPECT_FALSE(platform::addThinBoldFace(dir.filePath(QStringLiteral("missing.ttf"))));
    for (const auto& c : cases) {
        QFile file(dir.filePath(QString::fromLatin1(c.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        EXPECT_FALSE(platform::addThinBoldFace(file.fileName())) << c.name;
    }
    EXPECT_EQ(QFontDatabase::families(), families);
}

}  // namespace

#include "platform/sysfolders.h"

#include "tests/common/homefake.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

using platform::SystemFolder;

TEST(SystemFolders, StandWhereTheDesktopKeepsThemWithTheirCaseAndAClosingSlash) {
    testing_fakes::TemporaryHome home;
    const QString share = home.home + QStringLiteral("/.local/share/");
    struct Case {
        SystemFolder folder;
        QString expected;
        bool made;
    } cases[] = {
        {SystemFolder::Windows, share + "vextrona/windows/", true},
        {SystemFolder::System, share + "vextrona/system/", true},
        {SystemFolder::Fonts, share + "fonts/", true},
        {SystemFolder::Documents, home.home + "/Documents/", false},
        {SystemFolder::ProgramFiles, "/opt/", false},
        {SystemFolder::Temp, QDir::tempPath() + "/", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::systemFolder(c.folder), c.expected);
        if (c.made) {
            EXPECT_TRUE(QFileInfo(c.expected).isDir()) << c.expected.toStdString();
        }
    }
}

// The test programs leave the account's own home alone: what Qt and the
// programs write there (settings, the file dialog's history) goes to a
// home of the run's own.
TEST(SystemFolders, TheTestsWriteOutsideTheAccountsHome) {
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    const QString accountHome = QDir(QString::fromLocal8Bit(account->pw_dir)).canonicalPath();
    EXPECT_NE(QDir(QDir::homePath()).canonicalPath(), accountHome);
    for (const auto location :
         {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation,
          QStandardPaths::GenericCacheLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        EXPECT_TRUE(folder.startsWith(QDir::homePath() + "/")) << folder.toStdString();
        EXPECT_FALSE(folder.startsWith(accountHome + "/")) << folder.toStdString();
    }
}

TEST(SystemFolders, AMissingTemporaryFolderIsEmptyNotTheRoot) {
    const QByteArray before = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/nonexistent/vextrona-test-tmp");
    const QString temp = platform::systemFolder(SystemFolder::Temp);
    if (before.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", before);
    EXPECT_NE(temp, QStringLiteral("/"));
    EXPECT_TRUE(temp.isEmpty() || QFileInfo(temp).isDir()) << temp.toStdString();
}

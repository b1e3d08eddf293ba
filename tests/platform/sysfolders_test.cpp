#include "platform/sysfolders.h"

#include "tests/common/homefake.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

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

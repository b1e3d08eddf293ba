#include "platform/durablefile.h"

#include "tests/common/diskfull.h"
#include "tests/common/filebytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_fakes::fileBytes, testing_fakes::putBytes;

class DurableFileTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Nothing but the files the test made: no work file is left behind.
    QStringList entries() const {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(DurableFileTest, ReplacesTheFileWithAllItsBytes) {
    putBytes(path("a.txt"), "old");
    const QByteArray bytes(100'000, 'n');
    ASSERT_TRUE(platform::writeFile(path("a.txt"), bytes));
    EXPECT_EQ(fileBytes(path("a.txt")), bytes.toStdString());
    EXPECT_EQ(entries(), QStringList{"a.txt"});
}

// The writes that reach past what the disk takes fail, and so does the
// commit: the file keeps its old bytes.
TEST_F(DurableFileTest, AFullDiskLeavesTheOldFileWhole) {
    putBytes(path("a.txt"), "old");
    {
        testing_fakes::DiskFull full(4096);
        EXPECT_FALSE(platform::writeFile(path("a.txt"), QByteArray(10'000, 'n')));
        platform::DurableFile file(path("a.txt"));
        ASSERT_TRUE(file.open());
        // Small pieces, as a buffered writer hands them over.
        for (int i = 0; i < 100; ++i) (void)file.write(QByteArray(100, 'p'));
        EXPECT_FALSE(file.commit());
        QImage picture(200, 200, QImage::Format_RGB32);
        picture.fill(Qt::red);
        EXPECT_FALSE(platform::writeImage(path("a.txt"), picture, "BMP"));
    }
    EXPECT_EQ(fileBytes(path("a.txt")), "old");
    EXPECT_EQ(entries(), QStringList{"a.txt"});
}

TEST_F(DurableFileTest, WithoutACommitNothingChanges) {
    putBytes(path("a.txt"), "old");
    {
        platform::DurableFile file(path("a.txt"));
        ASSERT_TRUE(file.open());
        ASSERT_EQ(file.write("new"), 3);
    }
    EXPECT_EQ(fileBytes(path("a.txt")), "old");
    EXPECT_EQ(entries(), QStringList{"a.txt"});
}

// A file where the folder should be takes no file, whoever asks.
TEST_F(DurableFileTest, AFolderThatTakesNoFileIsAFailure) {
    putBytes(path("a.txt"), "old");
    EXPECT_FALSE(platform::writeFile(path("a.txt/b.txt"), "new"));
    EXPECT_EQ(fileBytes(path("a.txt")), "old");
    EXPECT_EQ(entries(), QStringList{"a.txt"});
}

// A program keeps its run bit, a link stays a link to the file it names.
TEST_F(DurableFileTest, TheReplacedFileKeepsItsPermissionsAndItsLinks) {
    putBytes(path("run"), "old");
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                             QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    ASSERT_TRUE(QFile::setPermissions(path("run"), permissions));
    ASSERT_TRUE(QFile::link(path("run"), path("link")));
    ASSERT_TRUE(platform::writeFile(path("link"), "new"));
    EXPECT_EQ(QFile::permissions(path("run")), permissions);
    EXPECT_TRUE(QFileInfo(path("link")).isSymLink());
    EXPECT_EQ(fileBytes(path("run")), "new");
}

// A writer that patches what it wrote (a header's sizes) seeks back.
TEST_F(DurableFileTest, AWriterMaySeekBackAndPatch) {
    platform::DurableFile file(path("a.bin"));
    ASSERT_TRUE(file.open());
    ASSERT_EQ(file.write("0000body"), 8);
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write("head"), 4);
    EXPECT_EQ(file.size(), 8);
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(fileBytes(path("a.bin")), "headbody");
}

// A writer killed before its commit leaves its work file behind; the next
// write of the same target removes it, and leaves the files of other
// targets, and names of another shape, alone.
TEST_F(DurableFileTest, TheWorkFileOfAKilledWriterGoesWithTheNextWrite) {
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        auto* file = new platform::DurableFile(path("a.txt"));
        _exit(file->open() && file->write(QByteArray(50'000, 'x')) == 50'000 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_EQ(entries().size(), 1);
    const QString left = entries().front();
    EXPECT_TRUE(left.startsWith(".a.txt.") && left.endsWith("~")) << left.toStdString();
    putBytes(path(".b.txt.0123abcd~"), "another target's");
    putBytes(path(".a.txt.notmine~"), "another shape");

    ASSERT_TRUE(platform::writeFile(path("a.txt"), "new"));
    EXPECT_EQ(fileBytes(path("a.txt")), "new");
    EXPECT_EQ(entries(), (QStringList{".a.txt.notmine~", ".b.txt.0123abcd~", "a.txt"}));
}

// Two writers of one target at once: neither takes the other's work file.
TEST_F(DurableFileTest, AWorkFileInUseIsLeftToItsWriter) {
    platform::DurableFile first(path("a.txt"));
    ASSERT_TRUE(first.open());
    ASSERT_EQ(first.write("first"), 5);
    ASSERT_TRUE(platform::writeFile(path("a.txt"), "second"));
    ASSERT_EQ(first.write(" writer"), 7);
    ASSERT_TRUE(first.commit());
    EXPECT_EQ(fileBytes(path("a.txt")), "first writer");
    EXPECT_EQ(entries(), QStringList{"a.txt"});
}

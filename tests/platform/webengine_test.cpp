/*
 * Checks the decisions taken around the web engine without starting it: which library file to
 * load, which command-line flags to pass, and where its shared memory goes. The functions take a
 * folder, a flag string or an argument list and give back a plain value, so temporary folders and
 * tables of cases are enough to test them.
 */
#include "platform/webengine.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <utility>

namespace {

TEST(BibliotecaDoMotor, APublishedPlayerLoadsTheCopyBesideIt) {
    QTemporaryDir pasta;
    const QString nome = platform::webEngineLibraryFileName();
    EXPECT_TRUE(nome.endsWith(".so")) << nome.toStdString();
    // With no copy in the folder, the answer has the same file name but lies elsewhere.
    const QString daConstrucao = platform::webEngineLibraryFor(pasta.path());
    EXPECT_EQ(QFileInfo(daConstrucao).fileName(), nome);
    EXPECT_NE(QFileInfo(daConstrucao).absolutePath(), QDir(pasta.path()).absolutePath());

    // An empty file is enough: the choice rests on the file being there, not on its content.
    QFile copia(pasta.filePath(nome));
    ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
    copia.close();
    EXPECT_EQ(platform::webEngineLibraryFor(pasta.path()), pasta.filePath(nome));
}

TEST(BibliotecaDoMotor, TheEnginesOwnLoggingIsSilencedUnlessTheUserSetsIt) {
    struct Caso {
        QByteArray doUsuario, doMotor;
    };
    // The quiet flags go after the user's own, as with "--no-sandbox". If the user gives either
    // logging flag, the whole text comes back unchanged.
    const Caso casos[] = {
        {"", "--disable-logging --log-level=3"},
        {"--no-sandbox", "--no-sandbox --disable-logging --log-level=3"},
        {"--enable-logging --v=1", "--enable-logging --v=1"},
        {"--log-level=0", "--log-level=0"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.doUsuario.toStdString());
        EXPECT_EQ(platform::quietEngineFlags(caso.doUsuario), caso.doMotor);
    }
}

TEST(MemoriaDoMotor, TheEngineKeepsItInDevShmUnlessItsFlagSaysTheTemporaryFolder) {
    EXPECT_EQ(platform::webEngineSharedMemoryFolder({}), "/dev/shm");
    // One letter more than the real flag, so the argument must match as a whole and not just by
    // its start.
    EXPECT_EQ(platform::webEngineSharedMemoryFolder({"quillor", "--disable-dev-shm-usagex"}),
              "/dev/shm");
    EXPECT_EQ(platform::webEngineSharedMemoryFolder({"--no-sandbox", "--disable-dev-shm-usage"}),
              QDir::tempPath());
}

// Whatever the user may do: a folder that is not there, a file, and a file
// system where no one makes files.
TEST(MemoriaDoMotor, ItCanBeMadeOnlyInAFolderThatTakesANewFileAndNothingIsLeftThere) {
    QTemporaryDir pasta;
    QFile arquivo(pasta.filePath("arquivo"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    const std::pair<QString, bool> casos[] = {
        {pasta.path(), true},
        {pasta.filePath("falta"), false},
        {arquivo.fileName(), false},
        {"/proc", false},
    };
    for (const auto& [lugar, podeSer] : casos) {
        SCOPED_TRACE(lugar.toStdString());
        EXPECT_EQ(platform::webEngineCanMakeSharedMemoryIn(lugar), podeSer);
    }
    // Finding out whether a folder takes a new file must leave no trace, hidden files included:
    // only the file made by this test remains.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"arquivo"});
}

}  // namespace

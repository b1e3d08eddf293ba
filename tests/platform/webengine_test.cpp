#include "platform/webengine.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

TEST(BibliotecaDoMotor, APublishedPlayerLoadsTheCopyBesideIt) {
    QTemporaryDir pasta;
    const QString nome = platform::webEngineLibraryFileName();
    EXPECT_TRUE(nome.endsWith(".so")) << nome.toStdString();
    const QString daConstrucao = platform::webEngineLibraryFor(pasta.path());
    EXPECT_EQ(QFileInfo(daConstrucao).fileName(), nome);
    EXPECT_NE(QFileInfo(daConstrucao).absolutePath(), QDir(pasta.path()).absolutePath());

    QFile copia(pasta.filePath(nome));
    ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
    copia.close();
    EXPECT_EQ(platform::webEngineLibraryFor(pasta.path()), pasta.filePath(nome));
}

TEST(BibliotecaDoMotor, TheEnginesOwnLoggingIsSilencedUnlessTheUserSetsIt) {
    struct Caso {
        QByteArray doUsuario, doMotor;
    };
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

}  // namespace

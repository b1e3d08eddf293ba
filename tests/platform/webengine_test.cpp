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

}  // namespace

#include "platform/modules.h"

#include "tests/common/logcapture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

namespace {

using platform::Module;

const Module Modules[] = {Module::WebEngine, Module::Media, Module::Network};

TEST(Modulos, APublishedPlayerLoadsTheCopyBesideItAndOtherwiseTheBuilds) {
    QSet<QString> nomes;
    for (const Module modulo : Modules) {
        QTemporaryDir pasta;
        const QString nome = platform::moduleFileName(modulo);
        SCOPED_TRACE(nome.toStdString());
        EXPECT_TRUE(nome.endsWith(".so"));
        nomes.insert(nome);
        const QString daConstrucao = platform::moduleFor(modulo, pasta.path());
        EXPECT_EQ(QFileInfo(daConstrucao).fileName(), nome);
        EXPECT_TRUE(QFileInfo(daConstrucao).isFile());
        EXPECT_NE(QFileInfo(daConstrucao).absolutePath(), QDir(pasta.path()).absolutePath());

        QFile copia(pasta.filePath(nome));
        ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
        copia.close();
        EXPECT_EQ(platform::moduleFor(modulo, pasta.path()), pasta.filePath(nome));
    }
    EXPECT_EQ(nomes.size(), int(std::size(Modules)));
}

// The web engine's module is left out: loading it maps the web engine, a
// few hundred megabytes, which only the web engine's own test program does.
TEST(Modulos, TheBuildsMediaAndNetworkModulesLoadWithTheirEntryPoints) {
    const std::pair<Module, const char*> casos[] = {
        {Module::Media, "vexCreateMediaPlayer"},
        {Module::Network, "vexCurlCalls"},
    };
    for (const auto& [modulo, entrada] : casos) {
        SCOPED_TRACE(entrada);
        EXPECT_NE(platform::loadModuleEntry(modulo, entrada), nullptr);
        EXPECT_EQ(platform::loadModuleEntry(modulo, "vexNoSuchEntry"), nullptr);
    }
}

// A program goes on without the module's feature, so the user hears
// nothing: the developer finds why in the platform's log.
TEST(Modulos, AMissingEntryPointIsLoggedWithTheLibraryAndTheEntrysNames) {
    testing_fakes::LogCapture registro;
    EXPECT_EQ(platform::loadModuleEntry(Module::Network, "vexNoSuchEntry"), nullptr);
    const QStringList avisos = registro.warnings("vex.platform");
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].contains("vexNoSuchEntry")) << avisos[0].toStdString();
    EXPECT_TRUE(avisos[0].contains(platform::moduleFileName(Module::Network)))
        << avisos[0].toStdString();
}

}  // namespace

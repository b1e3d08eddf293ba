// The script services that hand files to the desktop, driven by scripts the
// way a project's actions drive them.
#include "core/presentation/mObjservShell.h"

#include "core/script/mPlaycmd.h"
#include "platform/wallpaper.h"
#include "tests/common/fakes.h"
#include "tests/core/presentation/janeladeteste.h"
#include "tests/core/presentation/projetodeteste.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace projeto_de_teste;

namespace {

class ServicosDoShell : public JanelaDeTeste {
protected:
    void SetUp() override {
        JanelaDeTeste::SetUp();
        ASSERT_TRUE(pasta.isValid());
        Modelo.Documento.PropriedadesDoProjeto.PastaDeDados = pasta.path() + "/";
        DefinirPaginas({{Slide()}});
        Abrir();
        janela->Apresentar();
    }
    QString Criar(const QString& nome, bool executavel) {
        QFile arquivo(pasta.filePath(nome));
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("#!/bin/sh\n");
        arquivo.close();
        if (executavel) arquivo.setPermissions(arquivo.permissions() | QFileDevice::ExeOwner);
        return arquivo.fileName();
    }
    QTemporaryDir pasta;
    testing_fakes::FakeLauncher lancador;
    testing_fakes::FakeModalHost caixas;
};

TEST_F(ServicosDoShell, FileExecStartsAProgramWithTheWordsOfItsParameters) {
    const QString programa = Criar("mostrar.sh", true);
    // The action language has no quote inside a text: Chr(34) makes one.
    ExecutarScript(
        {"q = Chr(34)", "p = \"-a  \" & q & \"b c\" & q & \" d\"", "FileExec(\"mostrar.sh\", p)"});
    ASSERT_EQ(lancador.started.size(), 1);
    EXPECT_EQ(lancador.started[0].program, programa);
    EXPECT_EQ(lancador.started[0].arguments, QStringList({"-a", "b c", "d"}));
    EXPECT_TRUE(lancador.opened.isEmpty());
    EXPECT_TRUE(caixas.asked.isEmpty());
}

TEST_F(ServicosDoShell, FileExecOpensAnyOtherFileWithTheDesktop) {
    const QString documento = Criar("leeme.txt", false);
    ExecutarScript({"FileExec(\"leeme.txt\", \"\")", "FileExec(\"" + documento + "\", \"x\")"});
    EXPECT_EQ(lancador.opened, QStringList({documento, documento}));
    EXPECT_TRUE(lancador.started.isEmpty());
}

TEST_F(ServicosDoShell, FileExecFindsABareProgramNameAmongTheSystemsPrograms) {
    ExecutarScript({"FileExec(\"sh\", \"-c true\")"});
    ASSERT_EQ(lancador.started.size(), 1);
    EXPECT_EQ(lancador.started[0].program, QStandardPaths::findExecutable("sh"));
    EXPECT_EQ(lancador.started[0].arguments, QStringList({"-c", "true"}));
}

TEST_F(ServicosDoShell, FileExecOfAMissingFileSaysSo) {
    ExecutarScript({"FileExec(\"no_existe.doc\", \"\")", "depois = 1"});
    EXPECT_TRUE(lancador.opened.isEmpty());
    EXPECT_TRUE(lancador.started.isEmpty());
    ASSERT_EQ(caixas.asked.size(), 1);
    EXPECT_EQ(caixas.asked[0].text, "El archivo no_existe.doc no fue hallado.");
    EXPECT_EQ(ObterValorDaVariavel("depois"), "1");
}

class DesktopQueNaoMuda final : public platform::WallpaperBackend {
public:
    DesktopQueNaoMuda() { platform::setWallpaperBackend(this); }
    ~DesktopQueNaoMuda() override { platform::setWallpaperBackend(nullptr); }
    bool setWallpaper(const QString&, platform::WallpaperStyle) override { return false; }
};

// A desktop that cannot be changed ends the action; a missing picture
// changes nothing and the action goes on.
TEST_F(ServicosDoShell, AWallpaperTheDesktopRefusesEndsTheAction) {
    DesktopQueNaoMuda desktop;
    QImage figura(4, 4, QImage::Format_RGB32);
    figura.fill(Qt::blue);
    ASSERT_TRUE(figura.save(pasta.filePath("fundo.bmp")));
    EXPECT_THROW(
        ExecutarScript({"SetWallPaper(\"" + pasta.filePath("fundo.bmp") + "\", 1)", "depois = 1"}),
        EErroDoScript);
    EXPECT_EQ(ObterValorDaVariavel("depois"), "");
    ExecutarScript({"SetWallPaper(\"" + pasta.filePath("falta.bmp") + "\", 1)", "depois = 2"});
    EXPECT_EQ(ObterValorDaVariavel("depois"), "2");
}

}  // namespace

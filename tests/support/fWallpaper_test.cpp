/*
 * Runs DefinirPapelDeParedeDoWindows against a recording desktop and checks both of its outputs:
 * the picture and style handed to the backend, and the text left under the Control Panel\Desktop
 * registry key. The fixture registers the recorder before each test body and writes small source
 * images to a temporary folder. Tests then compare the recorded calls with values read back from
 * the registry.
 */
#include "support/fWallpaper.h"

#include "platform/registry.h"
#include "platform/wallpaper.h"
#include "tests/common/homefake.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace {

class FakeWallpaper final : public platform::WallpaperBackend {
public:
    FakeWallpaper() { platform::setWallpaperBackend(this); }
    ~FakeWallpaper() override { platform::setWallpaperBackend(nullptr); }
    bool setWallpaper(const QString& picture, platform::WallpaperStyle style) override {
        pictures.append(picture);
        styles.append(style);
        return changes;
    }
    QStringList pictures;
    QList<platform::WallpaperStyle> styles;
    // Result reported to the caller; the call is recorded even when this is false.
    bool changes = true;
};

// A failed read gives "(none)", so an absent value stays distinct from one stored as empty text.
QString Valor(const QString& nome) {
    platform::RegistryValue valor;
    return platform::readRegistryValue(platform::RegistryRoot::CurrentUser,
                                       "Control Panel\\Desktop", nome,
                                       valor) == platform::RegistryOk
               ? valor.text
               : QStringLiteral("(none)");
}

class PapelDeParede : public ::testing::Test {
protected:
    QString Figura(const QString& nome) {
        QImage imagem(8, 6, QImage::Format_RGB32);
        imagem.fill(Qt::blue);
        const QString caminho = pasta.filePath(nome);
        // The suffix test is case-sensitive, so "photo.JPG" takes the JPG branch. EXPECT is used
        // because ASSERT cannot return from a non-void function.
        EXPECT_TRUE(imagem.save(caminho, nome.endsWith("png") ? "PNG" : "JPG"));
        return caminho;
    }
    testing_fakes::TemporaryHome casa;
    FakeWallpaper desktop;
    QTemporaryDir pasta;
};

TEST_F(PapelDeParede, AJpegBecomesABitmapInTheWindowsFolderAndTheStyleIsRecorded) {
    ASSERT_TRUE(DefinirPapelDeParedeDoWindows(Figura("photo.JPG"), 1));
    QString windows;
    ObterPastaDoWindowsComBarra(windows);
    const QString bitmap = windows + "photo.bmp";
    EXPECT_EQ(QImage(bitmap).size(), QSize(8, 6));
    EXPECT_EQ(desktop.pictures, QStringList{bitmap});
    // value(0) yields a default instead of asserting if no call was recorded.
    EXPECT_EQ(desktop.styles.value(0), platform::WallpaperStyle::Tiled);
    EXPECT_EQ(Valor("TileWallpaper"), "1");
    EXPECT_EQ(Valor("WallpaperStyle"), "0");
    EXPECT_EQ(Valor("Wallpaper"), bitmap);
}

TEST_F(PapelDeParede, ThePreviousWallpaperIsKeptAndOtherStylesWriteNone) {
    const QString primeira = Figura("a.png");
    const QString segunda = Figura("b.png");
    ASSERT_TRUE(DefinirPapelDeParedeDoWindows(primeira, 2));
    desktop.changes = false;  // a desktop that cannot be changed still gets the values
    EXPECT_FALSE(DefinirPapelDeParedeDoWindows(segunda, 7));
    EXPECT_EQ(Valor("PrevWallpaper"), primeira);
    EXPECT_EQ(Valor("Wallpaper"), segunda);
    // Style 7 leaves the "2" written by the first call in place.
    EXPECT_EQ(Valor("WallpaperStyle"), "2");
    EXPECT_EQ(desktop.styles.value(1), platform::WallpaperStyle::Stretched);
}

// The desktop knows nothing of the current folder: a name relative to it
// reaches the desktop as a full path.
TEST_F(PapelDeParede, ARelativeNameReachesTheDesktopWhole) {
    const QString figura = Figura("c.png");
    const QString antes = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(pasta.path()));
    const bool definido = DefinirPapelDeParedeDoWindows("c.png", 0);
    // The current folder is process-wide, so it is restored before the ASSERT below, which would
    // leave the test early on failure.
    QDir::setCurrent(antes);
    ASSERT_TRUE(definido);
    EXPECT_EQ(desktop.pictures, QStringList{figura});
}

TEST_F(PapelDeParede, AMissingFileChangesNothing) {
    EXPECT_FALSE(DefinirPapelDeParedeDoWindows(pasta.filePath("falta.jpg"), 0));
    EXPECT_TRUE(desktop.pictures.isEmpty());
    // "(none)" shows that the failed call wrote no style before giving up.
    EXPECT_EQ(Valor("TileWallpaper"), "(none)");
    EXPECT_EQ(Valor("Wallpaper"), "(none)");
}

}  // namespace

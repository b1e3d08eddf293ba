#include "support/fWallpaper.h"

#include "platform/durablefile.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/sysfolders.h"
#include "platform/wallpaper.h"
#include "support/fDiagnostico.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace {

const QString ChaveDaAreaDeTrabalho = QStringLiteral("Control Panel\\Desktop");

void GravarValor(const QString& nome, const QString& texto) {
    platform::RegistryValue valor;
    valor.text = texto;
    if (platform::writeRegistryValue(platform::RegistryRoot::CurrentUser, ChaveDaAreaDeTrabalho,
                                     nome, valor) != platform::RegistryOk)
        qCWarning(DiagnosticoDoSuporte) << "The desktop setting" << nome << "was not written";
}

QString LerValor(const QString& nome) {
    platform::RegistryValue valor;
    return platform::readRegistryValue(platform::RegistryRoot::CurrentUser, ChaveDaAreaDeTrabalho,
                                       nome, valor) == platform::RegistryOk
               ? valor.text
               : QString();
}

// The JPEG drawn into a 24-bit bitmap in the Windows folder; "" when it
// cannot be read or written.
QString ConverterEmBitmap(const QString& arquivo) {
    const QImage jpeg = QImageReader(arquivo).read();
    if (jpeg.isNull()) return {};
    QImage bitmap(jpeg.size(), QImage::Format_RGB888);
    QPainter(&bitmap).drawImage(bitmap.rect(), jpeg);
    QString pasta;
    ObterPastaDoWindowsComBarra(pasta);
    const QString destino = pasta + QFileInfo(arquivo).completeBaseName() + QStringLiteral(".bmp");
    return platform::writeImage(destino, bitmap, "BMP") ? destino : QString();
}

// The style the desktop values now hold.
platform::WallpaperStyle EstiloGravado() {
    if (LerValor(QStringLiteral("TileWallpaper")) == QLatin1String("1"))
        return platform::WallpaperStyle::Tiled;
    if (LerValor(QStringLiteral("WallpaperStyle")) == QLatin1String("2"))
        return platform::WallpaperStyle::Stretched;
    return platform::WallpaperStyle::Centred;
}

}  // namespace

void ObterPastaDoWindowsComBarra(QString& texto) {
    texto = platform::systemFolder(platform::SystemFolder::Windows);
    if (!texto.endsWith(QLatin1Char('/')) && !texto.endsWith(QLatin1Char('\\')))
        texto += QLatin1Char('/');
}

bool DefinirPapelDeParedeDoWindows(const QString& arquivo, int estilo) {
    // The desktop is handed a full path: it knows nothing of our current folder.
    QString figura = QDir::cleanPath(QFileInfo(paths::resolve(arquivo)).absoluteFilePath());
    if (arquivo.trimmed().isEmpty() || !QFileInfo(figura).isFile()) return false;
    const QString extensao = QFileInfo(figura).suffix().toLower();
    if (extensao == QLatin1String("jpg") || extensao == QLatin1String("jpeg")) {
        figura = ConverterEmBitmap(figura);
        if (figura.isEmpty()) return false;
    }
    struct TValoresDoEstilo {
        const char* Azulejado;
        const char* Estilo;
    };
    static constexpr TValoresDoEstilo Estilos[] = {{"0", "0"}, {"1", "0"}, {"0", "2"}};
    if (estilo >= 0 && estilo < int(std::size(Estilos))) {
        GravarValor(QStringLiteral("TileWallpaper"), QLatin1String(Estilos[estilo].Azulejado));
        GravarValor(QStringLiteral("WallpaperStyle"), QLatin1String(Estilos[estilo].Estilo));
    }
    // The previous wallpaper is read before anything changes it.
    GravarValor(QStringLiteral("PrevWallpaper"), LerValor(QStringLiteral("Wallpaper")));
    GravarValor(QStringLiteral("Wallpaper"), figura);
    return platform::wallpaperBackend().setWallpaper(figura, EstiloGravado());
}

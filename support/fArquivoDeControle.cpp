/*
 * Tests a file's size by its metadata or by opening it, and words the refusal from the metadata
 * test alone.
 */
#include "support/fArquivoDeControle.h"

#include "platform/paths.h"
#include "platform/regularfile.h"

#include <QFile>
#include <QFileInfo>

bool ArquivoGrandeDemaisParaControle(const QString& caminho) {
    const QFileInfo arquivo(paths::resolve(caminho));
    // False for a missing path or a folder too, so those get the "cannot open" message.
    return arquivo.isFile() && arquivo.size() > ArquivoDeControleMaximoBytes;
}

bool ArquivoCabeNoControle(const QString& caminho) {
    QFile arquivo(paths::resolve(caminho));
    // The bound is inclusive: exactly 8388608 bytes still fit.
    return platform::openRegularFile(arquivo) && arquivo.size() <= ArquivoDeControleMaximoBytes;
}

QString ErroDoArquivoDeControle(const QString& caminho) {
    if (!ArquivoGrandeDemaisParaControle(caminho))
        return QStringLiteral("Error al abrir el archivo especificado.");
    // The shift turns bytes into MB: 8388608 >> 20 is 8.
    return QStringLiteral(
               "El archivo especificado es demasiado grande para una página: "
               "se admiten archivos de hasta %1 MB.")
        .arg(ArquivoDeControleMaximoBytes >> 20);
}

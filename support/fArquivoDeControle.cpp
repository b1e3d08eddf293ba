#include "support/fArquivoDeControle.h"

#include "platform/paths.h"

#include <QFileInfo>

bool ArquivoGrandeDemaisParaControle(const QString& caminho) {
    const QFileInfo arquivo(paths::resolve(caminho));
    return arquivo.isFile() && arquivo.size() > ArquivoDeControleMaximoBytes;
}

QString AvisoDeArquivoGrandeDemais() {
    return QStringLiteral(
               "El archivo especificado es demasiado grande para una página: "
               "se admiten archivos de hasta %1 MB.")
        .arg(ArquivoDeControleMaximoBytes >> 20);
}

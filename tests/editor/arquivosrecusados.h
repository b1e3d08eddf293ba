#pragma once
// The files a memo may not take (tests/common/specialfiles.h) and what the
// editor says of each when the author names one.

#include "tests/common/specialfiles.h"

#include <QList>
#include <QString>
#include <utility>

inline QList<std::pair<QString, QString>> ArquivosQueOMemoRecusa(
    const testing_fakes::SpecialFiles& arquivos) {
    const QString naoAbre = QStringLiteral("Error al abrir el archivo especificado.");
    return {{arquivos.sparse(), QStringLiteral("El archivo especificado es demasiado grande para "
                                               "una página: se admiten archivos de hasta 8 MB.")},
            {arquivos.fifo(), naoAbre},
            {QStringLiteral("/dev/zero"), naoAbre}};
}

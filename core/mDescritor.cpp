#include "core/mDescritor.h"

#include "platform/ansi.h"
#include "platform/paths.h"

#include <QStringList>

bool LerDescritorDeInicio(const QString& arquivo, TDescritorDeInicio& descritor) {
    QStringList linhas;
    if (!ansi::readTextFile(arquivo, linhas) || linhas.size() < 3) return false;
    const QString nome = paths::bareFileName(linhas.at(1));
    if (nome.isEmpty()) return false;
    descritor = {linhas.at(0).trimmed(), nome, linhas.at(2)};
    return true;
}

bool VerificarMarcaDoDescritor(const TDescritorDeInicio& descritor) {
    return descritor.Marca.toUpper() == QLatin1String(MarcaDoDescritorDeInicio);
}

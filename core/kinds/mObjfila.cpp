/*
 * Packs an object's fields and name into one string for a page queue, and unpacks that string when
 * the control is made. The name travels as the last part, so the reader takes it from the end
 * whatever the number of fields.
 */
#include "core/kinds/mObjfila.h"

#include "core/mObjstore.h"
#include "platform/paths.h"
#include "support/fStrlib.h"

#include <QFileInfo>

namespace {
const QString Separador = QStringLiteral("|");
}

// Fields "x" and "10" with the name "pan1" give "x|10|pan1|".
QString EntradaDaFila(const QStringList& campos, const QString& nome) {
    QString entrada;
    for (const QString& campo : campos) entrada += campo + Separador;
    return entrada + nome + Separador;
}

TEntradaDaFila LerEntradaDaFila(const QString& entrada) {
    TEntradaDaFila lida;
    SepararTexto(entrada, Separador, lida.Campos);
    // Taking the name out leaves Campos with the object's own field numbering.
    if (!lida.Campos.isEmpty()) lida.Nome = lida.Campos.takeLast();
    return lida;
}

int TEntradaDaFila::Inteiro(int indice) const { return ConverterTextoEmInteiro(Campo(indice)); }

QString TEntradaDaFila::ArquivoExistente() const {
    QString arquivo = Campo(0);
    ExpandirMacros(arquivo, true);
    arquivo = paths::resolve(arquivo);
    return !arquivo.trimmed().isEmpty() && QFileInfo(arquivo).isFile() ? arquivo : QString();
}

void TFilasDaPagina::Limpar() {
    Flash.clear();
    Pan.clear();
    Viewer.clear();
}

void EnfileirarObjeto(QStringList& fila, const QString& nome, const TCamposDoObjeto& campos) {
    fila.append(EntradaDaFila(campos.Lista(), nome));
}

/*
 * Matches the text against the exact form of one call, then decodes its two arguments separately,
 * giving no result if either fails.
 */
#include "tests/editor/publish/formadescript.h"

#include <zlib.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace forma_de_script {
namespace {

std::optional<QByteArray> Inflar(const QByteArray& deflado) {
    z_stream fluxo{};
    if (inflateInit(&fluxo) != Z_OK) return std::nullopt;
    fluxo.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflado.constData()));
    fluxo.avail_in = uInt(deflado.size());
    QByteArray inteiro;
    int estado = Z_OK;
    // Inflates block by block, since the final size is unknown. Cut-off input ends the loop too,
    // with an error from zlib.
    while (estado == Z_OK) {
        char bloco[65536];
        fluxo.next_out = reinterpret_cast<Bytef*>(bloco);
        fluxo.avail_out = sizeof bloco;
        estado = inflate(&fluxo, Z_NO_FLUSH);
        inteiro.append(bloco, qsizetype(sizeof bloco - fluxo.avail_out));
    }
    // The stream must reach its end with no bytes left over, so both truncated data and trailing
    // data are refused.
    const bool inteira = estado == Z_STREAM_END && fluxo.avail_in == 0;
    inflateEnd(&fluxo);
    return inteira ? std::optional(inteiro) : std::nullopt;
}

}  // namespace

std::optional<Arquivo> Ler(const QByteArray& texto) {
    static const QRegularExpression chamada(
        R"re(^vextronaArquivo\(("(?:[^"\\]|\\.)*"), "([A-Za-z0-9+/=]*)"\);\n$)re");
    const QRegularExpressionMatch achada = chamada.match(QString::fromUtf8(texto));
    if (!achada.hasMatch()) return std::nullopt;
    // Brackets turn the quoted name into a JSON array, letting the JSON parser undo its escapes.
    const QJsonDocument nome = QJsonDocument::fromJson('[' + achada.captured(1).toUtf8() + ']');
    const std::optional<QByteArray> bytes =
        Inflar(QByteArray::fromBase64(achada.captured(2).toLatin1()));
    if (!nome.isArray() || !bytes) return std::nullopt;
    return Arquivo{nome.array().at(0).toString(), *bytes};
}

}  // namespace forma_de_script

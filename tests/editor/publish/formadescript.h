#pragma once
// Reads the script form of a file that the SWF export's page fetches, the
// way the page does: the call's two arguments, the name as a script string
// and the bytes deflated in base64, inflated here with zlib itself.

#include <QByteArray>
#include <QString>
#include <optional>

namespace forma_de_script {

struct Arquivo {
    QString nome;
    QByteArray bytes;
};

// Empty when the text is not one call of the form or its bytes do not inflate.
std::optional<Arquivo> Ler(const QByteArray& texto);

}  // namespace forma_de_script

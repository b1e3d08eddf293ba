#pragma once
// The independent programs the export tests check their files with
// (ffprobe, ffmpeg, gifsicle). Each is found by name on PATH; a missing one
// fails the test that needs it, since the test command installs them.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace validadores {

struct Saida {
    int codigo = -1;
    QByteArray saida;
    QByteArray erros;
};

// Empty (and the test failed) when the program is not on PATH or does not run.
std::optional<Saida> Executar(const QString& programa, const QStringList& argumentos);

}  // namespace validadores

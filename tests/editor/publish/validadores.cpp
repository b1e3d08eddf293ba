/*
 * Runs an external program to its end and returns its exit code and output; a nonzero code is
 * still a result, left to the caller to judge.
 */
#include "tests/editor/publish/validadores.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

namespace validadores {

std::optional<Saida> Executar(const QString& programa, const QStringList& argumentos) {
    const QString caminho = QStandardPaths::findExecutable(programa);
    if (caminho.isEmpty()) {
        ADD_FAILURE() << programa.toStdString() << " is not on PATH; scripts/deps.sh installs it";
        return std::nullopt;
    }
    QProcess processo;
    processo.start(caminho, argumentos);
    // The wait also fails when the program could not start; after a 60 second timeout, returning
    // destroys processo, which kills the program.
    if (!processo.waitForFinished(60000) || processo.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << programa.toStdString()
                      << " did not finish: " << processo.errorString().toStdString();
        return std::nullopt;
    }
    return Saida{processo.exitCode(), processo.readAllStandardOutput(),
                 processo.readAllStandardError()};
}

}  // namespace validadores

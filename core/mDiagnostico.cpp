#include "core/mDiagnostico.h"

#include <exception>

Q_LOGGING_CATEGORY(DiagnosticoDoNucleo, "vex.core", QtInfoMsg)

QString TextoDaExcecaoAtual() {
    try {
        throw;
    } catch (const std::exception& erro) {
        return QString::fromLocal8Bit(erro.what());
    } catch (...) {
        return QStringLiteral("an exception of no standard kind");
    }
}

void AnotarSeNaoGravou(bool gravou, const QString& caminho) {
    if (!gravou) qCWarning(DiagnosticoDoNucleo) << "The file" << caminho << "was not written";
}

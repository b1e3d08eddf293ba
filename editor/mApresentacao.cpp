/*
 * Times one run of the presentation and formats the result for display. The run is a blocking
 * call: the window and grid are changed before it and put back after it, and the length is the
 * difference of two clock ticks around it.
 */
#include "editor/mApresentacao.h"

#include "core/mObjdef.h"
#include "core/presentation/mPlaymain.h"
#include "platform/clock.h"

#include <QDateTime>
#include <QWidget>

namespace editor {

std::chrono::milliseconds ApresentarProjeto(TEstadoDoEditor& estado, QWidget& janela,
                                            QWidget& grade, const std::function<void()>& executar) {
    // Both are read before anything changes, so a grid that was already hidden stays hidden
    // afterwards.
    const Qt::WindowStates estadoDaJanela = janela.windowState();
    const bool gradeVisivel = grade.isVisible();
    const bool minimizar = estado.PreferenciasDoEditor.MinimizarAoExecutar;
    if (minimizar) {
        // Adding the flag keeps the others, such as maximised, while the window is minimised.
        janela.setWindowState(estadoDaJanela | Qt::WindowMinimized);
        grade.hide();
    }
    TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
    projeto.InicioDaApresentacao = QDateTime::currentDateTime();
    const int64_t inicioMs = platform::clock().tickMs();
    executar();
    const std::chrono::milliseconds duracao(platform::clock().tickMs() - inicioMs);
    // The presentation window puts the settings record back as it found
    // it, so the length is kept only now.
    Modelo.Documento.PropriedadesDoProjeto.DuracaoDaApresentacao = duracao;
    if (minimizar) {
        janela.setWindowState(estadoDaJanela);
        grade.setVisible(gradeVisivel);
    }
    return duracao;
}

std::chrono::milliseconds ApresentarProjeto(TEstadoDoEditor& estado, QWidget& janela,
                                            QWidget& grade) {
    return ApresentarProjeto(estado, janela, grade, ExecutarApresentacao);
}

QString TextoDaDuracao(std::chrono::milliseconds duracao) {
    // The cast drops the fraction: 3725999 ms gives 3725 s, shown as " 01:02:05". Hours are not
    // wrapped, so 100 hours take three digits.
    const qint64 segundos = std::chrono::duration_cast<std::chrono::seconds>(duracao).count();
    return QStringLiteral(" %1:%2:%3")
        .arg(segundos / 3600, 2, 10, QLatin1Char('0'))
        .arg(segundos / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(segundos % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace editor

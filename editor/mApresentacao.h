#pragma once
// The editor's presentation command: the open project presented from the
// page being edited, in the core's presentation window inside the editor's
// own process, and how long it ran.

#include "editor/mEstado.h"

#include <QString>
#include <chrono>
#include <functional>

class QWidget;

namespace editor {

// Runs the presentation with `executar` (the core's, unless a test gives
// its own). With the preference, the main window is minimised and the
// property grid hidden meanwhile, and both are put back afterwards. The
// run's length is kept in the project's settings and returned.
std::chrono::milliseconds ApresentarProjeto(TEstadoDoEditor& estado, QWidget& janela,
                                            QWidget& grade, const std::function<void()>& executar);
std::chrono::milliseconds ApresentarProjeto(TEstadoDoEditor& estado, QWidget& janela,
                                            QWidget& grade);

// The status bar's text for a run's length: a blank and "hh:nn:ss".
QString TextoDaDuracao(std::chrono::milliseconds duracao);

}  // namespace editor

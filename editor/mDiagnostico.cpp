#include "editor/mDiagnostico.h"

namespace editor {

Q_LOGGING_CATEGORY(DiagnosticoDoEditor, "vex.editor", QtInfoMsg)

}  // namespace editor

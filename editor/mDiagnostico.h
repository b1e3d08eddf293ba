#pragma once
// The editor's logging category ("vex.editor"): failures it keeps from the
// user, such as a preference or a recent project that could not be written
// or a password the keyring refused. See platform/logging.h for the
// categories of the other layers.

#include <QLoggingCategory>

namespace editor {

Q_DECLARE_LOGGING_CATEGORY(DiagnosticoDoEditor)

}  // namespace editor

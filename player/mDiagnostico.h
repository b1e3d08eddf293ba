#pragma once
// The player's logging category ("vex.player"): failures of its start-up
// that it keeps from the user. See platform/logging.h for the categories of
// the other layers.

#include <QLoggingCategory>

namespace player {

Q_DECLARE_LOGGING_CATEGORY(DiagnosticoDoPlayer)

}  // namespace player

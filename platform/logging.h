#pragma once
// Where the programs note the failures they keep from the user on purpose:
// one logging category per layer ("vex.platform", "vex.support",
// "vex.core", "vex.player", "vex.editor"), each declared in a header of
// its own layer. They go to standard error as warnings; the environment's
// QT_LOGGING_RULES="vex.*=false" silences them.

#include <QLoggingCategory>

namespace platform {

// A module that does not load or lacks its entry point; a web engine that
// cannot start.
Q_DECLARE_LOGGING_CATEGORY(platformLog)

}  // namespace platform

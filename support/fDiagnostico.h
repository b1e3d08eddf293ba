#pragma once
// The support layer's logging category ("vex.support"): failures its
// routines keep from the user, such as a desktop setting that could not be
// written. See platform/logging.h for the categories of the other layers.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(DiagnosticoDoSuporte)

#include "support/fDiagnostico.h"

Q_LOGGING_CATEGORY(DiagnosticoDoSuporte, "vex.support", QtInfoMsg)

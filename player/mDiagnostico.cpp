#include "player/mDiagnostico.h"

namespace player {

Q_LOGGING_CATEGORY(DiagnosticoDoPlayer, "vex.player", QtInfoMsg)

}  // namespace player

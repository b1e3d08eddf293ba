#include "platform/logging.h"

namespace platform {

Q_LOGGING_CATEGORY(platformLog, "vex.platform", QtInfoMsg)

}  // namespace platform

#include "platform/filesizelimit.h"

#include <csignal>

namespace platform {
namespace {

// Nothing to do: the write that raised the signal fails all the same.
void onFileSizeLimit(int) {}

}  // namespace

// A handler rather than ignoring the signal: an ignored signal stays
// ignored in the programs this one starts (the web engine's processes, a
// script's FileExec), while a handler goes back to the default at exec.
void failWritesPastFileSizeLimit() {
    struct sigaction action {};
    action.sa_handler = onFileSizeLimit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGXFSZ, &action, nullptr);
}

}  // namespace platform

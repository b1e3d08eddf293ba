#pragma once
// Blocking work that must not freeze the window: it runs on a thread of its
// own while the calling thread keeps pumping window messages, and the call
// returns only when the work has finished, so the caller keeps its plain
// blocking flow (a script waits for its download) while the page paints.
// The work must not touch widgets or the system's state.

#include <functional>

namespace platform {

// afterPump, when given, runs on the calling thread after every pump (to
// pass on a stop the pumped messages asked for).
bool runOffUiThread(const std::function<bool()>& work, const std::function<void()>& afterPump = {});

}  // namespace platform

#pragma once
// How long a network transfer waits on a silent server, and how its caller
// ends it early: shared by the transfers, the mail and their curl session.

#include <functional>

namespace platform {

// A server that takes no connection, or that stops sending and taking
// bytes, is given up after these, whatever the whole transfer may take.
inline constexpr int ConnectTimeoutMs = 10'000;
inline constexpr int IdleTimeoutS = 30;  // less than a byte a second for so long

// Asked on the UI thread while a transfer runs: true ends it (the user
// pressed Esc, say).
using TransferCancelled = std::function<bool()>;

}  // namespace platform

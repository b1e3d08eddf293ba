#pragma once
// Time as the system reads it: a millisecond tick count and a sleep. Tests
// install a fake so timed behaviour runs deterministically and instantly.

#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t tickMs() = 0;      // monotonic milliseconds
    virtual void sleepMs(int ms) = 0;  // blocks without spinning
};

Clock& clock();
// Installs a clock (not owned); nullptr restores the real one.
void setClock(Clock* replacement);

}  // namespace platform

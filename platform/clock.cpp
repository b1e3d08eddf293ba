/*
 * Hands out the clock in use: the installed replacement, or else a real one whose ticks count from
 * the first call of clock().
 */
#include "platform/clock.h"

#include <QElapsedTimer>
#include <QThread>

namespace platform {
namespace {

class SystemClock final : public Clock {
public:
    SystemClock() { timer_.start(); }
    int64_t tickMs() override { return timer_.elapsed(); }
    void sleepMs(int ms) override {
        // The cast to unsigned would turn a negative ms into an enormous wait.
        if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
    }

private:
    QElapsedTimer timer_;
};

Clock* installed = nullptr;

}  // namespace

Clock& clock() {
    static SystemClock system;
    return installed ? *installed : system;
}

void setClock(Clock* replacement) { installed = replacement; }

}  // namespace platform

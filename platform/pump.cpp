#include "platform/pump.h"

#include <QCoreApplication>

#include <chrono>

namespace platform {
namespace {

class QtPump final : public MessagePump {
public:
    void processEvents() override {
        if (!QCoreApplication::instance()) return;
        QCoreApplication::processEvents();
        last_ = std::chrono::steady_clock::now();
    }
    // Qt's loop costs far more than a short step: it runs at most every
    // 2 ms, which keeps the window as responsive as running it every time.
    void processEventsBetweenSteps() override {
        if (std::chrono::steady_clock::now() - last_ >= Interval) processEvents();
    }

private:
    static constexpr std::chrono::milliseconds Interval{2};
    std::chrono::steady_clock::time_point last_;
};

MessagePump* installed = nullptr;

}  // namespace

MessagePump& messagePump() {
    static QtPump qt;
    return installed ? *installed : qt;
}

void setMessagePump(MessagePump* replacement) { installed = replacement; }

}  // namespace platform

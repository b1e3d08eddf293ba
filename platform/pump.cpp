#include "platform/pump.h"

#include <QCoreApplication>

namespace platform {
namespace {

class QtPump final : public MessagePump {
public:
    void processEvents() override {
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
    }
};

MessagePump* installed = nullptr;

}  // namespace

MessagePump& messagePump() {
    static QtPump qt;
    return installed ? *installed : qt;
}

void setMessagePump(MessagePump* replacement) { installed = replacement; }

}  // namespace platform

#pragma once
// Pumping pending window messages between the steps of a long operation.
// Tests replace it to observe or drive what happens between steps.

namespace platform {

class MessagePump {
public:
    virtual ~MessagePump() = default;
    virtual void processEvents() = 0;
};

MessagePump& messagePump();
void setMessagePump(MessagePump* replacement);  // nullptr restores Qt's
inline void processMessages() { messagePump().processEvents(); }

}  // namespace platform

#pragma once
// Pumping pending window messages between the steps of a long operation.
// Tests replace it to observe or drive what happens between steps.

namespace platform {

class MessagePump {
public:
    virtual ~MessagePump() = default;
    virtual void processEvents() = 0;
    // Between the many short steps of one run (the lines of a script): a
    // pump may skip what comes sooner than anyone could tell.
    virtual void processEventsBetweenSteps() { processEvents(); }
};

MessagePump& messagePump();
void setMessagePump(MessagePump* replacement);  // nullptr restores Qt's
inline void processMessages() { messagePump().processEvents(); }
inline void processMessagesBetweenSteps() { messagePump().processEventsBetweenSteps(); }

}  // namespace platform

#pragma once
// A pointer that only records: where it was put, and when (on the installed
// clock) its primary button went down and up. Installs itself while alive.

#include "platform/clock.h"
#include "platform/pointer.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <cstdint>

namespace testing_fakes {

class FakePointer final : public platform::Pointer {
public:
    struct Press {
        bool down;
        int64_t atMs;
    };
    FakePointer() { platform::setPointer(this); }
    ~FakePointer() override { platform::setPointer(nullptr); }
    QPoint position() override { return at; }
    bool moveTo(QPoint screenPos) override {
        if (movesLeft == 0) return false;
        if (movesLeft > 0) --movesLeft;
        at = screenPos;
        path.append(screenPos);
        return true;
    }
    void pressPrimary() override { presses.append({true, platform::clock().tickMs()}); }
    void releasePrimary() override { presses.append({false, platform::clock().tickMs()}); }

    QPoint at;
    QList<QPoint> path;
    QList<Press> presses;
    int movesLeft = -1;  // moves that succeed before the pointer sticks; -1 all
};

}  // namespace testing_fakes

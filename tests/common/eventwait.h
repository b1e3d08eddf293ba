#pragma once
// Waiting for a condition with the event loop running. QTest::qWaitFor
// sleeps between its rounds of events, and the web engine needs hundreds of
// quick rounds to show a page: under it, a page that loads in half a second
// takes three.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>

namespace testing_fakes {

// True once the condition holds; false when timeoutMs passed first.
inline bool waitInEventLoop(const std::function<bool()>& condition, int timeoutMs) {
    if (condition()) return true;
    QEventLoop loop;
    QElapsedTimer elapsed;
    elapsed.start();
    bool held = false;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        held = condition();
        if (held || elapsed.elapsed() > timeoutMs) loop.quit();
    });
    tick.start(10);
    loop.exec();
    return held;
}

}  // namespace testing_fakes

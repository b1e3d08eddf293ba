#include "platform/pump.h"

#include "tests/common/fakes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <thread>

namespace {

// Qt's loop between steps: a step that comes once the interval has passed
// delivers what is waiting.
TEST(Pump, BetweenStepsQtsLoopRunsOnceTheIntervalHasPassed) {
    platform::processMessages();
    bool entregue = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { entregue = true; }, Qt::QueuedConnection);
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    platform::processMessagesBetweenSteps();
    EXPECT_TRUE(entregue);
}

// A pump that replaces Qt's (the tests' own) sees every step.
TEST(Pump, AReplacedPumpSeesEveryStep) {
    testing_fakes::FakePump bomba;
    for (int i = 0; i < 3; ++i) platform::processMessagesBetweenSteps();
    platform::processMessages();
    EXPECT_EQ(bomba.count, 4);
}

}  // namespace

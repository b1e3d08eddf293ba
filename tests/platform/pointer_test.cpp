#include "platform/pointer.h"

#include "tests/common/eventwait.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

TEST(Pointer, ClicksReachTheWidgetUnderThePointerThroughTheQueue) {
    QWidget window;
    window.setGeometry(100, 100, 200, 120);
    auto* button = new QPushButton(QStringLiteral("&Sí"), &window);
    button->setGeometry(20, 30, 89, 28);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(button, &QPushButton::clicked);

    const QPoint target = button->mapToGlobal(QPoint(10, 10));
    platform::Pointer& pointer = platform::pointer();
    ASSERT_TRUE(pointer.moveTo(target));
    EXPECT_EQ(pointer.position(), target);
    // Queued as real clicks are, so a click's handler that clicks again
    // does not run inside itself.
    pointer.pressPrimary();
    EXPECT_FALSE(button->isDown());
    ASSERT_TRUE(testing_fakes::waitInEventLoop([&] { return button->isDown(); }, 5000));
    pointer.releasePrimary();
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_TRUE(testing_fakes::waitInEventLoop([&] { return clicked.count() == 1; }, 5000));
}

TEST(Pointer, NotBusyClearsTheHourglassWhoeverSetIt) {
    {
        platform::BusyCursor busy;
        ASSERT_TRUE(QGuiApplication::overrideCursor());
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        platform::setBusyCursor(true);  // a nested hourglass does not stack
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

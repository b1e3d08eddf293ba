#include "platform/pointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

namespace platform {
namespace {

// Clicks are delivered to the top-level window under the pointer, which
// passes them to the widget there as it does with real clicks (grab and
// focus included). They wait in the queue as real clicks do: a click action
// that clicks would otherwise run itself again from inside itself, without
// end. Each event is made only when its turn comes, and handed over at
// once: a mouse event made ahead and posted does not keep its position, Qt
// keeping the points of all mouse events in one record of the mouse that
// the real events handled meanwhile rewrite (the release of a click action
// that moved the pointer and clicked came back at the user's own click,
// and ran that action again instead of clicking where the pointer was).
class QtPointer final : public Pointer {
public:
    QPoint position() override { return QCursor::pos(); }
    bool moveTo(QPoint screenPos) override {
        QCursor::setPos(screenPos);
        return QCursor::pos() == screenPos;
    }
    void pressPrimary() override { queue(QEvent::MouseButtonPress, Qt::LeftButton); }
    void releasePrimary() override { queue(QEvent::MouseButtonRelease, Qt::NoButton); }

private:
    static void queue(QEvent::Type type, Qt::MouseButtons buttons) {
        const QPoint global = QCursor::pos();
        const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [=] { send(type, buttons, global, modifiers); },
            Qt::QueuedConnection);
    }
    static void send(QEvent::Type type, Qt::MouseButtons buttons, QPoint global,
                     Qt::KeyboardModifiers modifiers) {
        QWindow* window = QGuiApplication::topLevelAt(global);
        if (!window) return;
        const QPointF local = window->mapFromGlobal(global);
        QMouseEvent event(type, local, local, global, Qt::LeftButton, buttons, modifiers);
        QCoreApplication::sendEvent(window, &event);
    }
};

Pointer* installed = nullptr;

}  // namespace

Pointer& pointer() {
    static QtPointer qt;
    return installed ? *installed : qt;
}

void setPointer(Pointer* replacement) { installed = replacement; }

void setBusyCursor(bool busy) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (!busy) {
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    } else if (QGuiApplication::overrideCursor()) {
        QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

}  // namespace platform

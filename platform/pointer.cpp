#include "platform/pointer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

namespace platform {
namespace {

// Clicks are delivered to the top-level window under the pointer, which
// passes them to the widget there as it does with real clicks (grab and
// focus included). They are queued as real clicks are: a click action that
// clicks would otherwise run itself again from inside itself, without end.
class QtPointer final : public Pointer {
public:
    QPoint position() override { return QCursor::pos(); }
    bool moveTo(QPoint screenPos) override {
        QCursor::setPos(screenPos);
        return QCursor::pos() == screenPos;
    }
    void pressPrimary() override { send(QEvent::MouseButtonPress, Qt::LeftButton); }
    void releasePrimary() override { send(QEvent::MouseButtonRelease, Qt::NoButton); }

private:
    static void send(QEvent::Type type, Qt::MouseButtons buttons) {
        const QPoint global = QCursor::pos();
        QWindow* window = QGuiApplication::topLevelAt(global);
        if (!window) return;
        const QPointF local = window->mapFromGlobal(global);
        QCoreApplication::postEvent(
            window, new QMouseEvent(type, local, local, global, Qt::LeftButton, buttons,
                                    QGuiApplication::keyboardModifiers()));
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

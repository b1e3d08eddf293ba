#pragma once
// The shared look of the dialogs' buttons: a caption lights up while the
// pointer is over its button. Tests move the pointer by sending the move
// straight to the widget and read the caption's colour back.

#include <QApplication>
#include <QColor>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>

namespace testing_fakes {

inline void movePointerOver(QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

inline QColor captionColour(const QPushButton* button) {
    return button->palette().color(QPalette::Active, QPalette::ButtonText);
}

}  // namespace testing_fakes

#pragma once
// The shared look of the dialogs' buttons: a caption lights up while the
// pointer is over its button. Tests move the pointer by sending the move
// straight to the widget and read the caption's colour back.

#include <gtest/gtest.h>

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

// A form's OK and Cancel light up in their colours while the pointer is
// over each, and go back to black once it leaves: over Cancel, then OK,
// then (when given) another widget of the form.
inline void expectOkAndCancelLightUnderThePointer(QPushButton* ok, QPushButton* cancel,
                                                  QWidget* elsewhere = nullptr) {
    movePointerOver(cancel);
    EXPECT_EQ(captionColour(cancel), QColor(Qt::red));
    movePointerOver(ok);
    EXPECT_EQ(captionColour(ok), QColor(Qt::green));
    EXPECT_EQ(captionColour(cancel), QColor(Qt::black));
    if (!elsewhere) return;
    movePointerOver(elsewhere);
    EXPECT_EQ(captionColour(ok), QColor(Qt::black));
}

}  // namespace testing_fakes

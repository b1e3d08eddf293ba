#include "player/mMain.h"

#include <QApplication>
#include <QMessageBox>

int ExecutarPlayer(QApplication& app) {
    app.setApplicationName(QStringLiteral("Quillor"));
    // Presenting a project arrives with the presentation core; until then
    // the player only tells how it is called.
    QMessageBox::information(
        nullptr, QStringLiteral("Quillor"),
        QStringLiteral("Quillor lo permite ejecutar su proyecto desarrollado en el Vextrona."));
    return 0;
}

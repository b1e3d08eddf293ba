#include "editor/mMain.h"

#include <QApplication>

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Vextrona"));
    resize(1024, 768);
}

int ExecutarEditor(QApplication& app) {
    app.setApplicationName(QStringLiteral("Vextrona"));
    TfrmMain window;
    window.show();
    return app.exec();
}

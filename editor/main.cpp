#include "editor/mMain.h"

#include "platform/flash.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The preview plays Flash movies as the Flash-enabled player does.
    platform::setFlashPlayerFolder(platform::flashPlayerFolderBesideProgram());
    return editor::ExecutarEditor(app);
}

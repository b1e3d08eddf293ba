#include "editor/mMain.h"

#include "platform/filesizelimit.h"
#include "platform/flash.h"
#include "platform/fontsetup.h"
#include "platform/memory.h"
#include "support/fFontlib.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::failWritesPastFileSizeLimit();
    // Whole projects are loaded and dropped all run long.
    platform::keepFreedMemoryForReuse();
    platform::readFontConfiguration();
    QApplication app(argc, argv);
    InstalarSubstitutosDeFontes();
    RegistrarFacesDeTahoma();
    // The preview plays Flash movies as the Flash-enabled player does.
    platform::setFlashPlayerFolder(platform::flashPlayerFolderBesideProgram());
    return editor::ExecutarEditor(app);
}

#include "player/mMain.h"

#include "platform/flash.h"
#include "platform/memory.h"
#include "support/fFontlib.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Whole projects are loaded and dropped all run long.
    platform::keepFreedMemoryForReuse();
    QApplication app(argc, argv);
    InstalarSubstitutosDeFontes();
#ifdef VEX_PLAYER_WITH_FLASH
    platform::setFlashPlayerFolder(platform::flashPlayerFolderBesideProgram());
#endif
    return player::ExecutarPlayer(app);
}

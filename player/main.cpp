#include "player/mMain.h"

#include "platform/flash.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
#ifdef VEX_PLAYER_WITH_FLASH
    platform::setFlashPlayerFolder(platform::flashPlayerFolderBesideProgram());
#endif
    return player::ExecutarPlayer(app);
}

#include "player/mMain.h"

#include "platform/filesizelimit.h"
#include "platform/flash.h"
#include "platform/fontsetup.h"
#include "platform/memory.h"
#include "support/fFontlib.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::failWritesPastFileSizeLimit();
    const std::shared_future<void> fontConfiguration =
        platform::readFontConfigurationInBackground();
    // Whole projects are loaded and dropped all run long.
    platform::keepFreedMemoryForReuse();
    QApplication app(argc, argv);
    InstalarSubstitutosDeFontes();
    const std::future<void> fontDatabase =
        platform::buildFontDatabaseInBackground(fontConfiguration, RegistrarFacesDeTahoma);
#ifdef VEX_PLAYER_WITH_FLASH
    platform::setFlashPlayerFolder(platform::flashPlayerFolderBesideProgram());
#endif
    return player::ExecutarPlayer(app);
}

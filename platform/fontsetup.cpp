#include "platform/fontsetup.h"

#include <fontconfig/fontconfig.h>
#include <QFontDatabase>

namespace platform {

// Whichever of this thread and Qt reads the configuration first, the other
// takes the one it read: the library sets its current configuration once,
// atomically.
std::shared_future<void> readFontConfigurationInBackground() {
    return std::async(std::launch::async, [] { FcInit(); }).share();
}

std::future<void> buildFontDatabaseInBackground(std::shared_future<void> configuration,
                                                std::function<void()> addFaces) {
    return std::async(std::launch::async, [configuration, addFaces = std::move(addFaces)] {
        configuration.wait();
        if (addFaces) addFaces();
        (void)QFontDatabase::families();
    });
}

}  // namespace platform

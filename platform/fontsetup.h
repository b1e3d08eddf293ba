#pragma once
// Reading the system's fonts takes a start-up a good part of its time: the
// font configuration (every configuration file, every font folder's cache),
// then Qt's font database built from it, while the first page needs them
// only once its texts are drawn. Threads of their own read them from the
// first moment, beside loading the plugins, connecting to the display and
// reading the project; whatever the page then asks for is found read.
//
// Each future waits for its thread when the last copy of it goes.

#include <functional>
#include <future>

namespace platform {

// Before the application exists.
std::shared_future<void> readFontConfigurationInBackground();
// Once the application exists, after the configuration is read and the
// given faces were added to it; the future must go before the application
// does (Qt guards the database for use from any thread, but not beyond the
// application's life).
std::future<void> buildFontDatabaseInBackground(std::shared_future<void> configuration,
                                                std::function<void()> addFaces = {});

}  // namespace platform

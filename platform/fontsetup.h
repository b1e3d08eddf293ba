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

class QString;

namespace platform {

// Reads the font configuration and makes it the one every font is found
// in. Qt thickens no Type 1 face for bold text (it has no table telling its
// weight), so a family that also comes in another format is found in that
// one alone. Before the application exists.
void readFontConfiguration();
// The same, on a thread of its own.
std::shared_future<void> readFontConfigurationInBackground();
// Once the application exists, after the configuration is read and the
// given faces were added to it; the future must go before the application
// does (Qt guards the database for use from any thread, but not beyond the
// application's life).
std::future<void> buildFontDatabaseInBackground(std::shared_future<void> configuration,
                                                std::function<void()> addFaces = {});

// Qt thickens the strokes of a face that has no bold of its own only below
// 64 pixels, so a large bold title would stand as thin as the text beside
// it; from this call on it thickens them at every size. Before the first
// text is drawn.
void synthesizeBoldAtEverySize();

// Adds a bold face whose strokes are as thin as its regular face's, as its
// family's semibold face: a bold text takes it, keeps its widths and
// heights, and Qt thickens its strokes. False, with a warning, when the
// file cannot be read or holds no face Qt takes.
bool addThinBoldFace(const QString& fileName);

}  // namespace platform

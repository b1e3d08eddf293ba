// The Flash control playing a movie with Ruffle over the real web engine.
// Ruffle takes seconds to start, so one control plays one movie for all the
// tests, which leave it playing.

#include "platform/flash.h"
#include "platform/webengine.h"
#include "tests/common/eventwait.h"
#include "tests/common/imagecompare.h"
#include "tests/common/swfwriter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

constexpr int WaitMs = 30000;
constexpr QRgb Red = 0xFFFF0000, Green = 0xFF00FF00;

class RufflePlaying : public ::testing::Test {
protected:
    // A 200 x 150 movie, blue with a red rectangle at (20, 20) of 100 x 80,
    // stretched over a control of 300 x 100 whose background is green: the
    // rectangle covers x 30 to 180 and y 13 to 67 of it.
    static void SetUpTestSuite() {
        folder = new QTemporaryDir;
        const QString movie = folder->filePath("Rect.swf");
        QFile file(movie);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            testing_swf::MovieWithRectangle({200, 150}, Qt::blue, QRect(20, 20, 100, 80), Qt::red));
        file.close();
        flash = new platform::FlashControl(QStringLiteral(VEX_RUFFLE_FOLDER));
        flash->resize(300, 100);
        flash->setScaleMode(2);
        ASSERT_TRUE(flash->setMovie(movie));
        flash->setBackgroundColor(0x00FF00);
        flash->setQuality(1);
        flash->show();
        flash->play();
    }
    static void TearDownTestSuite() {
        delete flash;
        delete folder;
    }

    static QImage picture() {
        return flash->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static bool showsTheRectangle() {
        return testing_fakes::waitInEventLoop([] { return picture().pixel(105, 40) == Red; },
                                              WaitMs);
    }
    static bool playingBecomes(bool playing) {
        return testing_fakes::waitInEventLoop([&] { return flash->isPlaying() == playing; },
                                              WaitMs);
    }

    static inline QTemporaryDir* folder = nullptr;
    static inline platform::FlashControl* flash = nullptr;
};

TEST_F(RufflePlaying, TheMovieFillsTheControlExactlyOnItsBackgroundColour) {
    ASSERT_TRUE(showsTheRectangle());
    const QImage shown = picture();
    EXPECT_TRUE(testing_images::PixelIs(shown, 170, 60, Red, 8));  // only when stretched
    EXPECT_TRUE(testing_images::PixelIs(shown, 40, 20, Red, 8));
    EXPECT_TRUE(testing_images::PixelIs(shown, 250, 80, Green, 8));
    EXPECT_TRUE(testing_images::PixelIs(shown, 10, 5, Green, 8));
}

TEST_F(RufflePlaying, StopPlayAndRewindChangeRufflesPlayingState) {
    ASSERT_TRUE(playingBecomes(true));
    flash->stop();
    EXPECT_TRUE(playingBecomes(false));
    flash->play();
    EXPECT_TRUE(playingBecomes(true));
    flash->rewind();
    EXPECT_TRUE(playingBecomes(true));
    EXPECT_TRUE(showsTheRectangle());
}

TEST_F(RufflePlaying, VariablesRuffleCannotReachAreEmptyAndNamesNeverRunAsScript) {
    ASSERT_TRUE(playingBecomes(true));
    EXPECT_EQ(flash->getVariable("noSuchVariable"), "");
    flash->setVariable("x\"]); document.body.remove(); ([\"", "1");
    EXPECT_EQ(flash->getVariable("x\"]); quillor.stop(); ([\""), "");
    EXPECT_TRUE(flash->isPlaying());
    EXPECT_TRUE(showsTheRectangle());
}

TEST_F(RufflePlaying, EveryWindowOfTheControlCarriesItsWindowClass) {
    const QList<QWidget*> windows = flash->findChildren<QWidget*>();
    ASSERT_FALSE(windows.isEmpty());
    for (const QWidget* window : windows)
        EXPECT_EQ(platform::windowClassAt(window), platform::FlashWindowClass)
            << window->metaObject()->className();
}

}  // namespace

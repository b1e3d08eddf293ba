#include "platform/media.h"

#include "tests/common/eventwait.h"
#include "tests/common/fakes.h"
#include "tests/common/imagecompare.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>
#include <memory>

namespace {

using Mode = platform::MediaPlayer::Mode;

// The sample project's sounds: one of each kind the sound channels play.
QString SampleSound(const QString& name) {
    return testing_fakes::caminhoDoRepositorio(QStringLiteral("resources/sample/demo__%data%/") +
                                               name);
}

constexpr int WaitMs = 10000;

// Whether the panel's video surface receives some pictures within the wait.
bool ReceivesPictures(QWidget& panel) {
    auto* sink = panel.findChild<QVideoSink*>();
    if (!sink) return false;
    int pictures = 0;
    const QObject counting;
    QObject::connect(sink, &QVideoSink::videoFrameChanged, &counting,
                     [&pictures](const QVideoFrame& frame) {
                         if (frame.isValid()) ++pictures;
                     });
    return QTest::qWaitFor([&] { return pictures >= 3; }, WaitMs);
}

struct SoundCase {
    const char* file;
    // Without the synthesizer element or its soundfont a MIDI file cannot
    // be played; the device must then close quietly rather than hang.
    bool mayBeUnplayable;
};

class SoundFiles : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundFiles, PlayToTheEndAndRestart) {
    auto device = platform::createMediaPlayer();
    int ends = 0;
    device->setEndHandler([&] { ++ends; });
    ASSERT_TRUE(device->open(SampleSound(GetParam().file)));
    EXPECT_EQ(device->mode(), Mode::Stopped);
    device->play();
    EXPECT_EQ(device->mode(), Mode::Playing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return device->atEnd() || !device->isOpen(); }, WaitMs));
    if (!device->isOpen()) {
        EXPECT_TRUE(GetParam().mayBeUnplayable) << GetParam().file << " could not be played";
        return;
    }
    EXPECT_EQ(device->mode(), Mode::Stopped);
    EXPECT_GT(device->lengthMs(), 0);
    EXPECT_EQ(device->positionMs(), device->lengthMs());
    EXPECT_EQ(ends, 1);

    device->rewindAndPlay();
    EXPECT_FALSE(device->atEnd());
    EXPECT_EQ(device->mode(), Mode::Playing);
    EXPECT_TRUE(QTest::qWaitFor([&] { return device->atEnd(); }, WaitMs));
    EXPECT_EQ(ends, 2);
}

INSTANTIATE_TEST_SUITE_P(Media, SoundFiles,
                         ::testing::Values(SoundCase{"campana.wav", false},
                                           SoundCase{"musica.mp3", false},
                                           SoundCase{"tema.mid", true}));

// A video's pictures have a size the editor gives its object; a sound's
// have none.
TEST(Media, AVideoTellsTheSizeOfItsPictures) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString filme = pasta.filePath(QStringLiteral("filme.avi"));
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-loglevel", "error", "-f", "lavfi", "-i",
                                            "color=c=red:s=64x48:d=0.2", "-c:v", "mjpeg", filme});
    ASSERT_TRUE(ffmpeg.waitForFinished(WaitMs));
    ASSERT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().toStdString();

    auto device = platform::createMediaPlayer();
    EXPECT_EQ(device->videoSize(), QSize());
    ASSERT_TRUE(device->open(filme));
    EXPECT_EQ(device->videoSize(), QSize(64, 48));
    ASSERT_TRUE(device->open(SampleSound(QStringLiteral("campana.wav"))));
    EXPECT_FALSE(device->videoSize().isValid());
}

// A short film with sound, made by ffmpeg from a test pattern or the
// pictures given.
QString MakeFilm(const QTemporaryDir& folder, const QString& name, const QStringList& codecs,
                 const QString& pictures = QStringLiteral("testsrc=s=64x48:d=1")) {
    const QString film = folder.filePath(name);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-loglevel", "error", "-f", "lavfi", "-i",
                                                       pictures, "-f", "lavfi", "-i", "sine=d=1"} +
                                               codecs + QStringList{film});
    if (!ffmpeg.waitForFinished(WaitMs) || ffmpeg.exitCode() != 0) return {};
    return film;
}

// The window opens its video, gives it the panel and plays it at once.
// Played while GStreamer still prerolled, or shown on a surface given only
// after the file was opened, a video now and then stayed black for good:
// so each film is played a few times over.
TEST(Media, AVideoPlayedAtOnceShowsItsPictures) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString films[] = {
        MakeFilm(folder, QStringLiteral("mjpeg.avi"), {"-c:v", "mjpeg", "-c:a", "pcm_s16le"}),
        MakeFilm(folder, QStringLiteral("theora.ogv"), {"-c:v", "libtheora", "-c:a", "libvorbis"}),
        MakeFilm(folder, QStringLiteral("mpeg4.avi"), {"-c:v", "mpeg4", "-c:a", "libmp3lame"}),
    };
    constexpr int Rounds = 2;
    QWidget panel;
    panel.resize(64, 48);
    panel.show();
    for (const QString& film : films) {
        ASSERT_FALSE(film.isEmpty());
        for (int round = 0; round < Rounds; ++round) {
            auto device = platform::createMediaPlayer();
            ASSERT_TRUE(device->open(film));
            device->setDisplay(&panel);
            device->play();
            EXPECT_TRUE(ReceivesPictures(panel)) << film.toStdString() << ", round " << round;
            device->setDisplay(nullptr);
        }
    }
}

// The pictures fill the display, whatever its shape, and go with it.
TEST(Media, AVideosPicturesFillItsDisplay) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString film = MakeFilm(folder, QStringLiteral("rojo.avi"), {"-c:v", "mjpeg"},
                                  QStringLiteral("color=c=red:s=32x24:d=2"));
    ASSERT_FALSE(film.isEmpty());
    QWidget panel;
    panel.resize(120, 40);
    panel.show();
    auto device = platform::createMediaPlayer();
    ASSERT_TRUE(device->open(film));
    device->setDisplay(&panel);
    device->play();
    const QColor red(255, 0, 0);
    const auto shown = [&] { return panel.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    testing_fakes::waitInEventLoop(
        [&] { return testing_images::PixelIs(shown(), 60, 20, red, 40); }, WaitMs);
    EXPECT_TRUE(testing_images::AreaIs(shown(), panel.rect(), red, 40));

    device->setDisplay(nullptr);
    EXPECT_TRUE(panel.findChildren<QWidget*>().isEmpty());
}

// The window opens and plays its sounds and its video at each page and
// closes them at the next, however quickly the pages turn, while GStreamer
// builds each medium on threads of its own. Hundreds of quick turns, each
// leaving the media at another moment of their building (some devices let
// go of with them), all go through, and the devices still play after.
TEST(Media, HundredsOfQuickPageTurnsWithSoundsAndAVideo) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString film =
        MakeFilm(folder, QStringLiteral("filme.avi"), {"-c:v", "mjpeg", "-c:a", "pcm_s16le"});
    ASSERT_FALSE(film.isEmpty());
    const QString sounds[] = {SampleSound(QStringLiteral("campana.wav")),
                              SampleSound(QStringLiteral("musica.mp3")), film};
    QWidget panel;
    panel.resize(64, 48);
    panel.show();
    constexpr int Channels = 3;
    std::unique_ptr<platform::MediaPlayer> channels[Channels];
    auto video = platform::createMediaPlayer();
    video->setDisplay(&panel);

    constexpr int Turns = 200;
    for (int turn = 0; turn < Turns; ++turn) {
        auto& channel = channels[turn % Channels];
        if (!channel || turn % 7 == 0) channel = platform::createMediaPlayer();
        ASSERT_TRUE(channel->open(sounds[turn % 3])) << "turn " << turn;
        channel->play();
        EXPECT_EQ(channel->mode(), Mode::Playing) << "turn " << turn;
        if (turn % 2 == 0) {
            ASSERT_TRUE(video->open(film)) << "turn " << turn;
            video->play();
        }
        if (turn % 5 == 0) channels[(turn + 1) % Channels].reset();
        if (turn % 3 == 0) video->close();
        QTest::qWait(turn % 4);
    }
    for (auto& channel : channels) channel.reset();

    ASSERT_TRUE(video->open(film));
    video->play();
    EXPECT_TRUE(ReceivesPictures(panel));
    auto sound = platform::createMediaPlayer();
    ASSERT_TRUE(sound->open(sounds[0]));
    sound->play();
    EXPECT_TRUE(QTest::qWaitFor([&] { return sound->atEnd(); }, WaitMs));
}

TEST(Media, MissingFileLeavesTheDeviceClosedAndInert) {
    auto device = platform::createMediaPlayer();
    EXPECT_FALSE(device->open(QStringLiteral("/no/such/folder/x.wav")));
    EXPECT_FALSE(device->open(QString()));
    device->play();
    device->setPositionMs(100);
    EXPECT_EQ(device->mode(), Mode::Closed);
    EXPECT_FALSE(device->atEnd());
    EXPECT_EQ(device->lengthMs(), 0);
}

TEST(Media, OpensAPathWrittenWithBackslashesAndOtherCase) {
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::copy(SampleSound(QStringLiteral("campana.wav")),
                            folder.filePath(QStringLiteral("Campana.WAV"))));
    auto device = platform::createMediaPlayer();
    EXPECT_TRUE(device->open(folder.path() + QStringLiteral("\\campana.wav")));
}

TEST(Media, AFileThatIsNoMediumClosesQuietly) {
    QTemporaryDir folder;
    QFile noise(folder.filePath(QStringLiteral("ruido.wav")));
    ASSERT_TRUE(noise.open(QIODevice::WriteOnly));
    QByteArray bytes(3000, '\0');
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 7919 + 13) % 251);
    noise.write(bytes);
    noise.close();

    auto device = platform::createMediaPlayer();
    ASSERT_TRUE(device->open(noise.fileName()));
    device->play();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !device->isOpen(); }, WaitMs));
    EXPECT_FALSE(device->atEnd());
}

TEST(Media, PauseAndStopKeepThePositionAndCloseForgetsTheFile) {
    auto device = platform::createMediaPlayer();
    ASSERT_TRUE(device->open(SampleSound(QStringLiteral("musica.mp3"))));
    device->play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return device->positionMs() > 100; }, WaitMs));
    device->pause();
    EXPECT_EQ(device->mode(), Mode::Paused);
    // The backend may still report where it stopped a moment later: wait
    // until the position holds still.
    const auto holdsStill = [&] {
        const int64_t before = device->positionMs();
        QTest::qWait(50);
        return device->positionMs() == before;
    };
    ASSERT_TRUE(QTest::qWaitFor(holdsStill, WaitMs));
    const int64_t paused = device->positionMs();
    QTest::qWait(200);
    EXPECT_EQ(device->positionMs(), paused);
    device->stop();
    EXPECT_EQ(device->mode(), Mode::Stopped);
    EXPECT_FALSE(device->atEnd());

    device->close();
    EXPECT_EQ(device->mode(), Mode::Closed);
    device->play();
    EXPECT_EQ(device->mode(), Mode::Closed);
}

}  // namespace

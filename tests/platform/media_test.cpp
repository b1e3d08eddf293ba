#include "platform/media.h"

#include "tests/common/eventwait.h"
#include "tests/common/fakes.h"
#include "tests/common/imagecompare.h"
#include "tests/common/logcapture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <thread>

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

// A 440 Hz tone of the length given, written here as a plain 16-bit WAV.
QString MakeTone(const QTemporaryDir& folder, const QString& name, int lengthMs) {
    constexpr int Rate = 22050;
    const int samples = Rate * lengthMs / 1000;
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly)) return {};
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 dataBytes = quint32(samples) * 2;
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(Rate) << quint32(Rate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (int i = 0; i < samples; ++i)
        out << qint16(8000 * std::sin(2 * std::numbers::pi * 440 * i / Rate));
    return file.fileName();
}

// Long enough for a short medium to end, short enough that a lost end does
// not hold the test up for long.
constexpr int EndWaitMs = 3000;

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

// A file that cannot be played closes the device, and one warning says
// which and why; the surface its pictures were to be shown on hides, so
// the page shows where it stood.
class FilesThatAreNoMedium : public ::testing::TestWithParam<const char*> {};

TEST_P(FilesThatAreNoMedium, CloseWithOneWarningAndHideTheirSurface) {
    QTemporaryDir folder;
    QFile noise(folder.filePath(QString::fromUtf8(GetParam())));
    ASSERT_TRUE(noise.open(QIODevice::WriteOnly));
    QByteArray bytes(3000, '\0');
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 7919 + 13) % 251);
    noise.write(bytes);
    noise.close();
    const QColor page(200, 30, 40);
    QWidget window;
    window.resize(80, 60);
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, page);
    window.setPalette(colours);
    window.setAutoFillBackground(true);
    QWidget panel(&window);
    panel.setGeometry(10, 10, 40, 30);
    window.show();

    const testing_fakes::LogCapture log;
    auto device = platform::createMediaPlayer();
    ASSERT_TRUE(device->open(noise.fileName()));
    device->setDisplay(&panel);
    device->play();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !device->isOpen(); }, WaitMs));
    EXPECT_FALSE(device->atEnd());
    QTest::qWait(100);  // whatever else GStreamer had to say of it
    const QStringList warnings = log.warnings("vex.platform");
    ASSERT_EQ(warnings.size(), 1) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warnings[0].contains(noise.fileName())) << warnings[0].toStdString();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(testing_images::AreaIs(
        window.grab().toImage().convertToFormat(QImage::Format_RGB32), panel.geometry(), page));
}

INSTANTIATE_TEST_SUITE_P(Media, FilesThatAreNoMedium, ::testing::Values("ruido.wav", "roto.mp4"));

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

// A page that moves on at its sound's end waits for the news of that end:
// each of hundreds of short sounds reports it, once, whether it was played
// at once after the open, while GStreamer still loaded it, or once it had
// loaded.
TEST(Media, EveryPlayOfAShortSoundReportsItsEnd) {
    QTemporaryDir folder;
    const QString tone = MakeTone(folder, QStringLiteral("tono.wav"), 60);
    ASSERT_FALSE(tone.isEmpty());
    auto device = platform::createMediaPlayer();
    int ends = 0;
    device->setEndHandler([&] { ++ends; });
    constexpr int Plays = 300;
    int lost = 0;
    for (int play = 0; play < Plays; ++play) {
        ASSERT_TRUE(device->open(tone)) << "play " << play;
        if (play % 2) device->videoSize();  // waits for the load
        device->play();
        if (!testing_fakes::waitInEventLoop([&] { return device->atEnd(); }, EndWaitMs)) ++lost;
    }
    EXPECT_EQ(lost, 0) << "of " << Plays << " plays";
    EXPECT_EQ(ends, Plays);
}

// A channel that plays continuously, or a video that repeats, is rewound
// and played again at each end, from the loop's timer as the page loop
// does it: it goes on ending and starting again.
struct LoopCase {
    const char* name;
    int restarts;
};

class LoopedMedia : public ::testing::TestWithParam<LoopCase> {};

TEST_P(LoopedMedia, RestartAtEveryEnd) {
    QTemporaryDir folder;
    const QString name = QString::fromUtf8(GetParam().name);
    const QString file =
        name.endsWith(QLatin1String(".wav"))
            ? MakeTone(folder, name, 100)
            : MakeFilm(folder, name, {"-c:v", "mjpeg", "-c:a", "pcm_s16le", "-shortest"},
                       QStringLiteral("testsrc=s=64x48:d=0.2"));
    ASSERT_FALSE(file.isEmpty());
    auto device = platform::createMediaPlayer();
    int ends = 0;
    device->setEndHandler([&] {
        ++ends;
        QTimer::singleShot(0, [&] { device->rewindAndPlay(); });
    });
    ASSERT_TRUE(device->open(file));
    device->play();
    const int restarts = GetParam().restarts;
    for (int end = 1; end <= restarts; ++end)
        if (!testing_fakes::waitInEventLoop([&] { return ends >= end; }, EndWaitMs)) break;
    EXPECT_EQ(ends, restarts);
}

INSTANTIATE_TEST_SUITE_P(
    Media, LoopedMedia, ::testing::Values(LoopCase{"tono.wav", 150}, LoopCase{"filme.avi", 40}),
    [](const auto& info) {
        return QFileInfo(QString::fromUtf8(info.param.name)).suffix().toStdString();
    });

// Orders given while GStreamer still loads the medium wait for the load: a
// position, a play and a pause given at once after the open, each round
// at another moment of the loading, leave the medium paused at that
// position once it has loaded.
TEST(Media, APositionAndAPauseGivenBeforeTheLoadHold) {
    QTemporaryDir folder;
    const QString tone = MakeTone(folder, QStringLiteral("tono.wav"), 400);
    ASSERT_FALSE(tone.isEmpty());
    auto device = platform::createMediaPlayer();
    constexpr int Rounds = 150;
    constexpr int64_t PositionMs = 300;
    int held = 0;
    for (int round = 0; round < Rounds; ++round) {
        ASSERT_TRUE(device->open(tone)) << "round " << round;
        std::this_thread::sleep_for(std::chrono::milliseconds(round % 5));
        device->setPositionMs(PositionMs);
        device->play();
        device->pause();
        const auto atThePosition = [&] {
            return std::abs(device->positionMs() - PositionMs) <= 20;
        };
        if (!testing_fakes::waitInEventLoop(atThePosition, EndWaitMs)) continue;
        QTest::qWait(150);  // more than the rest of the tone
        if (atThePosition() && device->mode() == Mode::Paused && !device->atEnd()) ++held;
    }
    EXPECT_EQ(held, Rounds);
}

// The pictures of a video wait for a busy device's thread one at a time:
// those decoded while the thread was held up are handed over as the latest
// one, not all of them after it.
TEST(Media, PicturesWaitOneAtATimeForABusyThread) {
    QTemporaryDir folder;
    const QString film = MakeFilm(folder, QStringLiteral("largo.avi"), {"-c:v", "mjpeg", "-an"},
                                  QStringLiteral("testsrc=s=64x48:r=25:d=20"));
    ASSERT_FALSE(film.isEmpty());
    QWidget panel;
    panel.resize(64, 48);
    panel.show();
    auto device = platform::createMediaPlayer();
    ASSERT_TRUE(device->open(film));
    device->setDisplay(&panel);
    device->play();
    ASSERT_TRUE(ReceivesPictures(panel));
    auto* sink = panel.findChild<QVideoSink*>();
    ASSERT_TRUE(sink);
    int handedOver = 0;
    const QObject counting;
    QObject::connect(sink, &QVideoSink::videoFrameChanged, &counting,
                     [&handedOver](const QVideoFrame&) { ++handedOver; });
    constexpr int Rounds = 40;
    int mostAtOnce = 0;
    for (int round = 0; round < Rounds; ++round) {
        // Some eight pictures are decoded meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(320));
        handedOver = 0;
        QCoreApplication::processEvents();
        mostAtOnce = std::max(mostAtOnce, handedOver);
        QTest::qWait(20);
    }
    // The latest picture, and at most one more decoded while it was shown.
    EXPECT_LE(mostAtOnce, 2);
    EXPECT_GE(mostAtOnce, 1);
}

}  // namespace

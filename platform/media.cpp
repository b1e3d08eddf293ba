#include "platform/media.h"

#include "platform/paths.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoSink>
#include <QVideoWidget>

namespace platform {
namespace {

// QMediaPlayer loads and reports asynchronously; the mode is kept here so
// the device answers at once, as the callers expect of a device they have
// just told what to do.
class QtMediaPlayer final : public MediaPlayer {
public:
    QtMediaPlayer() {
        player_.setAudioOutput(&output_);
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                         [this](QMediaPlayer::MediaStatus status) { statusChanged(status); });
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_,
                         [this](QMediaPlayer::Error error) {
                             if (error != QMediaPlayer::NoError) markClosed();
                         });
    }

    bool open(const QString& path) override {
        close();
        const QString resolved = paths::resolve(path);
        if (path.trimmed().isEmpty() || !QFileInfo(resolved).isFile()) return false;
        player_.setSource(QUrl::fromLocalFile(resolved));
        mode_ = Mode::Stopped;
        return true;
    }

    void close() override {
        markClosed();
        player_.stop();
        player_.setSource(QUrl());
    }

    void play() override {
        if (!isOpen()) return;
        ended_ = false;
        mode_ = Mode::Playing;
        player_.play();
    }

    void pause() override { halt(Mode::Paused); }
    void stop() override { halt(Mode::Stopped); }
    Mode mode() const override { return mode_; }

    int64_t positionMs() const override { return ended_ ? lengthMs() : player_.position(); }

    void setPositionMs(int64_t ms) override {
        if (!isOpen()) return;
        ended_ = false;
        player_.setPosition(ms);
    }

    int64_t lengthMs() const override { return isOpen() ? player_.duration() : 0; }
    bool atEnd() const override { return isOpen() && ended_; }

    void setDisplay(QWidget* surface) override {
        if (video_ && video_->parentWidget() == surface) return;
        delete video_.data();
        player_.setVideoOutput(nullptr);
        if (!surface) return;
        video_ = new QVideoWidget(surface);
        video_->setAspectRatioMode(Qt::IgnoreAspectRatio);
        auto* layout = surface->layout() ? surface->layout() : new QVBoxLayout(surface);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(video_);
        player_.setVideoOutput(video_.data());
    }

    // The size of the first picture, prerolled into a sink of our own by a
    // pause (which shows nothing and plays no sound).
    QSize videoSize() override {
        if (!isOpen()) return {};
        QVideoSink sink;
        QObject* output = player_.videoOutput();
        player_.setVideoOutput(&sink);
        player_.pause();
        QElapsedTimer espera;
        espera.start();
        while (isOpen() && !sink.videoSize().isValid() && espera.elapsed() < LoadWaitMs &&
               !(loaded() && !player_.hasVideo()))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const QSize size = sink.videoSize();
        player_.stop();
        player_.setVideoOutput(output);
        return size.isEmpty() ? QSize() : size;
    }

private:
    static constexpr int LoadWaitMs = 3000;

    bool loaded() const {
        const QMediaPlayer::MediaStatus status = player_.mediaStatus();
        return status != QMediaPlayer::NoMedia && status != QMediaPlayer::LoadingMedia;
    }

    // From the player's own signals, where the player is not to be changed;
    // the next open or close releases its source.
    void markClosed() {
        mode_ = Mode::Closed;
        ended_ = false;
    }

    void halt(Mode mode) {
        if (!isOpen()) return;
        mode_ = mode;
        player_.pause();
    }

    void statusChanged(QMediaPlayer::MediaStatus status) {
        if (!isOpen()) return;
        if (status == QMediaPlayer::InvalidMedia) {
            markClosed();
        } else if (status == QMediaPlayer::EndOfMedia) {
            ended_ = true;
            mode_ = Mode::Stopped;
        }
    }

    QMediaPlayer player_;
    QAudioOutput output_;
    QPointer<QVideoWidget> video_;
    Mode mode_ = Mode::Closed;
    bool ended_ = false;
};

MediaPlayerFactory& installedFactory() {
    static MediaPlayerFactory factory;
    return factory;
}

}  // namespace

std::unique_ptr<MediaPlayer> createMediaPlayer() {
    if (installedFactory()) return installedFactory()();
    return std::make_unique<QtMediaPlayer>();
}

void setMediaPlayerFactory(MediaPlayerFactory factory) { installedFactory() = std::move(factory); }

}  // namespace platform

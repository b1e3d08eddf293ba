// Qt's media player behind our media device, in a library of its own
// (platform/media.h says why).
#include "platform/media.h"

#include "platform/paths.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMediaPlayer>
#include <QPainter>
#include <QPluginLoader>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

namespace platform {
namespace {

constexpr char BackendInterface[] = "org.qt-project.Qt.QPlatformMediaPlugin";

struct InstalledBackend {
    QString key;
    QString file;
};

const InstalledBackend* backendNamed(const QList<InstalledBackend>& installed, const QString& key) {
    for (const InstalledBackend& backend : installed)
        if (backend.key == key) return &backend;
    return nullptr;
}

// The backends installed, in the order Qt finds them: the media plugin
// folders of the library paths in turn, their files by name, each key
// taken by the first plugin that has it.
QList<InstalledBackend> installedBackends() {
    QList<InstalledBackend> installed;
    for (const QString& folder : QCoreApplication::libraryPaths()) {
        const QDir plugins(folder + QStringLiteral("/multimedia"));
        for (const QString& name : plugins.entryList(QDir::Files)) {
            const QString file = plugins.absoluteFilePath(name);
            const QJsonObject metaData = QPluginLoader(file).metaData();
            if (metaData.value(QStringLiteral("IID")).toString() != QLatin1String(BackendInterface))
                continue;
            const QJsonArray keys = metaData.value(QStringLiteral("MetaData"))
                                        .toObject()
                                        .value(QStringLiteral("Keys"))
                                        .toArray();
            for (const QJsonValue& key : keys)
                if (!backendNamed(installed, key.toString()))
                    installed.append({key.toString(), file});
        }
    }
    return installed;
}

// Qt's media ends the program when the first audio output, player or video
// sink finds no backend to load: none installed, none of the name that
// QT_MEDIA_BACKEND gives, or a plugin that lacks a library of its own. The
// backend Qt would take is loaded here first, picked as Qt picks it: the
// named one, else the first found, passing over ffmpeg when there is
// another. Why it does not load, or nothing.
QString backendFailure() {
    const QList<InstalledBackend> installed = installedBackends();
    QString key = qEnvironmentVariable("QT_MEDIA_BACKEND");
    if (key.isEmpty() && !installed.isEmpty())
        key = installed.size() > 1 && installed[0].key == QLatin1String("ffmpeg")
                  ? installed[1].key
                  : installed[0].key;
    const InstalledBackend* backend = backendNamed(installed, key);
    if (!backend) return QStringLiteral("no media backend named \"%1\" is installed").arg(key);
    QPluginLoader plugin(backend->file);
    return plugin.load() ? QString() : plugin.errorString();
}

// Without a backend there are no devices.
bool backendLoads() {
    static const bool loads = [] {
        const QString failure = backendFailure();
        if (!failure.isEmpty())
            qWarning("Sounds and videos stay silent and empty: %s", qPrintable(failure));
        return failure.isEmpty();
    }();
    return loads;
}

// Where a video's pictures are shown: painted from a sink of our own, so
// the surface is a plain widget of the display. Qt's video widget shows
// them in a window of its own instead, which it hangs under the native
// window of the display's top-level window. Qt makes that native window
// again when the first web view joins the top-level window, and takes the
// video widget's window with it while the video widget still holds it:
// deleting the video widget then deleted that window a second time.
class VideoSurface final : public QWidget {
public:
    explicit VideoSurface(QWidget* display) : QWidget(display) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        connect(sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            picture_ = frame;
            update();
        });
    }
    QVideoSink* sink() { return sink_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (!picture_.isValid()) return;
        QVideoFrame::PaintOptions options;
        options.aspectRatioMode = Qt::IgnoreAspectRatio;
        picture_.paint(&painter, rect(), options);
    }

private:
    QVideoSink* sink_ = new QVideoSink(this);
    QVideoFrame picture_;
};

// QMediaPlayer loads and reports asynchronously; the mode is kept here so
// the device answers at once, as the callers expect of a device they have
// just told what to do.
//
// The player and its audio output, of which the first of the process starts
// GStreamer, are made when the device first opens a file.
class QtMediaPlayer final : public MediaPlayer {
public:
    bool open(const QString& path) override {
        close();
        const QString resolved = paths::resolve(path);
        if (path.trimmed().isEmpty() || !QFileInfo(resolved).isFile()) return false;
        player().setSource(QUrl::fromLocalFile(resolved));
        mode_ = Mode::Stopped;
        return true;
    }

    void close() override {
        markClosed();
        if (!backend_) return;
        backend_->player.stop();
        backend_->player.setSource(QUrl());
    }

    void play() override {
        if (!isOpen()) return;
        ended_ = false;
        mode_ = Mode::Playing;
        // Told to play while GStreamer still prerolls, the pipeline now and
        // then never shows a picture and stops its sound after a moment;
        // statusChanged starts it once the medium is loaded.
        if (loaded()) backend_->player.play();
    }

    void pause() override { halt(Mode::Paused); }
    void stop() override { halt(Mode::Stopped); }
    Mode mode() const override { return mode_; }

    int64_t positionMs() const override {
        if (!isOpen()) return 0;
        return ended_ ? lengthMs() : backend_->player.position();
    }

    void setPositionMs(int64_t ms) override {
        if (!isOpen()) return;
        ended_ = false;
        backend_->player.setPosition(ms);
    }

    int64_t lengthMs() const override { return isOpen() ? backend_->player.duration() : 0; }
    bool atEnd() const override { return isOpen() && ended_; }

    void setDisplay(QWidget* surface) override {
        if (display_ == surface && (video_ || !backend_)) return;
        display_ = surface;
        // The player lets go of the pictures' sink before it goes.
        if (backend_) backend_->player.setVideoOutput(nullptr);
        delete video_.data();
        // Without a player yet the surface waits for it.
        if (!backend_ || !surface) return;
        video_ = new VideoSurface(surface);
        auto* layout = surface->layout() ? surface->layout() : new QVBoxLayout(surface);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(video_);
        QMediaPlayer& player = backend_->player;
        player.setVideoOutput(video_->sink());
        // A pipeline that prerolled without a picture surface now and then
        // never links the one it is given afterwards: the video stays black.
        // The open medium is loaded again onto its surface.
        const QUrl source = player.source();
        if (source.isEmpty()) return;
        player.setSource(QUrl());
        player.setSource(source);
    }

    // The size of the first picture, prerolled into a sink of our own by a
    // pause (which shows nothing and plays no sound).
    QSize videoSize() override {
        if (!isOpen()) return {};
        QMediaPlayer& player = backend_->player;
        QVideoSink sink;
        QObject* output = player.videoOutput();
        player.setVideoOutput(&sink);
        player.pause();
        QElapsedTimer espera;
        espera.start();
        while (isOpen() && !sink.videoSize().isValid() && espera.elapsed() < LoadWaitMs &&
               !(loaded() && !player.hasVideo()))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const QSize size = sink.videoSize();
        player.stop();
        player.setVideoOutput(output);
        return size.isEmpty() ? QSize() : size;
    }

private:
    static constexpr int LoadWaitMs = 3000;

    struct Backend {
        QAudioOutput output;
        QMediaPlayer player;
    };

    QMediaPlayer& player() {
        if (backend_) return backend_->player;
        backend_ = std::make_unique<Backend>();
        QMediaPlayer& player = backend_->player;
        player.setAudioOutput(&backend_->output);
        QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &player,
                         [this](QMediaPlayer::MediaStatus status) { statusChanged(status); });
        QObject::connect(&player, &QMediaPlayer::errorOccurred, &player,
                         [this](QMediaPlayer::Error error) {
                             if (error != QMediaPlayer::NoError) markClosed();
                         });
        setDisplay(display_);
        return player;
    }

    bool loaded() const {
        if (!backend_) return false;
        const QMediaPlayer::MediaStatus status = backend_->player.mediaStatus();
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
        backend_->player.pause();
    }

    void statusChanged(QMediaPlayer::MediaStatus status) {
        if (!isOpen()) return;
        if (status == QMediaPlayer::InvalidMedia) {
            markClosed();
        } else if (status == QMediaPlayer::EndOfMedia) {
            ended_ = true;
            mode_ = Mode::Stopped;
            reportEnd();
        } else if (status == QMediaPlayer::LoadedMedia && mode_ == Mode::Playing &&
                   backend_->player.playbackState() != QMediaPlayer::PlayingState) {
            backend_->player.play();
        }
    }

    std::unique_ptr<Backend> backend_;
    QPointer<QWidget> display_;
    QPointer<VideoSurface> video_;
    Mode mode_ = Mode::Closed;
    bool ended_ = false;
};

}  // namespace
}  // namespace platform

extern "C" platform::MediaPlayer* vexCreateMediaPlayer() {
    return platform::backendLoads() ? new platform::QtMediaPlayer() : nullptr;
}

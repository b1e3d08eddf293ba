// GStreamer's playbin behind our media device, in a library of its own
// (platform/media.h says why).
//
// Qt's media player is not used: its GStreamer backend (Qt 6.4) links the
// decoder's streams to its outputs from the streaming thread that finds
// them, setting each output's state there, while the thread that sets the
// source ends by seeking the new pipeline, which holds those outputs' state
// locks and waits for the streaming threads. When a stream turns up before
// that seek, the two wait on each other for good: the presentation froze in
// an open. The device drives playbin itself and sends it nothing but its
// release while a medium is still being built; every other order waits
// until the pipeline has prerolled.
#include "platform/media.h"

#include "platform/logging.h"
#include "platform/paths.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QPainter>
#include <QPluginLoader>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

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

// The pictures reach their surface through a video sink of Qt's, and Qt's
// media ends the program when the first video sink finds no backend to
// load: none installed, none of the name that QT_MEDIA_BACKEND gives, or a
// plugin that lacks a library of its own. The backend Qt would take is
// loaded here first, picked as Qt picks it: the named one, else the first
// found, passing over ffmpeg when there is another. Why it does not load,
// or nothing.
QString qtBackendFailure() {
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

// GStreamer starts and has the two elements the device is made of, or why
// not.
QString gstreamerFailure() {
    GError* error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
        const QString why = QString::fromUtf8(error ? error->message : "GStreamer does not start");
        g_clear_error(&error);
        return why;
    }
    for (const char* element : {"playbin", "appsink"}) {
        GstElementFactory* factory = gst_element_factory_find(element);
        if (!factory) return QStringLiteral("GStreamer has no element \"%1\"").arg(element);
        gst_object_unref(factory);
    }
    return {};
}

// Without a backend there are no devices.
bool backendLoads() {
    static const bool loads = [] {
        QString failure = qtBackendFailure();
        if (failure.isEmpty()) failure = gstreamerFailure();
        if (!failure.isEmpty())
            qCWarning(platformLog, "Sounds and videos stay silent and empty: %s",
                      qPrintable(failure));
        return failure.isEmpty();
    }();
    return loads;
}

// A decoded picture, copied out of GStreamer's buffer into one of Qt's.
QVideoFrame pictureOf(GstSample* sample) {
    GstVideoInfo info;
    if (!gst_video_info_from_caps(&info, gst_sample_get_caps(sample))) return {};
    GstVideoFrame decoded;
    if (!gst_video_frame_map(&decoded, &info, gst_sample_get_buffer(sample), GST_MAP_READ))
        return {};
    QVideoFrame picture(
        QVideoFrameFormat(QSize(info.width, info.height), QVideoFrameFormat::Format_BGRX8888));
    if (picture.map(QVideoFrame::WriteOnly)) {
        const auto* from = static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&decoded, 0));
        const int fromStride = GST_VIDEO_FRAME_PLANE_STRIDE(&decoded, 0);
        const int rowBytes = info.width * 4;
        for (int row = 0; row < info.height; ++row)
            std::memcpy(picture.bits(0) + row * picture.bytesPerLine(0), from + row * fromStride,
                        rowBytes);
        picture.unmap();
    }
    gst_video_frame_unmap(&decoded);
    return picture;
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

// GStreamer loads and reports asynchronously; the mode is kept here so the
// device answers at once, as the callers expect of a device they have just
// told what to do. Its reports arrive on GStreamer's threads and are taken
// up on the device's own, through the relay's queue.
//
// A pipeline is made for each file the device opens.
class PlaybinPlayer final : public MediaPlayer {
public:
    PlaybinPlayer() = default;
    PlaybinPlayer(const PlaybinPlayer&) = delete;
    PlaybinPlayer& operator=(const PlaybinPlayer&) = delete;

    ~PlaybinPlayer() override { release(); }

    bool open(const QString& path) override {
        close();
        const QString resolved = paths::resolve(path);
        if (path.trimmed().isEmpty() || !QFileInfo(resolved).isFile() || !makePipeline())
            return false;
        file_ = resolved;
        const QByteArray uri = QUrl::fromLocalFile(resolved).toEncoded();
        g_object_set(playbin_, "uri", uri.constData(), nullptr);
        mode_ = Mode::Stopped;
        // Prerolls: the pipeline is built and its first picture decoded.
        if (gst_element_set_state(playbin_, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE)
            giveUp("GStreamer does not start it");
        return true;
    }

    void close() override {
        markClosed();
        release();
    }

    void play() override {
        if (!isOpen()) return;
        if (ended_) setPositionMs(0);
        mode_ = Mode::Playing;
        if (loaded_) gst_element_set_state(playbin_, GST_STATE_PLAYING);
    }

    void pause() override { halt(Mode::Paused); }
    void stop() override { halt(Mode::Stopped); }
    Mode mode() const override { return mode_; }

    int64_t positionMs() const override {
        if (!isOpen() || !loaded_) return 0;
        if (ended_) return lengthMs();
        gint64 position = 0;
        return gst_element_query_position(playbin_, GST_FORMAT_TIME, &position)
                   ? position / GST_MSECOND
                   : 0;
    }

    void setPositionMs(int64_t ms) override {
        if (!isOpen()) return;
        ended_ = false;
        if (!loaded_) {
            pendingPositionMs_ = ms;
            return;
        }
        gst_element_seek_simple(playbin_, GST_FORMAT_TIME,
                                GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                std::max<int64_t>(ms, 0) * GST_MSECOND);
    }

    int64_t lengthMs() const override {
        gint64 length = 0;
        if (!isOpen() || !loaded_ ||
            !gst_element_query_duration(playbin_, GST_FORMAT_TIME, &length))
            return 0;
        return std::max<gint64>(length, 0) / GST_MSECOND;
    }

    bool atEnd() const override { return isOpen() && ended_; }

    void setDisplay(QWidget* surface) override {
        if (display_ == surface) return;
        display_ = surface;
        delete video_.data();
        if (!surface) return;
        video_ = new VideoSurface(surface);
        auto* layout = surface->layout() ? surface->layout() : new QVBoxLayout(surface);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(video_);
        video_->sink()->setVideoFrame(picture_);
    }

    QSize videoSize() override {
        waitForLoad();
        if (!isOpen() || !loaded_) return {};
        gint videos = 0;
        g_object_get(playbin_, "n-video", &videos, nullptr);
        GstPad* pad = nullptr;
        if (videos > 0) g_signal_emit_by_name(playbin_, "get-video-pad", 0, &pad);
        if (!pad) return {};
        GstCaps* caps = gst_pad_get_current_caps(pad);
        gst_object_unref(pad);
        GstVideoInfo info;
        const bool known = caps && gst_video_info_from_caps(&info, caps);
        if (caps) gst_caps_unref(caps);
        return known ? QSize(info.width, info.height) : QSize();
    }

private:
    // How long the size of the pictures waits for the preroll. A file that
    // cannot play ends the wait at once, by an error. A first video on a
    // busy two-core machine took over three seconds to preroll while the
    // wait kept the device's thread running beside the decoder; asleep, it
    // leaves the decoder the core.
    static constexpr int LoadWaitMs = 5000;

    // Sleeps until GStreamer's threads say the medium has prerolled or
    // failed, then takes up what they said, and only that: the caller
    // does not see its own events run under it.
    void waitForLoad() {
        if (!isOpen() || loaded_) return;
        {
            std::unique_lock<std::mutex> lock(settling_.lock);
            settling_.news.wait_for(lock, std::chrono::milliseconds(LoadWaitMs),
                                    [this] { return settling_.settled; });
        }
        QCoreApplication::sendPostedEvents(&relay_);
    }

    // A pipeline for the medium about to open, its pictures drawn into a
    // sink of ours; false when GStreamer cannot make one. Each medium has a
    // pipeline of its own: playbin given one file after another, quickly,
    // now and then found the pads of the last one's streams still on its
    // own sinks and ended the program.
    bool makePipeline() {
        playbin_ = gst_element_factory_make("playbin", nullptr);
        GstElement* pictures = gst_element_factory_make("appsink", nullptr);
        if (!playbin_ || !pictures) {
            if (pictures) gst_object_unref(gst_object_ref_sink(pictures));
            if (playbin_) gst_object_unref(gst_object_ref_sink(playbin_));
            playbin_ = nullptr;
            return false;
        }
        gst_object_ref_sink(playbin_);
        GstCaps* format = gst_caps_from_string("video/x-raw,format=BGRx");
        gst_app_sink_set_caps(GST_APP_SINK(pictures), format);
        gst_caps_unref(format);
        GstAppSinkCallbacks callbacks{};
        callbacks.new_preroll = &PlaybinPlayer::prerolled;
        callbacks.new_sample = &PlaybinPlayer::decoded;
        gst_app_sink_set_callbacks(GST_APP_SINK(pictures), &callbacks, this, nullptr);
        g_object_set(playbin_, "video-sink", pictures, nullptr);
        {
            const std::lock_guard<std::mutex> lock(settling_.lock);
            settling_.settled = false;
        }
        gst_bus_set_sync_handler(bus(), &PlaybinPlayer::posted, this, nullptr);
        return true;
    }

    // GStreamer's threads: the picture of a pause or of a frame played, and
    // a message on the bus, handed to the device's thread.
    static GstFlowReturn prerolled(GstAppSink* sink, gpointer device) {
        return deliver(gst_app_sink_pull_preroll(sink), device);
    }
    static GstFlowReturn decoded(GstAppSink* sink, gpointer device) {
        return deliver(gst_app_sink_pull_sample(sink), device);
    }
    // Only the latest picture waits for the device's thread: a busy thread
    // is handed the one it can still show, not every one decoded meanwhile.
    static GstFlowReturn deliver(GstSample* sample, gpointer device) {
        if (!sample) return GST_FLOW_OK;
        auto* self = static_cast<PlaybinPlayer*>(device);
        QVideoFrame picture = pictureOf(sample);
        gst_sample_unref(sample);
        const std::lock_guard<std::mutex> lock(self->waiting_.lock);
        self->waiting_.picture = std::move(picture);
        self->waiting_.medium = self->medium_;
        if (!std::exchange(self->waiting_.announced, true))
            QMetaObject::invokeMethod(
                &self->relay_, [self] { self->showWaitingPicture(); }, Qt::QueuedConnection);
        return GST_FLOW_OK;
    }

    void showWaitingPicture() {
        QVideoFrame picture;
        unsigned medium = 0;
        {
            const std::lock_guard<std::mutex> lock(waiting_.lock);
            picture = std::exchange(waiting_.picture, QVideoFrame());
            medium = waiting_.medium;
            waiting_.announced = false;
        }
        if (medium == medium_) show(picture);
    }

    // The bus hands each message to the device's thread itself, with the
    // medium it is of, and keeps none: its own queue is filled only after
    // this handler returns, so a reader woken from here could find it
    // empty, and the end, the last message, was then never read. A message
    // the handler drops is the handler's to let go of.
    static GstBusSyncReply posted(GstBus*, GstMessage* message, gpointer device) {
        static_cast<PlaybinPlayer*>(device)->take(message);
        return GST_BUS_DROP;
    }

    void take(GstMessage* message) {
        const std::shared_ptr<GstMessage> held(message, &gst_message_unref);
        QMetaObject::invokeMethod(
            &relay_,
            [this, held, medium = medium_.load()] {
                if (medium == medium_) read(held.get());
            },
            Qt::QueuedConnection);
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR || prerolled(message)) {
            const std::lock_guard<std::mutex> lock(settling_.lock);
            settling_.settled = true;
            settling_.news.notify_all();
        }
    }

    bool prerolled(GstMessage* message) const {
        return GST_MESSAGE_TYPE(message) == GST_MESSAGE_ASYNC_DONE &&
               GST_MESSAGE_SRC(message) == GST_OBJECT(playbin_);
    }

    void read(GstMessage* message) {
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            GError* error = nullptr;
            gst_message_parse_error(message, &error, nullptr);
            giveUp(error ? error->message : "GStreamer gives no reason");
            g_clear_error(&error);
        } else if (prerolled(message)) {
            settle();
        } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS && isOpen()) {
            reachEnd();
        }
    }

    // The medium cannot be played: the device closes, and the surface that
    // was to show it hides, so the page shows there.
    void giveUp(const char* why) {
        qCWarning(platformLog, "%s cannot be played: %s", qPrintable(file_), why);
        if (display_) display_->hide();
        close();
    }

    // The pipeline has prerolled (after the open or a move): the orders
    // that waited for it are carried out.
    void settle() {
        if (!isOpen()) return;
        loaded_ = true;
        if (pendingPositionMs_) {
            const int64_t ms = *std::exchange(pendingPositionMs_, std::nullopt);
            setPositionMs(ms);  // prerolls again, and settles again
        } else if (mode_ == Mode::Playing) {
            gst_element_set_state(playbin_, GST_STATE_PLAYING);
        }
    }

    void reachEnd() {
        ended_ = true;
        mode_ = Mode::Stopped;
        gst_element_set_state(playbin_, GST_STATE_PAUSED);
        reportEnd();
    }

    void show(const QVideoFrame& picture) {
        picture_ = picture;
        if (video_) video_->sink()->setVideoFrame(picture);
    }

    GstBus* bus() const {
        GstBus* bus = gst_element_get_bus(playbin_);
        gst_object_unref(bus);  // the pipeline keeps its bus
        return bus;
    }

    // Stops the pipeline, which waits for its threads, and lets it go with
    // what it still had to say: no picture of a file once closed reaches
    // the next.
    void release() {
        loaded_ = false;
        pendingPositionMs_.reset();
        if (!playbin_) return;
        gst_element_set_state(playbin_, GST_STATE_NULL);
        gst_bus_set_sync_handler(bus(), nullptr, nullptr, nullptr);
        gst_object_unref(std::exchange(playbin_, nullptr));
        ++medium_;
        show(QVideoFrame());
    }

    void markClosed() {
        mode_ = Mode::Closed;
        ended_ = false;
    }

    void halt(Mode mode) {
        if (!isOpen()) return;
        mode_ = mode;
        if (loaded_) gst_element_set_state(playbin_, GST_STATE_PAUSED);
    }

    GstElement* playbin_ = nullptr;
    // Delivers the reports of GStreamer's threads; what it still holds goes
    // with it.
    QObject relay_;
    // Counts the media released, so that a picture or a message still on
    // its way from one is not taken for the next's.
    std::atomic<unsigned> medium_ = 0;
    // The latest picture decoded, of which medium, and whether the device's
    // thread has been told of it.
    struct {
        std::mutex lock;
        QVideoFrame picture;
        unsigned medium = 0;
        bool announced = false;
    } waiting_;
    // Whether the pipeline has prerolled or failed, for a wait on it.
    struct {
        std::mutex lock;
        std::condition_variable news;
        bool settled = false;
    } settling_;
    QString file_;
    QPointer<QWidget> display_;
    QPointer<VideoSurface> video_;
    QVideoFrame picture_;
    Mode mode_ = Mode::Closed;
    bool ended_ = false;
    bool loaded_ = false;
    std::optional<int64_t> pendingPositionMs_;
};

}  // namespace
}  // namespace platform

extern "C" platform::MediaPlayer* vexCreateMediaPlayer() {
    return platform::backendLoads() ? new platform::PlaybinPlayer() : nullptr;
}

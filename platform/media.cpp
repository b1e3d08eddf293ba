#include "platform/media.h"

#include "platform/modules.h"

#include <QPointer>
#include <QWidget>

namespace platform {
namespace {

using CreateDevice = decltype(&vexCreateMediaPlayer);

// The real device, from the media library loaded on the first call;
// nullptr when the library cannot be loaded or has no backend.
std::unique_ptr<MediaPlayer> realDevice() {
    static const auto create =
        reinterpret_cast<CreateDevice>(loadModuleEntry(Module::Media, "vexCreateMediaPlayer"));
    return std::unique_ptr<MediaPlayer>(create ? create() : nullptr);
}

// The media library loads GStreamer, which starts its device monitor and,
// under a new HOME, rebuilds its plugin registry: some 20 MB and a tenth of
// a second, a second on a first start. The device a program gets is closed
// and loads none of it until it first opens a file, so the window's four
// devices of a project without sound or video never do; where there is no
// real device to be had it stays closed.
class DeviceOnFirstOpen final : public MediaPlayer {
public:
    bool open(const QString& path) override {
        if (!device_) {
            device_ = realDevice();
            if (!device_) return false;
            device_->setDisplay(display_);
            device_->setEndHandler([this] { reportEnd(); });
        }
        return device_->open(path);
    }

    void close() override {
        if (device_) device_->close();
    }
    void play() override {
        if (device_) device_->play();
    }
    void pause() override {
        if (device_) device_->pause();
    }
    void stop() override {
        if (device_) device_->stop();
    }
    Mode mode() const override { return device_ ? device_->mode() : Mode::Closed; }
    int64_t positionMs() const override { return device_ ? device_->positionMs() : 0; }
    void setPositionMs(int64_t ms) override {
        if (device_) device_->setPositionMs(ms);
    }
    int64_t lengthMs() const override { return device_ ? device_->lengthMs() : 0; }
    bool atEnd() const override { return device_ && device_->atEnd(); }

    void setDisplay(QWidget* surface) override {
        display_ = surface;
        if (device_) device_->setDisplay(surface);
    }

    QSize videoSize() override { return device_ ? device_->videoSize() : QSize(); }

private:
    std::unique_ptr<MediaPlayer> device_;
    QPointer<QWidget> display_;
};

MediaPlayerFactory& installedFactory() {
    static MediaPlayerFactory factory;
    return factory;
}

}  // namespace

std::unique_ptr<MediaPlayer> createMediaPlayer() {
    if (installedFactory()) return installedFactory()();
    return std::make_unique<DeviceOnFirstOpen>();
}

void setMediaPlayerFactory(MediaPlayerFactory factory) { installedFactory() = std::move(factory); }

}  // namespace platform

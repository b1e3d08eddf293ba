#pragma once
// Media devices for tests: nothing is played; a test says when a medium
// ends, and reads back what the code under test asked of each device.

#include "platform/media.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace testing_fakes {

// Every path but the empty one opens, whether a file is there or not.
class FakeMediaPlayer final : public platform::MediaPlayer {
public:
    bool open(const QString& path) override {
        close();
        opened.append(path);
        if (path.isEmpty()) return false;
        path_ = path;
        mode_ = Mode::Stopped;
        return true;
    }
    void close() override {
        if (mode_ != Mode::Closed) ++closes;
        mode_ = Mode::Closed;
        path_.clear();
        position_ = 0;
        ended_ = false;
    }
    void play() override {
        if (!isOpen()) return;
        ++plays;
        ended_ = false;
        mode_ = Mode::Playing;
    }
    void pause() override {
        if (isOpen()) mode_ = Mode::Paused;
    }
    void stop() override {
        if (!isOpen()) return;
        ++stops;
        mode_ = Mode::Stopped;
    }
    Mode mode() const override { return mode_; }
    int64_t positionMs() const override { return ended_ ? length : position_; }
    void setPositionMs(int64_t ms) override {
        if (!isOpen()) return;
        ended_ = false;
        position_ = ms;
    }
    int64_t lengthMs() const override { return isOpen() ? length : 0; }
    bool atEnd() const override { return isOpen() && ended_; }
    void setDisplay(QWidget* surface) override { display = surface; }
    QSize videoSize() override { return isOpen() ? size : QSize(); }

    // The medium plays to its end now.
    void finish() {
        if (mode_ != Mode::Playing) return;
        ended_ = true;
        mode_ = Mode::Stopped;
        reportEnd();
    }
    QString path() const { return path_; }

    int64_t length = 1000;
    QSize size{320, 240};  // the pictures' size of every medium
    QStringList opened;    // every path asked for, in order
    int plays = 0;
    int stops = 0;
    int closes = 0;
    QWidget* display = nullptr;

private:
    Mode mode_ = Mode::Closed;
    QString path_;
    int64_t position_ = 0;
    bool ended_ = false;
};

// Installs itself as the device factory while it lives and keeps a view of
// every device made, in order of creation (the devices belong to the code
// that asked for them).
class FakeMediaFactory {
public:
    FakeMediaFactory() {
        platform::setMediaPlayerFactory([this] {
            auto device = std::make_unique<FakeMediaPlayer>();
            made.append(device.get());
            return device;
        });
    }
    ~FakeMediaFactory() { platform::setMediaPlayerFactory({}); }
    FakeMediaFactory(const FakeMediaFactory&) = delete;
    FakeMediaFactory& operator=(const FakeMediaFactory&) = delete;

    QList<FakeMediaPlayer*> made;
};

}  // namespace testing_fakes

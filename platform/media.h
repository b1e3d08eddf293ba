#pragma once
// A media device as the presentation window drives it: one file at a time,
// opened, played, paused, stopped, rewound and closed, with its position
// and length and the news that it played to its end. The window's three
// sound channels (and its video) are one device each. Failures are quiet:
// a file that cannot be played leaves the device closed, and operations on
// a closed device do nothing.
//
// The devices are GStreamer's, in a library of their own that is loaded
// when a device first opens a file (platform/media.cpp says why). Tests
// install a factory of fakes (tests/common/mediafake.h).

#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class QWidget;

namespace platform {

class MediaPlayer {
public:
    enum class Mode { Closed, Stopped, Playing, Paused };

    virtual ~MediaPlayer() = default;
    // Closes what was open, then opens the file. False (and the device
    // closed) when the file does not exist; a file that turns out not to be
    // playable closes the device a little later, hides the display it was
    // given and is noted in the platform's log.
    [[nodiscard]] virtual bool open(const QString& path) = 0;
    virtual void close() = 0;
    virtual void play() = 0;   // from the position; also resumes a pause
    virtual void pause() = 0;  // keeps the position
    // Keeps the position, as a pause that play() does not resume; a video
    // shows the picture at that position.
    virtual void stop() = 0;
    virtual Mode mode() const = 0;
    virtual int64_t positionMs() const = 0;
    virtual void setPositionMs(int64_t ms) = 0;
    // 0 while the length is not known yet.
    virtual int64_t lengthMs() const = 0;
    // The end notification: set when playing reached the end of the medium,
    // until the device plays, moves or closes again. The position then
    // reads as the length.
    virtual bool atEnd() const = 0;
    // Called each time the end notification is set, so that the owner need
    // not keep asking atEnd(). One handler; an empty one removes it.
    void setEndHandler(std::function<void()> handler) { endHandler_ = std::move(handler); }
    // Where the pictures of a video are shown: they fill the surface, and
    // follow it when it is resized. nullptr shows them nowhere. The surface
    // must outlive the device or be taken away first.
    virtual void setDisplay(QWidget* surface) = 0;
    // The size of the open medium's pictures, once it has loaded (waiting a
    // moment for it); empty for a medium without pictures or none open.
    virtual QSize videoSize() = 0;

    bool isOpen() const { return mode() != Mode::Closed; }
    void rewindAndPlay() {
        setPositionMs(0);
        play();
    }

protected:
    void reportEnd() const {
        if (endHandler_) endHandler_();
    }

private:
    std::function<void()> endHandler_;
};

using MediaPlayerFactory = std::function<std::unique_ptr<MediaPlayer>()>;

// A new closed device.
std::unique_ptr<MediaPlayer> createMediaPlayer();
// Installs the factory createMediaPlayer uses; an empty one restores the
// real devices.
void setMediaPlayerFactory(MediaPlayerFactory factory);

}  // namespace platform

// The media library's one entry point, looked up by name when it is loaded:
// a new closed device, or nullptr where GStreamer or Qt's media (which
// takes the pictures) has no backend to load.
extern "C" platform::MediaPlayer* vexCreateMediaPlayer();

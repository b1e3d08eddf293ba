#pragma once
// The mouse pointer as scripts drive it (moving it, clicking where it
// stands) and the screen-wide cursor shape. Tests install a fake pointer so
// nothing depends on the desktop.

#include <QPoint>

namespace platform {

class Pointer {
public:
    virtual ~Pointer() = default;
    virtual QPoint position() = 0;  // screen coordinates
    [[nodiscard]] virtual bool moveTo(
        QPoint screenPos) = 0;  // false when the pointer could not be put there
    // The primary button. Desktops already swap the buttons for left-handed
    // users before events reach us, so primary is always Qt's left button.
    // Both are made where the pointer is now and queued, as real clicks
    // are; they reach the window under it at the next pump of messages.
    virtual void pressPrimary() = 0;
    virtual void releasePrimary() = 0;
};

Pointer& pointer();
void setPointer(Pointer* replacement);  // nullptr restores the real one

// One cursor shape for the whole application: the hourglass while busy,
// the windows' own cursors otherwise. Setting it to not busy clears it
// whoever set it, as the system expects of "the default cursor".
void setBusyCursor(bool busy);

class BusyCursor {
public:
    BusyCursor() { setBusyCursor(true); }
    ~BusyCursor() { setBusyCursor(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace platform

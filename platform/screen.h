#pragma once
// Screen size and pixels per inch, which page sizes, window placement and
// font scaling depend on. Tests fix them so layouts do not follow the host.

#include <QRect>
#include <QSize>

namespace platform {

class ScreenMetrics {
public:
    virtual ~ScreenMetrics() = default;
    virtual QSize size() = 0;         // whole primary screen, pixels
    virtual QRect workArea() = 0;     // screen less panels
    virtual int pixelsPerInch() = 0;  // logical
};

ScreenMetrics& screen();
void setScreen(ScreenMetrics* replacement);  // nullptr restores the real one

}  // namespace platform

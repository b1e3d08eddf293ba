/*
 * Answers from Qt's primary screen, or from a replacement while one is installed. The choice is
 * made again at each call of screen(), so a reference kept from before a change still leads to the
 * old object.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

class QtScreen final : public ScreenMetrics {
public:
    QSize size() override {
        QScreen* s = primary();
        return s ? s->geometry().size() : QSize(1024, 768);
    }
    QRect workArea() override {
        QScreen* s = primary();
        return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    }
    int pixelsPerInch() override {
        QScreen* s = primary();
        return s ? qRound(s->logicalDotsPerInch()) : 96;
    }

private:
    // Null without a QGuiApplication; the callers then fall back to 1024x768 at 96 pixels per
    // inch.
    static QScreen* primary() {
        return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                   ? QGuiApplication::primaryScreen()
                   : nullptr;
    }
};

ScreenMetrics* installed = nullptr;

}  // namespace

ScreenMetrics& screen() {
    static QtScreen qt;
    return installed ? *installed : qt;
}

void setScreen(ScreenMetrics* replacement) { installed = replacement; }

}  // namespace platform

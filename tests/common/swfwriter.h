#pragma once
// Flash movies for tests, written here so no movie file has to come from
// elsewhere: SWF version 4, one frame showing a background colour and one
// rectangle filled with a solid colour.

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QSize>

namespace testing_swf {

// Sizes and positions in pixels of the stage.
QByteArray MovieWithRectangle(QSize stage, QColor background, QRect rectangle, QColor fill);

}  // namespace testing_swf

#pragma once
// The one pixel comparison every drawing test uses: exact or within a
// per-channel tolerance, reporting where and how large the first mismatch is.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdint>
#include <functional>

namespace testing_images {

// Every pixel of `area` (whole image when empty) equals `expected`.
::testing::AssertionResult AreaIs(const QImage& image, QRect area, QColor expected,
                                  int tolerance = 0);
// Two images of the same size agree pixel by pixel inside `area`.
::testing::AssertionResult ImagesMatch(const QImage& actual, const QImage& expected,
                                       QRect area = {}, int tolerance = 0);
// Convenience for one pixel.
::testing::AssertionResult PixelIs(const QImage& image, int x, int y, QColor expected,
                                   int tolerance = 0);

// Builders of small test pictures.
QImage imageFrom(int w, int h, const std::function<QRgb(int, int)>& colourAt,
                 QImage::Format format = QImage::Format_RGB32);
QImage filled(int w, int h, QColor colour, QImage::Format format = QImage::Format_RGB32);
// The alpha values of a picture as a grey RGB32 image, to compare planes.
QImage alphaPlane(const QImage& picture);
// The system's colour value, laid out 0x00BBGGRR.
inline uint32_t platformColour(int r, int g, int b) { return uint32_t(r | g << 8 | b << 16); }

}  // namespace testing_images

#pragma once
// The one pixel comparison every drawing test uses: exact or within a
// per-channel tolerance, reporting where and how large the first mismatch is.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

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

}  // namespace testing_images

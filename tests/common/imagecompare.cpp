#include "tests/common/imagecompare.h"

#include <cstdlib>

namespace testing_images {
namespace {

int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

QString hex(QRgb c) { return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')); }

template <typename ExpectedAt>
::testing::AssertionResult compareArea(const QImage& image, QRect area, int tolerance,
                                       ExpectedAt expectedAt) {
    if (area.isEmpty()) area = image.rect();
    if (!image.rect().contains(area))
        return ::testing::AssertionFailure() << "area outside the image";
    int mismatches = 0;
    QPoint first;
    QRgb firstActual = 0, firstExpected = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb actual = image.pixel(x, y);
            const QRgb expected = expectedAt(x, y);
            if (channelDistance(actual, expected) > tolerance) {
                if (mismatches++ == 0) {
                    first = {x, y};
                    firstActual = actual;
                    firstExpected = expected;
                }
            }
        }
    }
    if (mismatches == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << mismatches << " pixel(s) differ; first at (" << first.x() << "," << first.y()
           << "): " << hex(firstActual).toStdString() << " instead of "
           << hex(firstExpected).toStdString() << " (tolerance " << tolerance << ")";
}

}  // namespace

::testing::AssertionResult AreaIs(const QImage& image, QRect area, QColor expected, int tolerance) {
    const QRgb rgb = expected.rgb();
    return compareArea(image, area, tolerance, [rgb](int, int) { return rgb; });
}

::testing::AssertionResult ImagesMatch(const QImage& actual, const QImage& expected, QRect area,
                                       int tolerance) {
    if (actual.size() != expected.size()) return ::testing::AssertionFailure() << "sizes differ";
    return compareArea(actual, area, tolerance,
                       [&expected](int x, int y) { return expected.pixel(x, y); });
}

::testing::AssertionResult PixelIs(const QImage& image, int x, int y, QColor expected,
                                   int tolerance) {
    return AreaIs(image, QRect(x, y, 1, 1), expected, tolerance);
}

QImage imageFrom(int w, int h, const std::function<QRgb(int, int)>& colourAt,
                 QImage::Format format) {
    QImage image(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, colourAt(x, y));
    return image;
}

QImage filled(int w, int h, QColor colour, QImage::Format format) {
    QImage image(w, h, format);
    image.fill(colour);
    return image;
}

QImage alphaPlane(const QImage& picture) {
    const QImage alpha = picture.convertToFormat(QImage::Format_Alpha8);
    return QImage(alpha.constBits(), alpha.width(), alpha.height(), alpha.bytesPerLine(),
                  QImage::Format_Grayscale8)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace testing_images

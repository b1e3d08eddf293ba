#include "tests/common/swfwriter.h"

#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace testing_swf {
namespace {

constexpr int TwipsPerPixel = 20;

enum Tag { End = 0, ShowFrame = 1, DefineShape = 2, PlaceObject = 4, SetBackgroundColor = 9 };

// SWF packs shapes and rectangles as bit fields, most significant bit first.
class BitWriter {
public:
    void put(uint32_t value, int bits) {
        for (int bit = bits - 1; bit >= 0; --bit) {
            byte_ = uint8_t(byte_ << 1 | (value >> bit & 1));
            if (++used_ == 8) flush();
        }
    }
    void putSigned(int value, int bits) { put(uint32_t(value) & ((1u << bits) - 1), bits); }
    QByteArray bytes() {
        if (used_) put(0, 8 - used_);
        return bytes_;
    }

private:
    void flush() {
        bytes_.append(char(byte_));
        byte_ = 0;
        used_ = 0;
    }
    QByteArray bytes_;
    uint8_t byte_ = 0;
    int used_ = 0;
};

// The fewest bits that hold every value as a signed field.
int signedBits(std::initializer_list<int> values) {
    int bits = 1;
    for (int value : values)
        while (value < -(1 << (bits - 1)) || value >= (1 << (bits - 1))) ++bits;
    return bits;
}

void putRect(BitWriter& out, QRect pixels) {
    const int values[] = {pixels.left() * TwipsPerPixel, (pixels.right() + 1) * TwipsPerPixel,
                          pixels.top() * TwipsPerPixel, (pixels.bottom() + 1) * TwipsPerPixel};
    const int bits = signedBits({values[0], values[1], values[2], values[3]});
    out.put(bits, 5);
    for (int value : values) out.putSigned(value, bits);
}

QByteArray le16(int value) {
    QByteArray bytes(2, 0);
    qToLittleEndian(quint16(value), bytes.data());
    return bytes;
}

QByteArray le32(int value) {
    QByteArray bytes(4, 0);
    qToLittleEndian(quint32(value), bytes.data());
    return bytes;
}

QByteArray rgb(QColor colour) {
    return QByteArray() + char(colour.red()) + char(colour.green()) + char(colour.blue());
}

QByteArray tag(Tag code, const QByteArray& body) {
    if (body.size() < 63) return le16(code << 6 | int(body.size())) + body;
    return le16(code << 6 | 63) + le32(int(body.size())) + body;
}

// A straight edge by (dx, dy) twips.
void putEdge(BitWriter& out, int dx, int dy) {
    const int bits = std::max(2, signedBits({dx, dy}));
    out.put(1, 1);  // edge record
    out.put(1, 1);  // straight
    out.put(bits - 2, 4);
    out.put(1, 1);  // both deltas
    out.putSigned(dx, bits);
    out.putSigned(dy, bits);
}

QByteArray rectangleShape(int id, QRect rectangle, QColor fill) {
    QByteArray body = le16(id);
    BitWriter bounds;
    putRect(bounds, rectangle);
    body += bounds.bytes();
    body += char(1) + QByteArray(1, 0x00) + rgb(fill);  // one solid fill style
    body += char(0);                                    // no line styles
    BitWriter records;
    records.put(1, 4);  // fill style index bits
    records.put(0, 4);  // line style index bits
    // Style change: move to the top left corner, fill on the right side.
    records.put(0, 1);
    records.put(0, 1);  // no new styles
    records.put(0, 1);  // no line style
    records.put(1, 1);  // fill style 1
    records.put(0, 1);  // no fill style 0
    records.put(1, 1);  // move to
    const int x = rectangle.left() * TwipsPerPixel, y = rectangle.top() * TwipsPerPixel;
    const int w = rectangle.width() * TwipsPerPixel, h = rectangle.height() * TwipsPerPixel;
    const int moveBits = signedBits({x, y});
    records.put(moveBits, 5);
    records.putSigned(x, moveBits);
    records.putSigned(y, moveBits);
    records.put(1, 1);  // fill style 1 is the first one
    putEdge(records, w, 0);
    putEdge(records, 0, h);
    putEdge(records, -w, 0);
    putEdge(records, 0, -h);
    records.put(0, 6);  // end of shape
    return body + records.bytes();
}

QByteArray placeAtOrigin(int id, int depth) {
    BitWriter matrix;
    matrix.put(0, 1);  // no scale
    matrix.put(0, 1);  // no rotation
    matrix.put(0, 5);  // no translation
    return le16(id) + le16(depth) + matrix.bytes();
}

}  // namespace

QByteArray MovieWithRectangle(QSize stage, QColor background, QRect rectangle, QColor fill) {
    BitWriter frame;
    putRect(frame, QRect(QPoint(0, 0), stage));
    QByteArray body = frame.bytes() + le16(12 << 8) + le16(1);  // 12 frames a second, 1 frame
    body += tag(SetBackgroundColor, rgb(background));
    body += tag(DefineShape, rectangleShape(1, rectangle, fill));
    body += tag(PlaceObject, placeAtOrigin(1, 1));
    body += tag(ShowFrame, {});
    body += tag(End, {});
    return QByteArray("FWS") + char(4) + le32(8 + int(body.size())) + body;
}

}  // namespace testing_swf

#include "platform/ansi.h"

#include "platform/paths.h"
#include "platform/regularfile.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace ansi {

namespace {

// Code points of bytes 0x80-0x9F; the undefined ones keep their own value.
constexpr char16_t HighRow[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char byteOf(char16_t unicode) {
    if (unicode < 0x80 || (unicode >= 0xA0 && unicode <= 0xFF)) return char(unicode);
    for (int i = 0; i < 32; ++i)
        if (HighRow[i] == unicode) return char(0x80 + i);
    return '?';
}

// The most a piece may add to the file before it is flushed: small enough
// to stay in the cache, large enough that writes are few.
constexpr qsizetype ChunkBytes = 256 * 1024;

// Writes the text's bytes from out on and gives where they end; with a
// lineEnd, each line end of the text is written as it.
char* encodeInto(QStringView text, char* out, QLatin1String lineEnd = {}) {
    const char16_t* in = text.utf16();
    const qsizetype size = text.size();
    const bool replaceLineEnds = !lineEnd.isNull();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = in[i];
        // Printable ASCII, nearly all of any text, is its own byte.
        if (c - 0x20u < 0x5Fu) {
            *out++ = char(c);
            continue;
        }
        if (replaceLineEnds && (c == u'\r' || c == u'\n')) {
            out = std::copy(lineEnd.begin(), lineEnd.end(), out);
            if (c == u'\r' && i + 1 < size && in[i + 1] == u'\n') ++i;  // CR LF is one line end
            continue;
        }
        // A character beyond the 16-bit range is one character, so one '?'.
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(in[i + 1])) ++i;
        *out++ = byteOf(c);
    }
    return out;
}

// Whether any of the bytes is one of 0x80-0x9F, looked over eight at a
// time: such a byte has its top bit set and the two below it clear, and
// shifting the word by one and by two brings those two under the top bit.
bool hasHighRow(QByteArrayView bytes) {
    constexpr quint64 TopBits = 0x8080808080808080u;
    const char* in = bytes.data();
    const qsizetype words = bytes.size() / 8;
    quint64 found = 0;
    for (qsizetype i = 0; i < words; ++i) {
        quint64 word;
        std::memcpy(&word, in + 8 * i, 8);
        found |= word & ~(word << 1) & ~(word << 2);
    }
    bool highRow = found & TopBits;
    for (const char byte : bytes.sliced(8 * words)) highRow |= uchar(byte) - 0x80u < 0x20u;
    return highRow;
}

// Decodes the bytes into as many characters from out on.
void decodeInto(QByteArrayView bytes, QChar* out) {
    // Only 0x80-0x9F read otherwise than in Latin-1, and they are rare: the
    // bytes are looked over once, the characters only when one is there.
    QStringDecoder(QStringDecoder::Latin1).appendToBuffer(out, bytes);
    if (!hasHighRow(bytes)) return;
    char16_t* text = reinterpret_cast<char16_t*>(out);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (char16_t(text[i] - 0x80) < 0x20) text[i] = HighRow[text[i] - 0x80];
}

// The most bytes the text can take, each of its characters a line end at the worst.
qsizetype mostBytes(QStringView text, QLatin1String lineEnd) {
    return text.size() * std::max<qsizetype>(1, lineEnd.size());
}

bool readBytes(const QString& path, QByteArray& bytes, qsizetype maxBytes) {
    QFile file(paths::resolve(path));
    if (!platform::openRegularFile(file)) return false;
    if (maxBytes == Unbounded) {
        bytes = file.readAll();
    } else {
        // One byte past the most tells a file that grew after its size was
        // read from one that fits.
        if (file.size() > maxBytes) return false;
        bytes = file.read(maxBytes + 1);
        if (bytes.size() > maxBytes) return false;
    }
    return file.error() == QFileDevice::NoError;
}

}  // namespace

QString decode(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    decodeInto(bytes, text.data());
    return text;
}

QByteArray encode(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    bytes.truncate(encodeInto(text, bytes.data()) - bytes.data());
    return bytes;
}

QList<QStringView> lineViews(QStringView text) {
    QList<QStringView> lines;
    // The next CR and the next LF, each searched for again only once passed.
    const auto next = [&](char16_t c, qsizetype from) {
        const qsizetype at = text.indexOf(QChar(c), from);
        return at < 0 ? text.size() : at;
    };
    qsizetype start = 0;
    qsizetype cr = next(u'\r', 0), lf = next(u'\n', 0);
    while (start < text.size()) {
        const qsizetype end = std::min(cr, lf);
        if (end == text.size()) break;
        lines.append(text.mid(start, end - start));
        start = end + (end == cr && lf == cr + 1 ? 2 : 1);
        if (cr < start) cr = next(u'\r', start);
        if (lf < start) lf = next(u'\n', start);
    }
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

QStringList splitLines(const QString& text) {
    const QList<QStringView> views = lineViews(text);
    QStringList lines;
    lines.reserve(views.size());
    for (const QStringView line : views) lines.append(line.toString());
    return lines;
}

bool readText(const QString& path, QString& text, qsizetype maxBytes) {
    text.clear();
    QByteArray bytes;
    if (!readBytes(path, bytes, maxBytes)) return false;
    text = decode(bytes);
    return true;
}

bool readTextFile(const QString& path, QStringList& lines, qsizetype maxBytes) {
    QString text;
    const bool ok = readText(path, text, maxBytes);
    lines = splitLines(text);
    return ok;
}

LineReader::LineReader(const QString& path, qsizetype pieceBytes)
    : file_(paths::resolve(path)),
      bytes_(pieceBytes, Qt::Uninitialized),
      text_(pieceBytes, Qt::Uninitialized) {
    // The pieces are as large as wanted already: a buffer would only copy them.
    failed_ = !platform::openRegularFile(file_, QIODevice::Unbuffered);
    atEnd_ = failed_;
}

bool LineReader::next(QStringView& line) {
    qsizetype end;
    while ((end = lineEnd()) < 0 && !atEnd_) fill();
    if (failed_ || (end < 0 && start_ == end_)) return false;
    const qsizetype after = end < 0 ? end_ : end + lineEndSize(end);
    if (end < 0) end = end_;  // the last line, without a line end
    line = QStringView(text_.constData() + start_, end - start_);
    start_ = after;
    return true;
}

// Where the line from start_ ends, -1 when more must be read to know: a CR
// that ends what is read may be the first half of a CR LF.
qsizetype LineReader::lineEnd() {
    const char* bytes = bytes_.constData();
    // The next LF is looked for again only once passed, so a file of lone
    // CRs is not searched to the end of what is read at every line.
    if (lf_ < start_) {
        const void* lf = std::memchr(bytes + start_, '\n', end_ - start_);
        lf_ = lf ? static_cast<const char*>(lf) - bytes : end_;
    }
    const void* cr = std::memchr(bytes + start_, '\r', lf_ - start_);
    const qsizetype end = cr ? static_cast<const char*>(cr) - bytes : lf_;
    if (end == end_ || (end == end_ - 1 && bytes[end] == '\r' && !atEnd_)) return -1;
    return end;
}

qsizetype LineReader::lineEndSize(qsizetype end) const {
    return bytes_[end] == '\r' && end + 1 < end_ && bytes_[end + 1] == '\n' ? 2 : 1;
}

// The line begun so far moves to the front, and as much as fits is read
// after it; the buffers grow only for a line longer than they are.
void LineReader::fill() {
    const qsizetype kept = end_ - start_;
    if (kept == bytes_.size()) {
        bytes_.resize(2 * kept);
        text_.resize(2 * kept);
    }
    char* bytes = bytes_.data();
    QChar* text = text_.data();
    std::memmove(bytes, bytes + start_, kept);
    std::memmove(text, text + start_, kept * sizeof(QChar));
    start_ = 0;
    end_ = kept;
    lf_ = -1;
    const qint64 read = file_.read(bytes + kept, bytes_.size() - kept);
    if (read <= 0) {
        atEnd_ = true;
        failed_ = read < 0;
        return;
    }
    decodeInto(QByteArrayView(bytes + kept, read), text + kept);
    end_ += read;
}

bool writeTextFile(const QString& path, const QStringList& lines) {
    TextFileWriter file(path);
    for (const QString& line : lines) {
        file.write(line);
        file.endLine();
    }
    return file.commit();
}

bool writeText(const QString& path, const QString& text) {
    TextFileWriter file(path);
    file.write(text, QLatin1String("\r\n"));
    return file.commit();
}

TextFileWriter::TextFileWriter(const QString& path)
    : file_(paths::resolve(path)), buffer_(ChunkBytes) {
    // The pieces are gathered here already: a second buffer would only copy them again.
    failed_ = !file_.open();
}

void TextFileWriter::write(QStringView text, QLatin1String lineEnd,
                           std::span<const Replacement> replacements) {
    qsizetype most = mostBytes(text, lineEnd);
    for (const Replacement& replacement : replacements) most += replacement.bytes.size();
    char* out = room(most);
    qsizetype written = 0;  // of the text
    for (const Replacement& replacement : replacements) {
        out = encodeInto(text.sliced(written, replacement.position - written), out, lineEnd);
        out = std::copy(replacement.bytes.begin(), replacement.bytes.end(), out);
        written = replacement.position + replacement.length;
    }
    used_ = encodeInto(text.sliced(written), out, lineEnd) - buffer_.data();
}

void TextFileWriter::endLine() {
    char* out = room(2);
    out[0] = '\r';
    out[1] = '\n';
    used_ += 2;
}

bool TextFileWriter::commit() {
    flush();
    return !failed_ && file_.commit();
}

// Where the next bytes go, with room for as many; the buffer grows only for
// a piece larger than a chunk. Called for every piece, so kept to a test.
char* TextFileWriter::room(qsizetype bytes) {
    if (used_ + bytes > qsizetype(buffer_.size())) makeRoom(bytes);
    return buffer_.data() + used_;
}

void TextFileWriter::makeRoom(qsizetype bytes) {
    flush();
    if (bytes > qsizetype(buffer_.size())) buffer_.resize(bytes);
}

void TextFileWriter::flush() {
    if (!failed_ && file_.write(buffer_.data(), used_) != used_) failed_ = true;
    used_ = 0;
}

}  // namespace ansi

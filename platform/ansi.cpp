#include "platform/ansi.h"

#include "platform/paths.h"

#include <QFile>
#include <QSaveFile>

namespace ansi {

namespace {

// Code points of bytes 0x80-0x9F; the undefined ones keep their own value.
constexpr char16_t HighRow[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char16_t unicodeOf(uchar byte) {
    return byte >= 0x80 && byte < 0xA0 ? HighRow[byte - 0x80] : char16_t(byte);
}

char byteOf(char16_t unicode) {
    if (unicode < 0x80 || (unicode >= 0xA0 && unicode <= 0xFF)) return char(unicode);
    for (int i = 0; i < 32; ++i)
        if (HighRow[i] == unicode) return char(0x80 + i);
    return '?';
}

bool readBytes(const QString& path, QByteArray& bytes) {
    QFile file(paths::resolve(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(paths::resolve(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) return false;  // the destructor discards it
    return file.commit();
}

}  // namespace

QString decode(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) out[i] = QChar(unicodeOf(uchar(bytes[i])));
    return text;
}

QByteArray encode(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character beyond the 16-bit range is one character, so one '?'.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        bytes.append(byteOf(c.unicode()));
    }
    return bytes;
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

bool readText(const QString& path, QString& text) {
    text.clear();
    QByteArray bytes;
    if (!readBytes(path, bytes)) return false;
    text = decode(bytes);
    return true;
}

bool readTextFile(const QString& path, QStringList& lines) {
    QString text;
    const bool ok = readText(path, text);
    lines = splitLines(text);
    return ok;
}

bool writeTextFile(const QString& path, const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return writeBytes(path, encode(text));
}

bool writeText(const QString& path, const QString& text) {
    QString crlf = text;
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crlf.replace(u'\r', u'\n');
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return writeBytes(path, encode(crlf));
}

}  // namespace ansi

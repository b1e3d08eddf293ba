#pragma once
// Windows-1252 text, the one encoding of every text file the system reads
// and writes (projects, scripts, ini and data files, saved variables, memo
// text). The table is our own: 0x80-0x9F differ from Latin-1, and the five
// bytes Windows leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// code points of the same value, so every byte survives a read and a write.
//
// File paths are opened through paths::resolve, so Windows-made references
// ("%data%\Foto.JPG", a name in another letter case) reach the file on disk.

#include "platform/durablefile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace ansi {

QString decode(const QByteArray& bytes);
// A character that Windows-1252 cannot hold becomes '?'.
QByteArray encode(const QString& text);

// Lines end at CR LF, a lone LF or a lone CR; a line end at the very end of
// the text ends the last line and starts no empty one.
QStringList splitLines(const QString& text);
// The same lines as views into the text, for a reader that copies only what
// it keeps.
QList<QStringView> lineViews(QStringView text);

// Reading gives false (and an empty result) when the file cannot be read,
// when it is no regular file (a FIFO, a device, a folder: see
// platform/regularfile.h) and when it holds more than maxBytes.
inline constexpr qsizetype Unbounded = -1;
[[nodiscard]] bool readTextFile(const QString& path, QStringList& lines,
                                qsizetype maxBytes = Unbounded);
// Whole, line ends as stored.
[[nodiscard]] bool readText(const QString& path, QString& text, qsizetype maxBytes = Unbounded);

// A text file read line by line, a piece of the file at a time: however
// large the file, what is held of it is a piece and the line being read.
// Lines end as splitLines says.
class LineReader {
public:
    static constexpr qsizetype PieceBytes = 1024 * 1024;

    // A piece is pieceBytes (more than 0) but for a line longer than that.
    explicit LineReader(const QString& path, qsizetype pieceBytes = PieceBytes);
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line without its line end, as a view that holds until the
    // next call. False after the last line, and once reading has failed.
    [[nodiscard]] bool next(QStringView& line);
    // True when the file could not be opened (or is no regular file) or read.
    [[nodiscard]] bool failed() const { return failed_; }

private:
    qsizetype lineEnd();
    qsizetype lineEndSize(qsizetype end) const;
    void fill();

    QFile file_;
    // The bytes read and their text, the same characters at the same
    // places: lines are looked for in the bytes and handed out from the text.
    QByteArray bytes_;
    QString text_;
    qsizetype start_ = 0;  // of the next line
    qsizetype end_ = 0;    // of what is read
    qsizetype lf_ = -1;    // the next LF; end_ when none is read, -1 before it is looked for
    bool atEnd_ = false;
    bool failed_ = false;
};

// Writing replaces the file only once all of it is written, so a failure
// leaves the old file whole. Every line ends with CR LF.
[[nodiscard]] bool writeTextFile(const QString& path, const QStringList& lines);
// Whole text; its line ends, of whichever kind, are written as CR LF.
[[nodiscard]] bool writeText(const QString& path, const QString& text);

// A text file written piece by piece, encoded on the way, for a writer
// that builds its lines from parts of other texts without joining them
// first. The file is replaced as above, on commit; without a commit it
// stays as it was.
class TextFileWriter {
public:
    explicit TextFileWriter(const QString& path);
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // A piece of a text written otherwise: its `length` characters from
    // `position` on are written as `bytes`, already in the code page.
    struct Replacement {
        qsizetype position;
        qsizetype length;
        QByteArrayView bytes;
    };
    // The text, each of its line ends (CR LF, a lone LF or a lone CR)
    // written as lineEnd when one is given, and each of the replacements (in
    // the text's order and apart) in place of the piece it covers.
    void write(QStringView text, QLatin1String lineEnd = {},
               std::span<const Replacement> replacements = {});
    void endLine();  // CR LF
    // True when all of it was written and the file now holds it.
    [[nodiscard]] bool commit();

private:
    char* room(qsizetype bytes);
    void makeRoom(qsizetype bytes);
    void flush();

    platform::DurableFile file_;
    std::vector<char> buffer_;
    qsizetype used_ = 0;  // of the buffer, from its start
    bool failed_ = false;
};

}  // namespace ansi

#include "platform/ansi.h"

#include "tests/common/filebytes.h"
#include "tests/common/nodescriptors.h"
#include "tests/common/specialfiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using testing_fakes::fileBytes, testing_fakes::putBytes;

QStringList readLines(const QString& path, qsizetype pieceBytes = ansi::LineReader::PieceBytes) {
    ansi::LineReader reader(path, pieceBytes);
    QStringList lines;
    QStringView line;
    while (reader.next(line)) lines.append(line.toString());
    EXPECT_FALSE(reader.failed()) << path.toStdString();
    return lines;
}

}  // namespace

TEST(Ansi, HighRowFollowsWindows1252BothWays) {
    const char16_t expected[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    for (int i = 0; i < 32; ++i) {
        const char byte = char(0x80 + i);
        const QString text = ansi::decode(QByteArray(1, byte));
        ASSERT_EQ(text.size(), 1);
        EXPECT_EQ(text[0].unicode(), expected[i]) << "byte 0x" << std::hex << 0x80 + i;
        EXPECT_EQ(ansi::encode(QString(QChar(expected[i]))), QByteArray(1, byte))
            << "U+" << std::hex << int(expected[i]);
    }
}

// Long texts are looked over several bytes at a time: a byte of the high
// row is found at every place of such a group, whatever surrounds it.
TEST(Ansi, HighRowIsReadAnywhereInALongerText) {
    for (const char filler : {'a', '\xA0', '\xFF'})
        for (int b = 0x80; b < 0xA0; ++b)
            for (qsizetype at = 0; at < 17; ++at) {
                QByteArray bytes(17, filler);
                bytes[at] = char(b);
                QString expected = ansi::decode(QByteArray(17, filler));
                expected[at] = ansi::decode(QByteArray(1, char(b)))[0];
                EXPECT_EQ(ansi::decode(bytes), expected)
                    << "byte 0x" << std::hex << b << " at " << std::dec << at;
            }
}

TEST(Ansi, AsciiAndUpperHalfAreTheirOwnCodePoints) {
    for (int b = 0; b < 256; ++b) {
        if (b >= 0x80 && b < 0xA0) continue;
        EXPECT_EQ(ansi::decode(QByteArray(1, char(b)))[0].unicode(), b) << b;
    }
}

TEST(Ansi, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    const QString text = ansi::decode(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(ansi::encode(text), all);
}

TEST(Ansi, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    struct Case {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QString(QChar(0x0080)), "?"},  // C1 control without a byte of its own
        {QString(QChar(0x0082)), "?"},  // byte 0x82 is U+201A, not U+0082
        {QString::fromUtf16(u"a\u4E2Db"), "a?b"},
        {QString::fromUtf16(u"x\U0001F600y"), "x?y"},  // one character, one mark
        {QString(QChar(0xD800)), "?"},                 // lone surrogate
        {QString::fromUtf16(u"Ação €"), "A\xE7\xE3o \x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(ansi::encode(c.text), c.bytes) << c.text.toStdString();
}

// Every kind of line end, alone and next to others.
const struct LineCase {
    const char* text;
    QStringList lines;
} LineCases[] = {
    {"", {}},
    {"a", {"a"}},
    {"a\r\nb", {"a", "b"}},
    {"a\nb", {"a", "b"}},
    {"a\rb", {"a", "b"}},
    {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
    {"a\r\n", {"a"}},
    {"a\n\n", {"a", ""}},
    {"\r\n", {""}},
    {"a\r\r\nb", {"a", "", "b"}},  // CR, then CR LF
    {"a\n\rb", {"a", "", "b"}},    // LF then CR are two line ends
    {"\nx", {"", "x"}},
};

TEST(Ansi, SplitLinesAcceptsEveryLineEnd) {
    for (const LineCase& c : LineCases)
        EXPECT_EQ(ansi::splitLines(QString::fromLatin1(c.text)), c.lines)
            << QByteArray(c.text).toPercentEncoding().constData();
}

class AnsiFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString at(const QString& name) const { return dir.filePath(name); }
};

TEST_F(AnsiFiles, WritesLinesInCp1252WithCrLfAndReadsThemBack) {
    const QStringList lines = {QString::fromUtf16(u"Ação"), "", QString::fromUtf16(u"€ “x”")};
    ASSERT_TRUE(ansi::writeTextFile(at("t.txt"), lines));
    EXPECT_EQ(fileBytes(at("t.txt")), std::string("A\xE7\xE3o\r\n\r\n\x80 \x93x\x94\r\n"));
    QStringList back;
    ASSERT_TRUE(ansi::readTextFile(at("t.txt"), back));
    EXPECT_EQ(back, lines);

    ASSERT_TRUE(ansi::writeTextFile(at("empty.txt"), {}));
    EXPECT_EQ(fileBytes(at("empty.txt")), std::string());
}

TEST_F(AnsiFiles, WholeTextGetsCrLfAndKeepsItsEnd) {
    ASSERT_TRUE(ansi::writeText(at("m.txt"), "a\nb\r\nc\rd"));
    EXPECT_EQ(fileBytes(at("m.txt")), std::string("a\r\nb\r\nc\r\nd"));
    ASSERT_TRUE(ansi::writeText(at("m.txt"), "a\n\n"));
    EXPECT_EQ(fileBytes(at("m.txt")), std::string("a\r\n\r\n"));
}

TEST_F(AnsiFiles, ReadingWholeTextKeepsStoredLineEnds) {
    putBytes(at("r.txt"), "x\ny\r\n\x9F");
    QString text;
    ASSERT_TRUE(ansi::readText(at("r.txt"), text));
    EXPECT_EQ(text, QString::fromUtf16(u"x\ny\r\n\u0178"));
    QStringList lines;
    ASSERT_TRUE(ansi::readTextFile(at("r.txt"), lines));
    EXPECT_EQ(lines, QStringList({"x", "y", QString::fromUtf16(u"\u0178")}));
}

// Pieces of every small size put each line end and each character of the
// high row across a piece boundary somewhere.
TEST_F(AnsiFiles, LinesReadPieceByPieceAreTheLinesOfTheWholeText) {
    std::vector<QByteArray> texts = {"\x80\r\n\x9F\r\x81x\ny\x8D\x9D"};
    for (const LineCase& c : LineCases) texts.push_back(c.text);
    for (const QByteArray& text : texts) {
        putBytes(at("p.txt"), text);
        for (qsizetype piece = 1; piece <= 5; ++piece)
            EXPECT_EQ(readLines(at("p.txt"), piece), ansi::splitLines(ansi::decode(text)))
                << text.toPercentEncoding().constData() << " in pieces of " << piece;
    }
}

TEST_F(AnsiFiles, AFileOfManyPiecesReadsAsAWhole) {
    // Lines of many lengths, one longer than a piece, with every line end
    // and the bytes 0x20-0xFF, so that boundaries fall anywhere in a line
    // or its end.
    QByteArray text;
    const char* ends[] = {"\r\n", "\n", "\r"};
    for (int i = 0; text.size() < 3 * ansi::LineReader::PieceBytes; ++i) {
        const qsizetype length = i == 40 ? ansi::LineReader::PieceBytes + 3 : i * 7919 % 5000;
        for (qsizetype j = 0; j < length; ++j) text.append(char(0x20 + (j * 31 + i) % 0xE0));
        text.append(ends[i % 3]);
    }
    putBytes(at("big.txt"), text);
    const QStringList lines = readLines(at("big.txt"));
    EXPECT_TRUE(lines == ansi::splitLines(ansi::decode(text)));
}

// Replacements anywhere: at either end, side by side, over a line end or
// half of a CR LF, none at all, and one as long as the text.
TEST_F(AnsiFiles, AWriterPutsEachReplacementInPlaceOfItsCharacters) {
    using Replacement = ansi::TextFileWriter::Replacement;
    struct Case {
        QString text;
        std::vector<Replacement> replacements;
        std::string bytes;
    };
    const Case cases[] = {
        {"a|b", {}, "a|b"},
        {"/old/x|/old/y", {{0, 5, "%d\\"}, {7, 5, "%d\\"}}, "%d\\x|%d\\y"},
        {"abcd", {{1, 1, "X"}, {2, 1, "YZ"}}, "aXYZd"},
        {"ab", {{2, 0, "\x80"}}, "ab\x80"},
        {"abc", {{0, 3, ""}}, ""},
        {"a\r\nb\nc", {{2, 1, "-"}, {4, 1, ""}}, "a(CR)-bc"},
        {QString::fromUtf16(u"\u20ac\r\n\u00e7|\U0001F600"), {{3, 2, "*"}}, "\x80(CR)*?"},
    };
    ansi::TextFileWriter writer(at("r.txt"));
    std::string expected;
    for (const Case& c : cases) {
        writer.write(c.text, QLatin1String("(CR)"), c.replacements);
        writer.endLine();
        expected += c.bytes + "\r\n";
    }
    ASSERT_TRUE(writer.commit());
    EXPECT_EQ(fileBytes(at("r.txt")), expected);
}

TEST_F(AnsiFiles, FailuresAreReportedAndLeaveNothingBehind) {
    QStringList lines = {"stale"};
    EXPECT_FALSE(ansi::readTextFile(at("missing.txt"), lines));
    EXPECT_TRUE(lines.isEmpty());
    QString text = "stale";
    EXPECT_FALSE(ansi::readText(dir.path(), text));  // a folder is no text file
    EXPECT_TRUE(text.isEmpty());
    for (const QString& path : {at("missing.txt"), dir.path()}) {
        ansi::LineReader reader(path);
        QStringView line;
        EXPECT_FALSE(reader.next(line)) << path.toStdString();
        EXPECT_TRUE(reader.failed()) << path.toStdString();
    }

    EXPECT_FALSE(ansi::writeTextFile(at("no/such/folder/f.txt"), {"x"}));
    EXPECT_FALSE(QFile::exists(at("no")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    EXPECT_FALSE(ansi::writeText(at("sub"), "x"));
    EXPECT_TRUE(QFileInfo(at("sub")).isDir());
}

// A project may name any path: what is no regular file is never read (a
// FIFO would hold the reader for good, a device never ends), and a bound
// refuses a file past it whole.
TEST_F(AnsiFiles, OnlyRegularFilesAreReadAndABoundRefusesALargerOne) {
    constexpr qsizetype Bound = 64 * 1024;
    const testing_fakes::SpecialFiles files(Bound);
    for (const auto& [what, path] : files.refused()) {
        SCOPED_TRACE(what);
        QString text = "stale";
        EXPECT_FALSE(ansi::readText(path, text, Bound));
        EXPECT_TRUE(text.isEmpty());
        QStringList lines = {"stale"};
        EXPECT_FALSE(ansi::readTextFile(path, lines, Bound));
        EXPECT_TRUE(lines.isEmpty());
    }
    for (const QString& path : {QStringLiteral("/dev/zero"), files.fifo()}) {
        QString text = "stale";
        EXPECT_FALSE(ansi::readText(path, text)) << path.toStdString();
        EXPECT_TRUE(text.isEmpty()) << path.toStdString();
        ansi::LineReader reader(path);
        QStringView line;
        EXPECT_FALSE(reader.next(line)) << path.toStdString();
        EXPECT_TRUE(reader.failed()) << path.toStdString();
    }
    QString text;
    EXPECT_TRUE(ansi::readText(files.sparse(), text));  // unbounded
    EXPECT_EQ(text.size(), Bound + 1);
    QStringList lines;
    EXPECT_TRUE(ansi::readTextFile(files.plain(), lines, Bound));
    EXPECT_EQ(lines, QStringList({"uno", "dos"}));
    EXPECT_EQ(readLines(files.plain()), QStringList({"uno", "dos"}));
}

TEST_F(AnsiFiles, FailedWriteKeepsTheOldFile) {
    putBytes(at("f.txt"), "old\r\n");
    {
        const testing_fakes::NoFreeDescriptors noneLeft;
        EXPECT_FALSE(ansi::writeTextFile(at("f.txt"), {"new"}));
    }
    EXPECT_EQ(fileBytes(at("f.txt")), std::string("old\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"f.txt"});
}

TEST_F(AnsiFiles, WindowsMadePathsReachTheFileOnDisk) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("Dados"));
    putBytes(at("Dados/Notas.txt"), "um\r\n");
    QStringList lines;
    ASSERT_TRUE(ansi::readTextFile(dir.path() + "\\dados\\NOTAS.TXT", lines));
    EXPECT_EQ(lines, QStringList({"um"}));
    ASSERT_TRUE(ansi::writeTextFile(dir.path() + "\\DADOS\\notas.txt", {"dois"}));
    EXPECT_EQ(fileBytes(at("Dados/Notas.txt")), std::string("dois\r\n"));
    EXPECT_EQ(QDir(at("Dados")).entryList(QDir::Files), QStringList({"Notas.txt"}));
}

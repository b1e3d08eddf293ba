#pragma once
// Ini files with the semantics the system was written against: sections in
// brackets and key=value lines, section and key names matched ignoring
// letter case, blanks around keys and values trimmed, values otherwise raw
// (quotes kept). Every call reads the file afresh and every change rewrites
// it at once, so separate IniFile objects on one file never disagree. A
// change touches only its own line: other lines, their order and their bytes
// stay as they were (the file is written in Windows-1252 with CR LF, so a
// file stored with other line ends gets CR LF throughout).
//
// Inside a section, a line starting with ";" is a comment and a blank line
// is nothing; any other line is an entry, its key being the text before the
// first "=" (the whole line when there is none).

#include <QString>
#include <QStringList>

namespace platform {

class IniFile {
public:
    explicit IniFile(const QString& path);  // opened through paths::resolve
    const QString& path() const { return path_; }
    // False when the file is there but cannot be read; its keys then read
    // as their defaults. A missing file is an empty one.
    bool readable() const;

    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // Decimal, or hexadecimal after "$" or "0x"; anything else gives the default.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // An integer other than 0 is true; a value that is no integer gives the default.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

    // A new key goes after the last entry of its section, a new section at
    // the end of the file. False when the file cannot be read or written;
    // the file on disk is then left as it was.
    [[nodiscard]] bool writeString(const QString& section, const QString& key,
                                   const QString& value);
    [[nodiscard]] bool writeInteger(const QString& section, const QString& key, int value);
    [[nodiscard]] bool writeBool(const QString& section, const QString& key,
                                 bool value);  // "1" / "0"

    // As the ini class did: a section exists when it holds at least one entry.
    bool sectionExists(const QString& section) const;
    QStringList readSections() const;                             // names, in file order
    QStringList readSection(const QString& section) const;        // key names
    QStringList readSectionValues(const QString& section) const;  // "key=value"
    // Every non-blank line of the section as stored, for files that keep
    // plain lines in a section.
    QStringList readSectionLines(const QString& section) const;

    [[nodiscard]] bool eraseSection(const QString& section);  // header and all its lines
    [[nodiscard]] bool deleteKey(const QString& section, const QString& key);

private:
    QString path_;
};

}  // namespace platform

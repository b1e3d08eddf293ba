#include "platform/inifile.h"

#include "platform/ansi.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <limits>

namespace platform {

namespace {

// Only the blanks of the ini format: trimming must not eat a no-break space
// (byte 0xA0) that belongs to a value.
bool isBlankChar(QChar c) { return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f'; }

QString trimBlanks(const QString& text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && isBlankChar(text[begin])) ++begin;
    while (end > begin && isBlankChar(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

bool isBlank(const QString& line) { return trimBlanks(line).isEmpty(); }

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool headerName(const QString& line, QString* name) {
    const QString text = trimBlanks(line);
    const qsizetype close = text.lastIndexOf(u']');
    if (!text.startsWith(u'[') || close < 0) return false;
    *name = trimBlanks(text.mid(1, close - 1));
    return true;
}

struct Entry {
    QString key, value;
};

bool parseEntry(const QString& line, Entry* entry) {
    const QString text = trimBlanks(line);
    if (text.isEmpty() || text.startsWith(u';')) return false;
    const qsizetype equals = text.indexOf(u'=');
    entry->key = trimBlanks(equals < 0 ? text : text.left(equals));
    entry->value = equals < 0 ? QString() : trimBlanks(text.mid(equals + 1));
    return true;
}

// Lines [begin, end) of a section, its header at begin - 1; begin 0 when absent.
struct Span {
    qsizetype begin = 0, end = 0;
    bool found() const { return begin > 0; }
};

Span findSection(const QStringList& lines, const QString& section) {
    const QString wanted = trimBlanks(section);
    QString name;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!headerName(lines[i], &name) || !sameName(name, wanted)) continue;
        qsizetype end = i + 1;
        while (end < lines.size() && !headerName(lines[end], &name)) ++end;
        return {i + 1, end};
    }
    return {};
}

QList<Entry> entriesOf(const QStringList& lines, const Span& span) {
    QList<Entry> entries;
    Entry entry;
    for (qsizetype i = span.begin; i < span.end; ++i)
        if (parseEntry(lines[i], &entry)) entries.append(entry);
    return entries;
}

qsizetype findKey(const QStringList& lines, const Span& span, const QString& key) {
    const QString wanted = trimBlanks(key);
    Entry entry;
    for (qsizetype i = span.begin; i < span.end; ++i)
        if (parseEntry(lines[i], &entry) && sameName(entry.key, wanted)) return i;
    return -1;
}

// Where a new key goes: after the section's last non-blank line, so blank
// lines that part it from the next section stay after it.
qsizetype insertionPoint(const QStringList& lines, const Span& span) {
    qsizetype at = span.begin;
    for (qsizetype i = span.begin; i < span.end; ++i)
        if (!isBlank(lines[i])) at = i + 1;
    return at;
}

// A missing file reads as empty; one that exists but cannot be read gives
// false, so that no change is written over what could not be read.
bool load(const QString& path, QStringList& lines) {
    lines.clear();
    if (!QFileInfo::exists(paths::resolve(path))) return true;
    return ansi::readTextFile(path, lines);
}

bool parseInteger(const QString& text, int* value) {
    QString digits = text;
    const bool negative = digits.startsWith(u'-');
    if (negative || digits.startsWith(u'+')) digits.remove(0, 1);
    int base = 10;
    if (digits.startsWith(u'$')) {
        base = 16;
        digits.remove(0, 1);
    } else if (digits.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) {
        base = 16;
        digits.remove(0, 2);
    }
    if (digits.isEmpty()) return false;
    for (QChar c : digits) {
        const bool decimal = c >= u'0' && c <= u'9';
        const bool hex = (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!decimal && !(base == 16 && hex)) return false;
    }
    bool ok = false;
    qlonglong number = digits.toLongLong(&ok, base);
    if (negative) number = -number;
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return false;
    *value = int(number);
    return true;
}

}  // namespace

IniFile::IniFile(const QString& path) : path_(path) {}

bool IniFile::readable() const {
    QStringList lines;
    return load(path_, lines);
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    QStringList lines;
    load(path_, lines);
    const qsizetype at = findKey(lines, findSection(lines, section), key);
    Entry entry;
    if (at < 0 || !parseEntry(lines[at], &entry)) return defaultValue;
    return entry.value;
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
    int value = defaultValue;
    return parseInteger(readString(section, key, QString()), &value) ? value : defaultValue;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    QStringList lines;
    if (!load(path_, lines)) return false;
    const Span span = findSection(lines, section);
    const qsizetype at = findKey(lines, span, key);
    Entry entry;
    if (at >= 0 && parseEntry(lines[at], &entry)) {
        lines[at] = entry.key + u'=' + value;  // the key keeps its stored spelling
    } else if (span.found()) {
        lines.insert(insertionPoint(lines, span), trimBlanks(key) + u'=' + value);
    } else {
        if (!lines.isEmpty() && !isBlank(lines.back())) lines.append(QString());
        lines.append(u'[' + trimBlanks(section) + u']');
        lines.append(trimBlanks(key) + u'=' + value);
    }
    return ansi::writeTextFile(path_, lines);
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value) {
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString& section, const QString& key, bool value) {
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::sectionExists(const QString& section) const {
    return !readSection(section).isEmpty();
}

QStringList IniFile::readSections() const {
    QStringList lines, names;
    load(path_, lines);
    QString name;
    for (const QString& line : lines)
        if (headerName(line, &name)) names.append(name);
    return names;
}

QStringList IniFile::readSection(const QString& section) const {
    QStringList lines, keys;
    load(path_, lines);
    for (const Entry& entry : entriesOf(lines, findSection(lines, section))) keys.append(entry.key);
    return keys;
}

QStringList IniFile::readSectionValues(const QString& section) const {
    QStringList lines, values;
    load(path_, lines);
    for (const Entry& entry : entriesOf(lines, findSection(lines, section)))
        values.append(entry.key + u'=' + entry.value);
    return values;
}

QStringList IniFile::readSectionLines(const QString& section) const {
    QStringList lines, raw;
    load(path_, lines);
    const Span span = findSection(lines, section);
    for (qsizetype i = span.begin; i < span.end; ++i)
        if (!isBlank(lines[i])) raw.append(lines[i]);
    return raw;
}

bool IniFile::eraseSection(const QString& section) {
    QStringList lines;
    if (!load(path_, lines)) return false;
    bool erased = false;
    for (Span span = findSection(lines, section); span.found();
         span = findSection(lines, section)) {
        lines.remove(span.begin - 1, span.end - span.begin + 1);
        erased = true;
    }
    return !erased || ansi::writeTextFile(path_, lines);
}

bool IniFile::deleteKey(const QString& section, const QString& key) {
    QStringList lines;
    if (!load(path_, lines)) return false;
    const qsizetype at = findKey(lines, findSection(lines, section), key);
    if (at < 0) return true;
    lines.remove(at);
    return ansi::writeTextFile(path_, lines);
}

}  // namespace platform

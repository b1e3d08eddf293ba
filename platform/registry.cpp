#include "platform/registry.h"

#include "platform/inifile.h"
#include "platform/sysfolders.h"

#include <QFileInfo>
#include <QProcess>
#include <algorithm>

namespace platform {
namespace {

QString rootName(RegistryRoot root) {
    return root == RegistryRoot::CurrentUser ? QStringLiteral("HKEY_CURRENT_USER")
                                             : QStringLiteral("HKEY_LOCAL_MACHINE");
}

QString keyPath(RegistryRoot root, QString key) {
    while (key.startsWith(u'\\')) key.remove(0, 1);
    while (key.endsWith(u'\\')) key.chop(1);
    return rootName(root) + u'\\' + key;
}

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// --- values answered from Linux facts -------------------------------------

const QString ShellFolders = QStringLiteral(
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");
const QString CurrentVersion =
    QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion");

struct FolderValue {
    const QString& key;
    const char* name;
    SystemFolder folder;
};
// Shell folders are stored without their closing separator, as Windows does.
const FolderValue FolderValues[] = {
    {ShellFolders, "Fonts", SystemFolder::Fonts},
    {ShellFolders, "Personal", SystemFolder::Documents},
    {CurrentVersion, "ProgramFilesDir", SystemFolder::ProgramFiles},
};

const QString FontKeys[] = {
    QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts"),
    QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Fonts"),
};

bool isFontKey(const QString& path) {
    return std::any_of(std::begin(FontKeys), std::end(FontKeys),
                       [&](const QString& k) { return same(k, path); });
}

const FolderValue* folderValue(const QString& path, const QString& name) {
    for (const FolderValue& v : FolderValues)
        if (same(v.key, path) && same(QLatin1String(v.name), name)) return &v;
    return nullptr;
}

bool hasFolderValues(const QString& path) {
    return std::any_of(std::begin(FolderValues), std::end(FolderValues),
                       [&](const FolderValue& v) { return same(v.key, path); });
}

QString folderText(SystemFolder folder) {
    QString path = systemFolder(folder);
    if (path.size() > 1) path.chop(1);
    return path;
}

struct FontEntry {
    QString title;
    QString file;
    bool inFontsFolder;
};

// Windows titles a font "Family Style (TrueType)", leaving out the regular
// style; its data is the bare file name for fonts in the fonts folder and
// the full path for any other.
QString fontTitle(const QString& family, const QString& style, const QString& format) {
    static const QStringList regular = {"Regular", "Book", "Normal", "Roman"};
    QString title = family;
    if (!style.isEmpty() && !regular.contains(style, Qt::CaseInsensitive)) title += u' ' + style;
    return title + (format == QLatin1String("CFF") ? QStringLiteral(" (OpenType)")
                                                   : QStringLiteral(" (TrueType)"));
}

// One entry per title, sorted by title. Of two files with one title the one
// in the fonts folder wins: it is the font a project brought along.
QList<FontEntry> installedFonts() {
    QProcess fcList;
    fcList.start(QStringLiteral("fc-list"),
                 {QStringLiteral("--format"),
                  QStringLiteral("%{family[0]}\\t%{style[0]}\\t%{fontformat}\\t%{file}\\n")});
    if (!fcList.waitForFinished(30000)) return {};
    const QString userFonts = systemFolder(SystemFolder::Fonts);
    QList<FontEntry> fonts;
    const QStringList lines = QString::fromUtf8(fcList.readAllStandardOutput()).split(u'\n');
    for (const QString& line : lines) {
        const QStringList f = line.split(u'\t');
        if (f.size() != 4 || (f[2] != QLatin1String("TrueType") && f[2] != QLatin1String("CFF")))
            continue;
        const QFileInfo file(f[3]);
        const bool inFontsFolder = file.absolutePath() + u'/' == userFonts;
        fonts.append({fontTitle(f[0], f[1], f[2]),
                      inFontsFolder ? file.fileName() : file.absoluteFilePath(), inFontsFolder});
    }
    std::sort(fonts.begin(), fonts.end(), [](const FontEntry& a, const FontEntry& b) {
        if (const int c = a.title.compare(b.title, Qt::CaseInsensitive)) return c < 0;
        if (a.inFontsFolder != b.inFontsFolder) return a.inFontsFolder;
        return a.file < b.file;
    });
    fonts.erase(
        std::unique(fonts.begin(), fonts.end(),
                    [](const FontEntry& a, const FontEntry& b) { return same(a.title, b.title); }),
        fonts.end());
    return fonts;
}

// --- the store file ---------------------------------------------------------

// Names and data are kept as text with the characters that the ini format
// would read as structure (or trim away) percent-escaped.
QString escaped(const QString& text) {
    static const QString special = QStringLiteral("%\r\n=[;\t\v\f");
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool edgeBlank = c == u' ' && (i == 0 || i == text.size() - 1);
        if (special.contains(c) || edgeBlank)
            out += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QChar(u'0')).toUpper();
        else
            out += c;
    }
    return out;
}

QString unescaped(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool ok = false;
        const int code = text[i] == u'%' ? text.mid(i + 1, 2).toInt(&ok, 16) : 0;
        if (ok) {
            out += QChar(code);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

QString encoded(const RegistryValue& v) {
    switch (v.type) {
        case RegistryValue::Type::String:
            return QStringLiteral("sz:") + escaped(v.text);
        case RegistryValue::Type::ExpandString:
            return QStringLiteral("expand:") + escaped(v.text);
        case RegistryValue::Type::Integer:
            return QStringLiteral("dword:") + QString::number(v.number);
        case RegistryValue::Type::Bytes:
            return QStringLiteral("hex:") + QString::fromLatin1(v.bytes.toHex());
    }
    return QString();
}

bool decoded(const QString& data, RegistryValue& v) {
    const qsizetype colon = data.indexOf(u':');
    const QString type = data.left(colon), rest = data.mid(colon + 1);
    bool ok = true;
    if (type == QLatin1String("sz")) {
        v = {RegistryValue::Type::String, unescaped(rest), 0, {}};
    } else if (type == QLatin1String("expand")) {
        v = {RegistryValue::Type::ExpandString, unescaped(rest), 0, {}};
    } else if (type == QLatin1String("dword")) {
        v = {RegistryValue::Type::Integer, {}, rest.toInt(&ok), {}};
    } else if (type == QLatin1String("hex")) {
        v = {RegistryValue::Type::Bytes, {}, 0, QByteArray::fromHex(rest.toLatin1())};
    } else {
        ok = false;
    }
    return colon > 0 && ok;
}

IniFile store() { return IniFile(registryStorePath()); }

}  // namespace

QString registryStorePath() { return configFolder() + QStringLiteral("registry.ini"); }

QString registryErrorText(int code) {
    switch (code) {
        case RegistryOk:
            return QStringLiteral("La operación se completó correctamente.");
        case RegistryKeyNotFound:
            return QStringLiteral("El sistema no puede encontrar el archivo especificado.");
        case RegistryAccessDenied:
            return QStringLiteral("Acceso denegado.");
        case RegistryCannotRead:
            return QStringLiteral("No se pudo leer la clave del Registro de configuración.");
        case RegistryCannotWrite:
            return QStringLiteral("No se pudo escribir la clave del Registro de configuración.");
    }
    return QStringLiteral("Error %1.").arg(code);
}

int readRegistryValue(RegistryRoot root, const QString& key, const QString& name,
                      RegistryValue& value) {
    const QString path = keyPath(root, key);
    if (const FolderValue* v = folderValue(path, name)) {
        value = {RegistryValue::Type::String, folderText(v->folder), 0, {}};
        return RegistryOk;
    }
    if (isFontKey(path)) {
        for (const FontEntry& font : installedFonts()) {
            if (!same(font.title, name)) continue;
            value = {RegistryValue::Type::String, font.file, 0, {}};
            return RegistryOk;
        }
        return RegistryCannotRead;
    }
    const IniFile ini = store();
    if (!ini.sectionExists(path))
        return hasFolderValues(path) ? RegistryCannotRead : RegistryKeyNotFound;
    const QString stored = escaped(name);
    if (!ini.readSection(path).contains(stored, Qt::CaseInsensitive)) return RegistryCannotRead;
    return decoded(ini.readString(path, stored, QString()), value) ? RegistryOk
                                                                   : RegistryCannotRead;
}

int listRegistryValues(RegistryRoot root, const QString& key, QStringList& names) {
    const QString path = keyPath(root, key);
    names.clear();
    if (isFontKey(path)) {
        for (const FontEntry& font : installedFonts()) names.append(font.title);
        return RegistryOk;
    }
    for (const FolderValue& v : FolderValues)
        if (same(v.key, path)) names.append(QLatin1String(v.name));
    const IniFile ini = store();
    if (!ini.sectionExists(path)) return names.isEmpty() ? RegistryKeyNotFound : RegistryOk;
    for (const QString& stored : ini.readSection(path)) names.append(unescaped(stored));
    return RegistryOk;
}

int writeRegistryValue(RegistryRoot root, const QString& key, const QString& name,
                       const RegistryValue& value) {
    const QString path = keyPath(root, key);
    if (isFontKey(path) || folderValue(path, name)) return RegistryAccessDenied;
    return store().writeString(path, escaped(name), encoded(value)) ? RegistryOk
                                                                    : RegistryCannotWrite;
}

}  // namespace platform

#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace paths {

namespace {

qsizetype lastSeparator(const QString& path) {
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
}

qsizetype extensionStart(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > lastSeparator(path) ? dot : -1;
}

bool isDotName(const QString& name) { return name == u"." || name == u".."; }

// The entry of folder (text ending in "/", or "" for the current folder)
// whose name equals name ignoring case; "" when there is none.
QString entryIgnoringCase(const QString& folder, const QString& name) {
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return QString();
}

QString canonicalOf(const QString& path) {
    const QFileInfo info(resolve(path));
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

}  // namespace

bool isSeparator(QChar c) { return c == u'/' || c == u'\\'; }

QString fileName(const QString& path) { return path.mid(lastSeparator(path) + 1); }

QString folderOf(const QString& path) { return path.left(lastSeparator(path) + 1); }

QString extension(const QString& path) {
    const qsizetype dot = extensionStart(path);
    return dot < 0 ? QString() : path.mid(dot);
}

QString changeExtension(const QString& path, const QString& newExtension) {
    const qsizetype dot = extensionStart(path);
    return (dot < 0 ? path : path.left(dot)) + newExtension;
}

QString withTrailingSeparator(const QString& path) {
    if (path.isEmpty() || isSeparator(path.back())) return path;
    return path + u'/';
}

QString join(const QString& folder, const QString& name) {
    return withTrailingSeparator(folder) + name;
}

QString normalize(const QString& path) {
    QString normal = path;
    return normal.replace(u'\\', u'/');
}

QString resolve(const QString& path) {
    const QString normal = normalize(path);
    if (normal.isEmpty() || QFileInfo::exists(normal)) return normal;
    const QStringList parts = normal.split(u'/');
    QString done;  // resolved so far, each component followed by its "/"
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString part = parts[i];
        if (!part.isEmpty() && !isDotName(part) && !QFileInfo::exists(done + part)) {
            part = entryIgnoringCase(done, part);
            if (part.isEmpty()) return done + parts.mid(i).join(u'/');
        }
        done += part;
        if (i + 1 < parts.size()) done += u'/';
    }
    return done;
}

bool sameFile(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty()) return false;
    return canonicalOf(a) == canonicalOf(b);
}

bool isBareFileName(const QString& name) {
    if (name.isEmpty() || isDotName(name)) return false;
    for (QChar c : name)
        if (isSeparator(c) || c == u':') return false;
    return true;
}

QString bareFileName(const QString& name) {
    qsizetype last = -1;
    for (qsizetype i = 0; i < name.size(); ++i)
        if (isSeparator(name[i]) || name[i] == u':') last = i;
    const QString bare = name.mid(last + 1);
    return isDotName(bare) ? QString() : bare;
}

}  // namespace paths

#pragma once
// Path text. Model strings hold native paths with "/" and folders ending in
// "/", yet files and scripts made on Windows carry "\" ("%data%\Foto.JPG",
// "@projectdir@\img\a.jpg"), so every helper here takes both as separators.
// The helpers that cut a path keep its text as it stands (folderOf(p) +
// fileName(p) == p); normalize and resolve are the ones that rewrite it.

#include <QString>

namespace paths {

bool isSeparator(QChar c);  // "/" or "\"

QString fileName(const QString& path);  // after the last separator
QString folderOf(const QString& path);  // up to and with the last separator; "" when none
// From the last "." after the last separator, dot included; "" when none.
QString extension(const QString& path);
// Replaces that extension (or appends when there is none); newExtension
// carries its dot, and "" drops the extension.
QString changeExtension(const QString& path, const QString& newExtension);
// Appends "/" unless the path already ends with a separator. An empty path
// stays empty, so "no folder" never turns into the root folder.
QString withTrailingSeparator(const QString& path);
// folder + name with one separator between; name alone when folder is empty.
QString join(const QString& folder, const QString& name);
QString normalize(const QString& path);  // every "\" becomes "/"

// The path to open: normalized, and when it does not exist as written, each
// component is matched against the folder's entries ignoring letter case.
// The real on-disk spelling is returned for the part that matches; the rest
// (a file still to be created, say) is kept as written.
QString resolve(const QString& path);
// Both resolve to the same file (canonical paths; symbolic links followed).
bool sameFile(const QString& a, const QString& b);

// Names from outside (archive entries, font lists, downloads) must name a
// file inside the folder they are put in: no "/", "\" or ":", not empty,
// "." or "..".
bool isBareFileName(const QString& name);
// The part after the last "\", "/" or ":"; empty when that is "." or "..".
QString bareFileName(const QString& name);

}  // namespace paths

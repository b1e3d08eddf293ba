#pragma once
// Our libraries that a program loads the first time it needs them, so that
// a run that never shows a web page, plays a medium or opens a connection
// never pays for the libraries underneath (the web engine, Qt's media with
// GStreamer, libcurl with its TLS stack): neither their loading before main
// nor their memory. Each library links nothing of ours: what it uses of the
// platform it finds in the program, which exports it.

#include <QFunctionPointer>
#include <QString>

namespace platform {

enum class Module { WebEngine, Media, Network };

// The library's file name, and the copy a program in the folder loads: the
// one beside it when it is there (a published player carries its own),
// otherwise the one the build made.
QString moduleFileName(Module module);
QString moduleFor(Module module, const QString& programFolder);

// Loads the library for the running program and looks up its entry point;
// nullptr, with a warning that says why, when either fails.
QFunctionPointer loadModuleEntry(Module module, const char* entry);

}  // namespace platform

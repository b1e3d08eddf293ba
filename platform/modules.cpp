#include "platform/modules.h"

#include "platform/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace platform {
namespace {

// Where the build put each library.
const char* builtPath(Module module) {
    switch (module) {
        case Module::WebEngine:
            return VEX_WEB_ENGINE_LIBRARY;
        case Module::Media:
            return VEX_MEDIA_LIBRARY;
        case Module::Network:
            return VEX_NETWORK_LIBRARY;
    }
    return "";
}

}  // namespace

QString moduleFileName(Module module) {
    return QFileInfo(QString::fromUtf8(builtPath(module))).fileName();
}

QString moduleFor(Module module, const QString& programFolder) {
    const QFileInfo beside(QDir(programFolder), moduleFileName(module));
    return beside.isFile() ? beside.absoluteFilePath() : QString::fromUtf8(builtPath(module));
}

QFunctionPointer loadModuleEntry(Module module, const char* entry) {
    QLibrary library(moduleFor(module, QCoreApplication::applicationDirPath()));
    // The library takes our platform code from the program; binding all of
    // it now turns a program that lacks a part into a failed load here
    // rather than its end at the first call.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library.load()) {
        qCWarning(platformLog, "%s cannot be loaded: %s", qPrintable(library.fileName()),
                  qPrintable(library.errorString()));
        return nullptr;
    }
    const QFunctionPointer found = library.resolve(entry);
    if (!found)
        qCWarning(platformLog, "%s has no entry point %s", qPrintable(library.fileName()), entry);
    return found;
}

}  // namespace platform

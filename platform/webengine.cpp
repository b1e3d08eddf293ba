#include "platform/webengine.h"

#include "platform/logging.h"
#include "platform/modules.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>

namespace platform {
namespace {

WebEngineFactory installed;

constexpr char WindowClassProperty[] = "windowClass";

using CreateView = decltype(&vexCreateWebEngineView);

// On loading, the engine warns that it is started from a plugin without the
// shared OpenGL context it needs; the engine library supplies that context
// itself before its first view, so the warning would only mislead.
QtMessageHandler handlerBeforeLoading = nullptr;

void withoutPluginWarning(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (message.startsWith(QLatin1String("Qt WebEngine seems to be initialized from a plugin")))
        return;
    handlerBeforeLoading(type, context, message);
}

// The engine's flags: those of its variable and those on the command line.
QStringList engineFlags() {
    return qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").split(u' ', Qt::SkipEmptyParts) +
           QCoreApplication::arguments();
}

// The engine ends the whole process when it is started as root with its
// sandbox on; without it the program goes on, only without web pages.
bool sandboxAllowsStart() {
    if (geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) return true;
    return engineFlags().contains(QStringLiteral("--no-sandbox"));
}

// The engine's helper process is a program of its own. Where the program
// carries its libraries (a published player, lib/ beside it), the helper
// finds them only through the loader's path.
void letHelperFindCarriedLibraries() {
    const QString carried = QCoreApplication::applicationDirPath() + QStringLiteral("/lib");
    if (!QFileInfo(carried).isDir()) return;
    const QByteArray before = qgetenv("LD_LIBRARY_PATH");
    qputenv("LD_LIBRARY_PATH",
            QFile::encodeName(carried) + (before.isEmpty() ? QByteArray() : ':' + before));
}

// The engine reports its graphics set-up and its flags at every start, as
// information of its own category. The rule is the program's: Qt applies
// QT_LOGGING_CONF and QT_LOGGING_RULES after it, so a user's rules still
// turn the report on.
void withoutStartReport() {
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
}

CreateView loadEngine() {
    if (!sandboxAllowsStart()) {
        qCWarning(platformLog,
                  "The web engine does not run as root with its sandbox: set "
                  "QTWEBENGINE_DISABLE_SANDBOX=1 to run it without");
        return nullptr;
    }
    const QString sharedMemory = webEngineSharedMemoryFolder(engineFlags());
    if (!webEngineCanMakeSharedMemoryIn(sharedMemory)) {
        qCWarning(platformLog,
                  "The web engine cannot make its shared memory in %s: make the folder "
                  "writable, or set QTWEBENGINE_CHROMIUM_FLAGS=%s to keep it in the "
                  "temporary folder",
                  qPrintable(sharedMemory), OutsideDevShmFlag);
        return nullptr;
    }
    letHelperFindCarriedLibraries();
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", quietEngineFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS")));
    withoutStartReport();
    handlerBeforeLoading = qInstallMessageHandler(withoutPluginWarning);
    const QFunctionPointer entry = loadModuleEntry(Module::WebEngine, "vexCreateWebEngineView");
    qInstallMessageHandler(handlerBeforeLoading);
    return reinterpret_cast<CreateView>(entry);
}

}  // namespace

WebEngineView* createWebEngineView(QWidget* parent, const WebEngineOptions& options) {
    if (installed) return installed(parent, options);
    static const CreateView create = loadEngine();
    return create ? create(parent, options) : nullptr;
}

QString webEngineSharedMemoryFolder(const QStringList& flags) {
    return flags.contains(QLatin1String(OutsideDevShmFlag)) ? QDir::tempPath()
                                                            : QStringLiteral("/dev/shm");
}

// As the engine makes it: a new file of its own name, removed at once (the
// engine keeps it open, mapped).
bool webEngineCanMakeSharedMemoryIn(const QString& folder) {
    QByteArray name = QFile::encodeName(folder) + "/.vex-shm-XXXXXX";
    const int descriptor = mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) return false;
    unlink(name.constData());
    ::close(descriptor);
    return true;
}

QByteArray quietEngineFlags(const QByteArray& flags) {
    for (const char* logging :
         {"--enable-logging", "--disable-logging", "--log-level", "--v=", "--vmodule"})
        if (flags.contains(logging)) return flags;
    return (flags.isEmpty() ? QByteArray() : flags + ' ') + "--disable-logging --log-level=3";
}

QString webEngineLibraryFileName() { return moduleFileName(Module::WebEngine); }

QString webEngineLibraryFor(const QString& programFolder) {
    return moduleFor(Module::WebEngine, programFolder);
}

void setWebEngineFactory(WebEngineFactory factory) { installed = std::move(factory); }

QString scriptCall(const QString& function, const QJsonArray& arguments) {
    return function + QStringLiteral("(...") +
           QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact)) +
           QLatin1Char(')');
}

void setWindowClass(QWidget& control, const char* windowClass) {
    control.setProperty(WindowClassProperty, QString::fromLatin1(windowClass));
}

QString windowClassAt(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        const QVariant windowClass = widget->property(WindowClassProperty);
        if (windowClass.isValid()) return windowClass.toString();
    }
    return {};
}

}  // namespace platform

#pragma once
// The web engine under the browser and Flash controls. It costs a few
// hundred megabytes and about a second to start, and merely linking it makes
// every start create an OpenGL context, so it lives in a library of its own
// that is loaded the first time a control needs a page, once per process;
// a run that shows no web page or Flash movie never loads it.
//
// A control asks for one view and drives it through the operations below.
// Every request the view's pages make passes the control's gate first.
// Tests install a factory of fakes (tests/common/webenginefake.h).

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>

class QPrinter;

namespace platform {

// A request of a page for a document or a file.
struct WebRequest {
    enum class Kind {
        Page,      // the document of the view or of one of its frames
        Resource,  // what a document shows or runs: pictures, styles, scripts, media
        Read,      // what a script reads (XMLHttpRequest, fetch)
    };
    QUrl url;
    // The origin of the document that asked; empty when the control itself
    // asked (loading, going back or forward).
    QUrl initiator;
    Kind kind;
};
// True lets the request through.
using WebRequestGate = std::function<bool(const WebRequest&)>;

struct WebEngineOptions {
    WebRequestGate gate;
    bool errorPages = true;   // the engine's page for a document that failed to load
    bool contextMenu = true;  // the engine's own context menu (back, reload, copy)
};

// Script worlds: the page's own, or one of ours that the page's scripts
// cannot see or change (its document is still shared).
enum class ScriptWorld { Page, Isolated };

class WebEngineView : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void load(const QUrl& url) = 0;
    // Shows the text as a document whose address is baseUrl, for the
    // relative addresses in it.
    virtual void loadHtml(const QString& html, const QUrl& baseUrl) = 0;
    // History moves the view cannot make do nothing.
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual void stop() = 0;
    virtual void reload() = 0;
    virtual QUrl url() const = 0;
    virtual void run(const QString& script, ScriptWorld world) = 0;
    // The script's value, waiting for it (events are processed meanwhile,
    // user input aside) at most timeoutMs; an invalid value when none came.
    virtual QVariant evaluate(const QString& script, ScriptWorld world, int timeoutMs) = 0;
    // Prints the document, waiting until it is done; false when it failed.
    virtual bool print(QPrinter& printer) = 0;

signals:
    void loadFinished(bool ok);
    void linkHovered(const QString& url);
};

// A new view for the control, or nullptr when the engine cannot be loaded.
WebEngineView* createWebEngineView(QWidget* parent, const WebEngineOptions& options);

using WebEngineFactory = std::function<WebEngineView*(QWidget*, const WebEngineOptions&)>;
// Installs the factory createWebEngineView uses; an empty one restores the
// engine.
void setWebEngineFactory(WebEngineFactory factory);

// The engine keeps what its processes share in files it makes in /dev/shm,
// or in the temporary folder when its flags hold OutsideDevShmFlag, and
// ends the whole process when it cannot make one there; the engine is not
// loaded then.
inline constexpr char OutsideDevShmFlag[] = "--disable-dev-shm-usage";
QString webEngineSharedMemoryFolder(const QStringList& flags);
bool webEngineCanMakeSharedMemoryIn(const QString& folder);

// The engine's own flags with its logging silenced: the engine and its
// helper processes write to standard error at every start, past Qt's
// logging rules. Flags that set its logging themselves stay as they are.
QByteArray quietEngineFlags(const QByteArray& flags);

// The engine library's file name, and the copy a program in the folder
// loads: the one beside it when it is there (a published player carries
// its own), otherwise the one the build made.
QString webEngineLibraryFileName();
QString webEngineLibraryFor(const QString& programFolder);

// A call of one of our script functions: the arguments go in as JSON data,
// so no text from a project or a page is ever run as script.
QString scriptCall(const QString& function, const QJsonArray& arguments);

// The controls over the engine carry the window class that the
// presentation's context-menu lock recognises them by.
void setWindowClass(QWidget& control, const char* windowClass);
// The window class of the widget or of the nearest widget around it that
// has one (a pointer event lands on the engine's inner widgets); "" when
// none has.
QString windowClassAt(const QWidget* widget);

}  // namespace platform

// The engine library's one entry point, looked up by name when it is loaded.
extern "C" platform::WebEngineView* vexCreateWebEngineView(
    QWidget* parent, const platform::WebEngineOptions& options);

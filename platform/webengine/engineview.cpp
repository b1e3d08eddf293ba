// The web engine library: the views of platform/webengine.h over Qt
// WebEngine. Only platform/webengine.cpp loads it, when a control first
// needs a page.

#include "platform/webengine.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QOpenGLContext>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <memory>

// Qt's own hook for the OpenGL context that the engine's views share, exported
// by QtGui (its declaration is in a private header).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();

namespace platform {
namespace {

// A print can wait for a printer dialog of the system or a slow spooler.
constexpr int PrintTimeoutMs = 10 * 60 * 1000;

// Qt makes the shared context at start-up only when asked before the
// application object exists, which would cost every start, with or without
// web pages, an OpenGL context. Made here, just before the first view, it
// serves the same. Where no OpenGL context can be made the engine draws in
// software, yet it still needs the context object to be there.
void provideSharedOpenGLContext() {
    if (qt_gl_global_share_context()) return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

// One engine profile for the process, kept in memory only: nothing a page
// stores (cookies, cache) is written to disk, and downloads are refused
// (nobody accepts them).
QWebEngineProfile& profile() {
    static QWebEngineProfile* const shared = [] {
        provideSharedOpenGLContext();
        return new QWebEngineProfile(QCoreApplication::instance());
    }();
    return *shared;
}

WebRequest::Kind kindOf(QWebEngineUrlRequestInfo::ResourceType type) {
    switch (type) {
        case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
        case QWebEngineUrlRequestInfo::ResourceTypeSubFrame:
        case QWebEngineUrlRequestInfo::ResourceTypeNavigationPreloadMainFrame:
        case QWebEngineUrlRequestInfo::ResourceTypeNavigationPreloadSubFrame:
            return WebRequest::Kind::Page;
        case QWebEngineUrlRequestInfo::ResourceTypeXhr:
            return WebRequest::Kind::Read;
        default:
            return WebRequest::Kind::Resource;
    }
}

class Gatekeeper final : public QWebEngineUrlRequestInterceptor {
public:
    Gatekeeper(WebRequestGate gate, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent), gate_(std::move(gate)) {}

    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const WebRequest request{info.requestUrl(), info.initiator(), kindOf(info.resourceType())};
        if (!gate_ || !gate_(request)) info.block(true);
    }

private:
    WebRequestGate gate_;
};

void configure(QWebEngineSettings& settings, const WebEngineOptions& options) {
    // Local documents reach local files only as far as the control's gate
    // lets them; without this the engine blocks even their own pictures.
    settings.setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings.setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // Movies and pages play their sounds without a click first.
    settings.setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    // The engine's one plugin is its PDF viewer.
    settings.setAttribute(QWebEngineSettings::PluginsEnabled, true);
    settings.setAttribute(QWebEngineSettings::ErrorPageEnabled, options.errorPages);
}

quint32 worldId(ScriptWorld world) {
    return world == ScriptWorld::Page ? QWebEngineScript::MainWorld
                                      : QWebEngineScript::ApplicationWorld;
}

class QtEngineView final : public WebEngineView {
public:
    QtEngineView(QWidget* parent, const WebEngineOptions& options)
        : WebEngineView(parent), view_(new QWebEngineView(this)) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view_);
        auto* page = new QWebEnginePage(&profile(), view_);
        page->setUrlRequestInterceptor(new Gatekeeper(options.gate, page));
        configure(*page->settings(), options);
        view_->setPage(page);
        if (!options.contextMenu) view_->setContextMenuPolicy(Qt::NoContextMenu);
        connect(view_, &QWebEngineView::loadFinished, this, &WebEngineView::loadFinished);
        connect(page, &QWebEnginePage::linkHovered, this,
                [this](const QUrl& url) { emit linkHovered(url.toString()); });
    }

    void load(const QUrl& url) override { view_->load(url); }
    void loadHtml(const QString& html, const QUrl& baseUrl) override {
        view_->setHtml(html, baseUrl);
    }
    void back() override { view_->back(); }
    void forward() override { view_->forward(); }
    void stop() override { view_->stop(); }
    void reload() override { view_->reload(); }
    QUrl url() const override { return view_->url(); }

    void run(const QString& script, ScriptWorld world) override {
        view_->page()->runJavaScript(script, worldId(world));
    }

    QVariant evaluate(const QString& script, ScriptWorld world, int timeoutMs) override {
        struct Answer {
            bool given = false;
            QVariant value;
        };
        auto answer = std::make_shared<Answer>();
        QEventLoop waiting;
        QPointer<QEventLoop> stillWaiting(&waiting);
        view_->page()->runJavaScript(script, worldId(world),
                                     [answer, stillWaiting](const QVariant& value) {
                                         answer->given = true;
                                         answer->value = value;
                                         if (stillWaiting) stillWaiting->quit();
                                     });
        if (!answer->given) {
            QTimer::singleShot(timeoutMs, &waiting, &QEventLoop::quit);
            waiting.exec(QEventLoop::ExcludeUserInputEvents);
        }
        return answer->value;
    }

    bool print(QPrinter& printer) override {
        bool finished = false, printed = false;
        QEventLoop waiting;
        connect(view_, &QWebEngineView::printFinished, &waiting, [&](bool success) {
            finished = true;
            printed = success;
            waiting.quit();
        });
        connect(view_, &QObject::destroyed, &waiting, &QEventLoop::quit);
        QTimer::singleShot(PrintTimeoutMs, &waiting, &QEventLoop::quit);
        view_->print(&printer);
        if (!finished) waiting.exec(QEventLoop::ExcludeUserInputEvents);
        return printed;
    }

private:
    QWebEngineView* view_;
};

}  // namespace
}  // namespace platform

extern "C" platform::WebEngineView* vexCreateWebEngineView(
    QWidget* parent, const platform::WebEngineOptions& options) {
    return new platform::QtEngineView(parent, options);
}

#include "platform/webview.h"

#include "platform/paths.h"
#include "platform/printer.h"
#include "platform/webengine.h"

#include <QFileInfo>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {
namespace {

// A script of ours on the document shown waits at most this long.
constexpr int ScriptWaitMs = 1000;

// Run in our own script world, where the page's scripts cannot replace it.
constexpr char SetBodyStyle[] =
    "((property, value) => { if (document.body) document.body.style.setProperty(property, value); "
    "})";

// Windows-made projects can name files by drive ("C:\docs\a.html"): nothing
// here has such a path, and the engine would read the drive as a scheme.
bool isDrivePath(const QString& text) {
    return text.size() > 2 && text[0].isLetter() && text[1] == u':' && paths::isSeparator(text[2]);
}

QUrl localFileUrl(const QString& path) {
    const QString file = paths::resolve(path);
    return QFileInfo(file).isFile() ? QUrl::fromLocalFile(file) : QUrl();
}

// What the address names; invalid for no document. A "javascript:" address
// would run its text in the current document.
QUrl urlOf(const QString& address) {
    const QString text = address.trimmed();
    if (text.isEmpty() || isDrivePath(text)) return {};
    if (paths::isSeparator(text[0])) return localFileUrl(text);
    const QUrl url = QUrl::fromUserInput(text);
    if (!url.isValid() || url.scheme() == QLatin1String("javascript")) return {};
    return url.isLocalFile() ? localFileUrl(url.toLocalFile()) : url;
}

QString addressOf(const QUrl& url) {
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

}  // namespace

WebView::WebView(QWidget* parent) : QWidget(parent) {
    setWindowClass(*this, BrowserWindowClass);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

// The engine's pages ask the gate, which reads this control, until they go.
WebView::~WebView() { delete engine_; }

bool WebView::navigate(const QString& address) {
    const QUrl url = urlOf(address);
    WebEngineView* view = url.isValid() ? engine() : nullptr;
    if (!view) {
        showEmptyState();
        return false;
    }
    if (url.isLocalFile()) {
        const QString folder =
            paths::withTrailingSeparator(QFileInfo(url.toLocalFile()).canonicalPath());
        if (!localFolders_.contains(folder)) localFolders_.append(folder);
    }
    // The engine takes the address it shows as a reload and puts the
    // document back where it was scrolled to; a caller's navigation is a
    // new visit that starts at the top.
    if (view->url() == url)
        (void)view->evaluate(QStringLiteral("history.scrollRestoration = 'manual'"),
                             ScriptWorld::Isolated, ScriptWaitMs);
    view->show();
    view->load(url);
    return true;
}

// From the empty state, back is the document shown before it.
void WebView::goBack() {
    if (!engine_) return;
    if (showsDocument())
        engine_->back();
    else
        engine_->show();
}

void WebView::goForward() {
    if (showsDocument()) engine_->forward();
}

void WebView::stop() {
    if (engine_) engine_->stop();
}

void WebView::refresh() {
    if (showsDocument()) engine_->reload();
}

void WebView::goHome() {
    if (!homePage_.isEmpty()) navigate(homePage_);
}

void WebView::goSearch() {
    if (!searchPage_.isEmpty()) navigate(searchPage_);
}

void WebView::setBodyBorderStyle(const QString& style) {
    setBodyStyle(QStringLiteral("border-style"), style);
}

void WebView::setBodyZoom(double factor) {
    setBodyStyle(QStringLiteral("zoom"), QString::number(factor));
}

// An empty value drops the style, so the document scrolls as it would.
void WebView::setBodyScroll(bool scrolls) {
    setBodyStyle(QStringLiteral("overflow"), scrolls ? QString() : QStringLiteral("hidden"));
}

bool WebView::print() { return showsDocument() && engine_->print(printerHost().printer()); }

WebEngineView* WebView::engine() {
    if (engine_) return engine_;
    WebEngineOptions options;
    options.gate = [this](const WebRequest& request) { return mayLoad(request); };
    engine_ = createWebEngineView(this, options);
    if (!engine_) return nullptr;
    layout()->addWidget(engine_);
    connect(engine_, &WebEngineView::loadFinished, this, [this](bool ok) {
        if (ok) emit documentLoaded(addressOf(engine_->url()));
    });
    connect(engine_, &WebEngineView::linkHovered, this, &WebView::statusTextChanged);
    return engine_;
}

bool WebView::mayLoad(const WebRequest& request) const {
    if (!request.url.isLocalFile()) return true;
    if (request.kind == WebRequest::Kind::Read) return false;
    if (!request.initiator.isEmpty() && !request.initiator.isLocalFile()) return false;
    const QString file = QFileInfo(request.url.toLocalFile()).canonicalFilePath();
    return !file.isEmpty() &&
           std::any_of(localFolders_.begin(), localFolders_.end(),
                       [&](const QString& folder) { return file.startsWith(folder); });
}

bool WebView::showsDocument() const { return engine_ && !engine_->isHidden(); }

void WebView::showEmptyState() {
    if (!engine_) return;
    engine_->stop();
    engine_->hide();
}

void WebView::setBodyStyle(const QString& property, const QString& value) {
    if (showsDocument())
        engine_->run(scriptCall(QString::fromLatin1(SetBodyStyle), {property, value}),
                     ScriptWorld::Isolated);
}

}  // namespace platform

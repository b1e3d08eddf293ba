#include "platform/flash.h"

#include "platform/paths.h"
#include "platform/webengine.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace platform {
namespace {

QString flashPlayerFolder;

// Long enough for a busy movie; a script waiting on a variable must not
// hang on a page that has stopped answering.
constexpr int AnswerTimeoutMs = 2000;

constexpr const char* ScaleModes[] = {"showAll", "noBorder", "exactFit", "noScale"};
constexpr const char* Qualities[] = {"low", "high"};

template <std::size_t N>
QString nameIn(const char* const (&names)[N], int index, int fallback) {
    return QString::fromLatin1(names[index >= 0 && std::size_t(index) < N ? index : fallback]);
}

QString ourPage() {
    QFile page(QStringLiteral(":/platform/flash.html"));
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

QString canonicalFile(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

}  // namespace

FlashControl::FlashControl(const QString& ruffleFolder, QWidget* parent)
    : QWidget(parent),
      ruffleFolder_(paths::withTrailingSeparator(ruffleFolder)),
      ruffleFiles_(paths::withTrailingSeparator(canonicalFile(ruffleFolder))) {
    setWindowClass(*this, FlashWindowClass);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

// The engine's page asks the gate, which reads this control, until it goes.
FlashControl::~FlashControl() { delete engine_; }

void FlashControl::setScaleMode(int mode) {
    scaleMode_ = mode;
    scheduleLoad();
}

bool FlashControl::setMovie(const QString& path) {
    const QString file = path.trimmed().isEmpty() ? QString() : paths::resolve(path);
    movie_ = QFileInfo(file).isFile() && engine() ? file : QString();
    if (movie_.isEmpty()) {
        loadScheduled_ = false;
        call(QStringLiteral("quillor.unload"));
        return false;
    }
    scheduleLoad();
    return true;
}

void FlashControl::setMenu(bool full) {
    menu_ = full;
    scheduleLoad();
}

void FlashControl::setBackgroundColor(int rgb) {
    backgroundColor_ = rgb & 0xFFFFFF;
    scheduleLoad();
}

void FlashControl::setQuality(int quality) {
    quality_ = quality;
    scheduleLoad();
}

// A load that is due carries the playing state with it.
void FlashControl::play() {
    playing_ = true;
    if (!loadScheduled_) call(QStringLiteral("quillor.play"));
}

void FlashControl::stop() {
    playing_ = false;
    if (!loadScheduled_) call(QStringLiteral("quillor.stop"));
}

// Ruffle cannot go to a frame: loading the movie again starts it over.
void FlashControl::rewind() { scheduleLoad(); }

void FlashControl::setVariable(const QString& name, const QString& value) {
    call(QStringLiteral("quillor.setVariable"), {name, value});
}

QString FlashControl::getVariable(const QString& name) {
    return ask(QStringLiteral("quillor.getVariable"), {name}).toString();
}

bool FlashControl::isPlaying() {
    return !loadScheduled_ && ask(QStringLiteral("quillor.isPlaying"), {}).toBool();
}

WebEngineView* FlashControl::engine() {
    if (engine_) return engine_;
    WebEngineOptions options;
    options.gate = [this](const WebRequest& request) { return mayLoad(request); };
    options.errorPages = false;
    // Ruffle shows its own menu; Menu says how much of it.
    options.contextMenu = false;
    engine_ = createWebEngineView(this, options);
    if (!engine_) return nullptr;
    layout()->addWidget(engine_);
    connect(engine_, &WebEngineView::loadFinished, this, [this](bool ok) {
        pageReady_ = ok;
        loadMovie();
    });
    pageRequested_ = true;
    engine_->loadHtml(ourPage(), QUrl::fromLocalFile(ruffleFolder_));
    return engine_;
}

// Our page is the one document; past it, only Ruffle's files and the movie.
bool FlashControl::mayLoad(const WebRequest& request) {
    if (request.kind == WebRequest::Kind::Page) return std::exchange(pageRequested_, false);
    if (!request.url.isLocalFile()) return false;
    const QString file = canonicalFile(request.url.toLocalFile());
    if (file.isEmpty()) return false;
    return file == canonicalFile(movie_) ||
           (!ruffleFiles_.isEmpty() && file.startsWith(ruffleFiles_));
}

// The properties are set one by one; the movie loads once with all of them
// when the caller is done.
void FlashControl::scheduleLoad() {
    if (movie_.isEmpty() || loadScheduled_) return;
    loadScheduled_ = true;
    QTimer::singleShot(0, this, &FlashControl::loadMovie);
}

void FlashControl::loadMovie() {
    if (!pageReady_ || !loadScheduled_) return;
    loadScheduled_ = false;
    call(QStringLiteral("quillor.load"), {ruffleOptions(), playing_});
}

void FlashControl::call(const QString& function, const QJsonArray& arguments) {
    if (pageReady_) engine_->run(scriptCall(function, arguments), ScriptWorld::Page);
}

QVariant FlashControl::ask(const QString& function, const QJsonArray& arguments) {
    if (!pageReady_) return {};
    return engine_->evaluate(scriptCall(function, arguments), ScriptWorld::Page, AnswerTimeoutMs);
}

QJsonObject FlashControl::ruffleOptions() const {
    QJsonObject options{
        {"url", QUrl::fromLocalFile(movie_).toString()},
        // The page holds the movie still at once when it is not to play.
        {"autoplay", "on"},
        {"scale", nameIn(ScaleModes, scaleMode_, 0)},
        {"letterbox", "off"},
        {"menu", menu_},
        {"quality", nameIn(Qualities, quality_, 1)},
        {"splashScreen", false},
        {"unmuteOverlay", "hidden"},
        {"warnOnUnsupportedContent", false},
        {"openUrlMode", "deny"},
        {"allowScriptAccess", false},
        {"logLevel", "error"},
    };
    if (backgroundColor_)
        options.insert("backgroundColor",
                       QStringLiteral("#%1").arg(*backgroundColor_, 6, 16, QLatin1Char('0')));
    return options;
}

void setFlashPlayerFolder(const QString& folder) { flashPlayerFolder = folder; }

QString flashPlayerFolderName() { return QStringLiteral("ruffle/"); }

QString flashPlayerFolderBesideProgram() {
    return QCoreApplication::applicationDirPath() + u'/' + flashPlayerFolderName();
}

FlashControl* createFlashControl(QWidget* parent) {
    return flashPlayerFolder.isEmpty() ? nullptr : new FlashControl(flashPlayerFolder, parent);
}

}  // namespace platform

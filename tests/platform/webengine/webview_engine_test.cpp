// The browser control over the real web engine.

#include "platform/webengine.h"
#include "platform/webview.h"
#include "tests/common/eventwait.h"
#include "tests/common/printerfake.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// The engine's first start, on a busy machine.
constexpr int WaitMs = 30000;

class Browser : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath("site/img"));
        view.resize(320, 240);
        view.show();
    }
    QString path(const QString& name) const { return root.filePath(name); }
    void write(const QString& name, const QByteArray& text) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    bool loads(int count) {
        return testing_fakes::waitInEventLoop([&] { return loaded.size() >= count; }, WaitMs);
    }
    // A script's value in the page's own world, once it is not empty.
    QString valueOf(const QString& script) {
        auto* engine = view.findChild<platform::WebEngineView*>();
        QString value;
        const bool given = testing_fakes::waitInEventLoop(
            [&] {
                value = engine->evaluate(script, platform::ScriptWorld::Page, 1000).toString();
                return !value.isEmpty();
            },
            WaitMs);
        EXPECT_TRUE(given) << script.toStdString();
        return value;
    }

    QTemporaryDir root;
    platform::WebView view;
    QSignalSpy loaded{&view, &platform::WebView::documentLoaded};
};

TEST_F(Browser, ALocalPageLoadsOnceAndBackReturnsToTheFirstOfTwo) {
    write("site/a.html", "<title>a</title><p>first</p>");
    write("site/b.html", "<title>b</title><p>second</p>");
    ASSERT_TRUE(view.navigate(path("site/a.html")));
    ASSERT_TRUE(loads(1));
    testing_fakes::waitInEventLoop([] { return false; }, 300);
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0][0].toString(), path("site/a.html"));

    ASSERT_TRUE(view.navigate(path("site/b.html")));
    ASSERT_TRUE(loads(2));
    view.goBack();
    ASSERT_TRUE(loads(3));
    EXPECT_EQ(loaded[2][0].toString(), path("site/a.html"));
    EXPECT_EQ(valueOf("document.title"), "a");
}

TEST_F(Browser, TheLoadedDocumentsBodyTakesBorderZoomAndScroll) {
    write("site/a.html", "<body style='height: 3000px'>long</body>");
    ASSERT_TRUE(view.navigate(path("site/a.html")));
    ASSERT_TRUE(loads(1));
    view.setBodyBorderStyle("double");
    view.setBodyZoom(0.5);
    view.setBodyScroll(false);
    EXPECT_EQ(valueOf("const s = getComputedStyle(document.body);"
                      "s.overflow === 'hidden' ? [s.borderTopStyle, s.zoom].join(' ') : ''"),
              "double 0.5");
}

// The picture inside the document's folder shows; the one outside it and
// the file a script reads do not.
TEST_F(Browser, ALocalPageReachesOnlyItsOwnFolderAndReadsNothing) {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path("site/img/in.png")));
    ASSERT_TRUE(picture.save(path("out.png")));
    write("site/data.txt", "data");
    write("site/a.html", R"html(
        <script>
          window.results = {};
          function note(name, ok) { results[name] = ok; }
          const read = new XMLHttpRequest();
          read.onload = () => note("read", true);
          read.onerror = () => note("read", false);
          read.open("GET", "data.txt");
          read.send();
        </script>
        <img src="img/in.png" onload="note('inside', true)" onerror="note('inside', false)">
        <img src="../out.png" onload="note('outside', true)" onerror="note('outside', false)">)html");
    ASSERT_TRUE(view.navigate(path("site/a.html")));
    ASSERT_TRUE(loads(1));
    const QJsonObject results =
        QJsonDocument::fromJson(
            valueOf("Object.keys(results).length === 3 ? JSON.stringify(results) : ''").toUtf8())
            .object();
    EXPECT_TRUE(results["inside"].toBool());
    EXPECT_FALSE(results["outside"].toBool());
    EXPECT_FALSE(results["read"].toBool());
}

TEST_F(Browser, TheDocumentPrintsOnTheCurrentPrinter) {
    write("site/a.html", "<h1>Página impresa</h1>");
    testing_fakes::FakePrinter printer;
    // The engine prints each page as a picture at the printer's resolution;
    // a screen's shows as well that it printed, in a fraction of the time.
    printer.printer().setResolution(96);
    ASSERT_TRUE(view.navigate(path("site/a.html")));
    ASSERT_TRUE(loads(1));
    EXPECT_TRUE(view.print());
    EXPECT_GE(printer.pages(), 1);
}

TEST_F(Browser, EveryWindowOfTheControlCarriesItsWindowClass) {
    write("site/a.html", "<p>x</p>");
    ASSERT_TRUE(view.navigate(path("site/a.html")));
    ASSERT_TRUE(loads(1));
    const QList<QWidget*> windows = view.findChildren<QWidget*>();
    ASSERT_FALSE(windows.isEmpty());
    for (const QWidget* window : windows)
        EXPECT_EQ(platform::windowClassAt(window), platform::BrowserWindowClass)
            << window->metaObject()->className();
}

}  // namespace

// Showing an address again shows its document from the top, as a new page
// does, wherever it had been scrolled to.
TEST_F(Browser, ShowingTheSameAddressAgainStartsAtTheTop) {
    write("site/a.html", "<body style='height: 5000px'>long</body>");
    ASSERT_TRUE(view.navigate(path("site/a.html")));
    ASSERT_TRUE(loads(1));
    EXPECT_EQ(valueOf("window.scrollTo(0, 1200); String(window.scrollY)"), "1200");
    ASSERT_TRUE(view.navigate(path("site/a.html")));
    ASSERT_TRUE(loads(2));
    testing_fakes::waitInEventLoop([] { return false; }, 500);
    EXPECT_EQ(valueOf("String(window.scrollY)"), "0");
}

// The engine's report of its set-up, which it gives at every start, stays
// off; its warnings do not.
TEST_F(Browser, TheEngineStartsWithoutReportingItsSetUp) {
    write("site/a.html", "<p>a</p>");
    ASSERT_TRUE(view.navigate(path("site/a.html")));
    ASSERT_TRUE(loads(1));
    const QLoggingCategory engine("qt.webenginecontext");
    EXPECT_FALSE(engine.isInfoEnabled());
    EXPECT_TRUE(engine.isWarningEnabled());
}

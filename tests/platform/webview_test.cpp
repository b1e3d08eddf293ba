/*
 * Tests the browser control's own logic with a fake engine in place of the real one. The fake
 * factory lists the engine views it made, and each view records the addresses loaded and the moves
 * asked of it, so a test drives the control and then reads what reached the engine. Loading ends
 * only when a test calls finishLoading, which makes the order of events exact. The fixture's small
 * folder tree serves to check how addresses are resolved and which files a page may reach.
 */
#include "platform/webview.h"

#include "tests/common/webenginefake.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

using testing_fakes::FakeWebEngineFactory;
using Kind = platform::WebRequest::Kind;

// A folder with a local document, a picture beside it, one in a subfolder,
// and a file outside it reached through a link inside it.
class LocalDocuments : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath("site/img"));
        for (const char* file :
             {"site/Page.html", "site/other.html", "site/img/a.png", "secret.txt"})
            write(file);
        // The link lies inside the site folder but leads to a file outside it, for checking that
        // access follows the real place and not the name.
        ASSERT_TRUE(QFile::link(path("secret.txt"), path("site/link.txt")));
    }
    QString path(const QString& name) const { return root.filePath(name); }
    QUrl url(const QString& name) const { return QUrl::fromLocalFile(path(name)); }
    void write(const QString& name) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<p>x</p>");
    }

    QTemporaryDir root;
    // Built with the fixture, so it is in place before a test creates its WebView and is still
    // there when that view is destroyed.
    FakeWebEngineFactory engine;
};

TEST_F(LocalDocuments, NoEngineStartsUntilADocumentIsShownAndThenOnlyOne) {
    platform::WebView view;
    // With nothing shown yet, these calls must neither fail nor start an engine, and printing
    // answers false.
    view.goBack();
    view.goForward();
    view.refresh();
    view.stop();
    view.goHome();
    view.goSearch();
    view.setBodyZoom(2);
    EXPECT_FALSE(view.print());
    // No text, only spaces, a file that does not exist, a Windows drive path and a script address:
    // each is refused before an engine is needed.
    for (const QString& nothing :
         {QString(), QStringLiteral("  "), path("site/missing.html"),
          QStringLiteral("C:\\docs\\page.html"), QStringLiteral("javascript:alert(1)")}) {
        SCOPED_TRACE(nothing.toStdString());
        EXPECT_FALSE(view.navigate(nothing));
    }
    EXPECT_TRUE(engine.made.isEmpty());

    EXPECT_TRUE(view.navigate(path("site/Page.html")));
    EXPECT_TRUE(view.navigate(path("site/other.html")));
    // The second document goes to the same engine view, so one control keeps one engine and its
    // history.
    ASSERT_EQ(engine.made.size(), 1);
    EXPECT_EQ(engine.made[0]->loaded, QList<QUrl>({url("site/Page.html"), url("site/other.html")}));
}

TEST_F(LocalDocuments, AddressesNameLocalFilesAnyWayTheSystemWritesThem) {
    struct Case {
        QString address;
        QUrl loaded;
    };
    // The whole path gets backslashes, and two of its parts have the wrong case, so both
    // differences must be resolved together.
    const QString windowsStyle = path("SITE/page.HTML").replace('/', '\\');
    const Case cases[] = {
        {path("site/Page.html"), url("site/Page.html")},
        {path("SITE/page.HTML"), url("site/Page.html")},
        {windowsStyle, url("site/Page.html")},
        {url("site/img/A.PNG").toString(), url("site/img/a.png")},
        {QStringLiteral("http://example.com/a"), QUrl("http://example.com/a")},
        {QStringLiteral(" www.example.com "), QUrl("http://www.example.com")},
    };
    platform::WebView view;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        ASSERT_TRUE(view.navigate(c.address));
        // The engine exists only after a successful navigate, so the assertion above must come
        // before this access.
        EXPECT_EQ(engine.made[0]->loaded.last(), c.loaded);
    }
}

TEST_F(LocalDocuments, AMissingFileShowsTheEmptyStateAndBackShowsTheDocumentAgain) {
    platform::WebView view;
    view.show();
    QSignalSpy loaded(&view, &platform::WebView::documentLoaded);
    ASSERT_TRUE(view.navigate(path("site/Page.html")));
    // The reference can be kept for the whole test because later navigation reuses this engine
    // view.
    testing_fakes::FakeWebEngineView& page = *engine.made[0];
    page.finishLoading();
    ASSERT_EQ(loaded.size(), 1);
    // The signal reports a local document as a plain path, not as a file address.
    EXPECT_EQ(loaded[0][0].toString(), path("site/Page.html"));

    // The failed call still changes what is seen: the page is stopped and hidden, and there is
    // nothing to print.
    EXPECT_FALSE(view.navigate(path("site/missing.html")));
    EXPECT_TRUE(page.isHidden());
    EXPECT_FALSE(view.print());
    // The missing file never entered the engine's history, so the first step back only uncovers
    // the page. Passing it on to the engine would skip the document the user expects to see.
    view.goBack();
    EXPECT_FALSE(page.isHidden());
    EXPECT_EQ(page.moves, QStringList({"stop"}));  // no history move
    // With the page visible again, going back is a real history move.
    view.goBack();
    EXPECT_EQ(page.moves, QStringList({"stop", "back"}));

    page.finishLoading(false);
    EXPECT_EQ(loaded.size(), 1);  // a failed load is no loaded document
}

TEST_F(LocalDocuments, PagesReachOnlyTheFoldersOfTheLocalDocumentsGivenAndReadNothing) {
    platform::WebView view;
    ASSERT_TRUE(view.navigate(path("site/Page.html")));
    // Stand for the page that asks: one from the local disk, one from the network. The same file
    // can be granted to the first and refused to the second.
    const QUrl local("file:///");
    const QUrl network("https://example.com");
    // A request holds the address wanted, who asks and the kind of use, and all three matter: from
    // a local page, other.html may be opened as a page but not read by a script, and from a
    // network page it may not even be opened.
    testing_fakes::ExpectGateAnswers(
        *engine.made[0],
        {
            {"the document itself", {url("site/Page.html"), {}, Kind::Page}, true},
            {"a picture beside it", {url("site/img/a.png"), local, Kind::Resource}, true},
            {"a link to another page of its folder",
             {url("site/other.html"), local, Kind::Page},
             true},
            {"a file outside the folder", {url("secret.txt"), local, Kind::Resource}, false},
            {"the same through a link in the folder",
             {url("site/link.txt"), local, Kind::Page},
             false},
            {"a script reading a file of the folder",
             {url("site/other.html"), local, Kind::Read},
             false},
            {"a network page asking for a local file",
             {url("site/img/a.png"), network, Kind::Resource},
             false},
            {"a network page opening a local page",
             {url("site/other.html"), network, Kind::Page},
             false},
            {"a page from the network", {QUrl("https://example.com/x"), local, Kind::Page}, true},
        });
}

TEST_F(LocalDocuments, HomeAndSearchPagesAreSettingsAndEmptyOnesMoveNowhere) {
    platform::WebView view;
    ASSERT_TRUE(view.navigate(path("site/Page.html")));
    // Neither address is set yet, so both calls leave the list of loads at the one document.
    view.goHome();
    view.goSearch();
    EXPECT_EQ(engine.made[0]->loaded.size(), 1);
    view.setHomePage(path("site/other.html"));
    // A network address works here as well as a local path, as both settings go through the same
    // kind of loading.
    view.setSearchPage(QStringLiteral("https://example.com/search"));
    view.goHome();
    EXPECT_EQ(engine.made[0]->loaded.last(), url("site/other.html"));
    view.goSearch();
    EXPECT_EQ(engine.made[0]->loaded.last(), QUrl("https://example.com/search"));
}

}  // namespace

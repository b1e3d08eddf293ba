#include "platform/flash.h"

#include "tests/common/webenginefake.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace {

using testing_fakes::FakeWebEngineFactory;
using testing_fakes::FakeWebEngineView;
using Kind = platform::WebRequest::Kind;

class FlashMovie : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath("ruffle"));
        ASSERT_TRUE(QDir(root.path()).mkpath("movies"));
        for (const char* file :
             {"ruffle/ruffle.js", "ruffle/core.wasm", "movies/Film.swf", "movies/other.swf"}) {
            QFile f(path(file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    QString path(const QString& name) const { return root.filePath(name); }
    QUrl url(const QString& name) const { return QUrl::fromLocalFile(path(name)); }

    // A control with the film whose page has loaded.
    FakeWebEngineView& ready(platform::FlashControl& flash) {
        EXPECT_TRUE(flash.setMovie(path("movies/Film.swf")));
        engine.made.last()->finishLoading();
        QCoreApplication::processEvents();
        return *engine.made.last();
    }

    QTemporaryDir root;
    FakeWebEngineFactory engine;
};

// The JSON arguments of the calls of one of the page's functions.
QList<QJsonArray> callsOf(const FakeWebEngineView& page, const QString& function) {
    const QString start = function + QStringLiteral("(...");
    QList<QJsonArray> calls;
    for (const QString& script : page.scripts) {
        if (!script.startsWith(start) || !script.endsWith(')')) continue;
        const QString json = script.mid(start.size()).chopped(1);
        calls.append(QJsonDocument::fromJson(json.toUtf8()).array());
    }
    return calls;
}

TEST_F(FlashMovie, NoEngineStartsUntilAMovieThatExistsIsGiven) {
    platform::FlashControl flash(path("ruffle"));
    flash.setScaleMode(2);
    flash.setBackgroundColor(0xFF0000);
    flash.play();
    flash.stop();
    flash.rewind();
    flash.setVariable("a", "1");
    EXPECT_EQ(flash.getVariable("a"), "");
    EXPECT_FALSE(flash.isPlaying());
    EXPECT_FALSE(flash.setMovie(path("movies/missing.swf")));
    EXPECT_FALSE(flash.setMovie(QString()));
    EXPECT_TRUE(engine.made.isEmpty());

    EXPECT_TRUE(flash.setMovie(path("MOVIES/film.SWF")));
    ASSERT_EQ(engine.made.size(), 1);
    EXPECT_EQ(engine.made[0]->loaded, QList<QUrl>({url("ruffle/")}));
    EXPECT_TRUE(engine.made[0]->html.contains("src=\"ruffle.js\""));
}

TEST_F(FlashMovie, ThePropertiesReachRuffleTogetherInOneLoad) {
    platform::FlashControl flash(path("ruffle"));
    flash.setScaleMode(2);
    ASSERT_TRUE(flash.setMovie(path("movies/Film.swf")));
    flash.setLoop(false);
    flash.setMenu(false);
    flash.setBackgroundColor(0x12AB00);
    flash.setFrameNum(3);
    flash.setQuality(0);
    flash.play();
    FakeWebEngineView& page = *engine.made[0];
    page.finishLoading();
    QCoreApplication::processEvents();

    const QList<QJsonArray> loads = callsOf(page, "quillor.load");
    ASSERT_EQ(loads.size(), 1);
    const QJsonObject options = loads[0][0].toObject();
    EXPECT_EQ(options["url"].toString(), url("movies/Film.swf").toString());
    EXPECT_EQ(options["scale"].toString(), "exactFit");
    EXPECT_FALSE(options["menu"].toBool());
    EXPECT_EQ(options["backgroundColor"].toString(), "#12ab00");
    EXPECT_EQ(options["quality"].toString(), "low");
    EXPECT_TRUE(loads[0][1].toBool());  // playing
    EXPECT_FALSE(flash.loop());
    EXPECT_EQ(flash.frameNum(), 3);

    flash.stop();
    flash.play();
    EXPECT_EQ(callsOf(page, "quillor.stop").size(), 1);
    EXPECT_EQ(callsOf(page, "quillor.play").size(), 1);
    flash.rewind();
    QCoreApplication::processEvents();
    EXPECT_EQ(callsOf(page, "quillor.load").size(), 2);
}

TEST_F(FlashMovie, ScaleModesAndQualitiesHaveRufflesNames) {
    platform::FlashControl flash(path("ruffle"));
    FakeWebEngineView& page = ready(flash);
    struct Case {
        int scaleMode, quality;
        const char* scale;
        const char* ruffleQuality;
    };
    const Case cases[] = {{0, 1, "showAll", "high"},
                          {1, 0, "noBorder", "low"},
                          {2, 1, "exactFit", "high"},
                          {3, 1, "noScale", "high"},
                          {9, 7, "showAll", "high"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaleMode);
        flash.setScaleMode(c.scaleMode);
        flash.setQuality(c.quality);
        QCoreApplication::processEvents();
        const QJsonObject options = callsOf(page, "quillor.load").last()[0].toObject();
        EXPECT_EQ(options["scale"].toString(), c.scale);
        EXPECT_EQ(options["quality"].toString(), c.ruffleQuality);
    }
}

TEST_F(FlashMovie, NamesAndValuesTravelAsData) {
    platform::FlashControl flash(path("ruffle"));
    FakeWebEngineView& page = ready(flash);
    const QString name = QStringLiteral("x\"]); document.title = \"owned\"; ([\"");
    flash.setVariable(name, "one\ntwo");
    EXPECT_EQ(callsOf(page, "quillor.setVariable").value(0), QJsonArray({name, "one\ntwo"}));
    page.answer = QStringLiteral("42");
    EXPECT_EQ(flash.getVariable(name), "42");
    EXPECT_EQ(callsOf(page, "quillor.getVariable").value(0), QJsonArray({name}));
}

TEST_F(FlashMovie, TheMoviesPageReachesOnlyRuffleAndTheMovie) {
    platform::FlashControl flash(path("ruffle"));
    FakeWebEngineView& page = ready(flash);
    const QUrl local("file:///");
    testing_fakes::ExpectGateAnswers(
        page,
        {
            {"our page", {QUrl("data:text/html,x"), {}, Kind::Page}, true},
            {"any other document", {url("movies/other.swf"), local, Kind::Page}, false},
            {"Ruffle's script", {url("ruffle/ruffle.js"), local, Kind::Resource}, true},
            {"Ruffle's module", {url("ruffle/core.wasm"), local, Kind::Read}, true},
            {"the movie", {url("movies/Film.swf"), local, Kind::Read}, true},
            {"another movie beside it", {url("movies/other.swf"), local, Kind::Read}, false},
            {"a file that is not there", {url("ruffle/none.js"), local, Kind::Resource}, false},
            {"the network", {QUrl("https://example.com/a.swf"), local, Kind::Read}, false},
        });
}

TEST_F(FlashMovie, AMissingMovieEmptiesTheControl) {
    platform::FlashControl flash(path("ruffle"));
    FakeWebEngineView& page = ready(flash);
    EXPECT_FALSE(flash.setMovie(path("movies/missing.swf")));
    EXPECT_EQ(callsOf(page, "quillor.unload").size(), 1);
    EXPECT_FALSE(page.allows({url("movies/Film.swf"), QUrl("file:///"), Kind::Read}));
}

TEST(FlashPlayer, OnlyAProgramWithAFlashPlayerMakesFlashControls) {
    QWidget window;
    EXPECT_EQ(platform::createFlashControl(&window), nullptr);
    platform::setFlashPlayerFolder("/opt/ruffle/");
    EXPECT_NE(platform::createFlashControl(&window), nullptr);
    platform::setFlashPlayerFolder(QString());
    EXPECT_EQ(platform::createFlashControl(&window), nullptr);
}

}  // namespace

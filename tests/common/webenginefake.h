#pragma once
// Web engine views for tests: nothing is shown or run. A test reads what the
// control under test asked of its view, finishes its loads, answers its
// scripts and puts requests to the control's gate.

#include "platform/webengine.h"

#include <QKeyEvent>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <initializer_list>
#include <utility>

#include <gtest/gtest.h>

namespace testing_fakes {

class FakeWebEngineView final : public platform::WebEngineView {
public:
    FakeWebEngineView(QWidget* parent, platform::WebEngineOptions options)
        : WebEngineView(parent), options(std::move(options)) {}

    void load(const QUrl& url) override {
        loaded.append(url);
        url_ = url;
    }
    void loadHtml(const QString& text, const QUrl& baseUrl) override {
        html = text;
        load(baseUrl);
    }
    void back() override { moves.append(QStringLiteral("back")); }
    void forward() override { moves.append(QStringLiteral("forward")); }
    void stop() override { moves.append(QStringLiteral("stop")); }
    void reload() override { moves.append(QStringLiteral("reload")); }
    QUrl url() const override { return url_; }
    void run(const QString& script, platform::ScriptWorld) override { scripts.append(script); }
    QVariant evaluate(const QString& script, platform::ScriptWorld, int) override {
        scripts.append(script);
        return answer;
    }
    bool print(QPrinter&) override { return printable; }

    void finishLoading(bool ok = true) { emit loadFinished(ok); }
    bool allows(const platform::WebRequest& request) const {
        return options.gate && options.gate(request);
    }

    platform::WebEngineOptions options;
    QList<QUrl> loaded;  // every document asked for, in order
    QStringList moves;
    QStringList scripts;  // every script run or evaluated, in order
    QString html;
    QVariant answer;  // what every evaluation gives
    bool printable = true;
    QList<int> keys;  // every key the document got, as Qt::Key

protected:
    void keyPressEvent(QKeyEvent* event) override { keys.append(event->key()); }

private:
    QUrl url_;
};

// A request put to a control's gate, and whether it may pass.
struct GateCase {
    const char* what;
    platform::WebRequest request;
    bool allowed;
};

inline void ExpectGateAnswers(const FakeWebEngineView& view,
                              std::initializer_list<GateCase> cases) {
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(view.allows(c.request), c.allowed);
    }
}

// Installs itself as the engine while it lives and keeps every view made, in
// order (the views belong to the controls that asked for them).
class FakeWebEngineFactory {
public:
    FakeWebEngineFactory() {
        platform::setWebEngineFactory(
            [this](QWidget* parent, const platform::WebEngineOptions& options) {
                auto* view = new FakeWebEngineView(parent, options);
                made.append(view);
                return view;
            });
    }
    ~FakeWebEngineFactory() { platform::setWebEngineFactory({}); }
    FakeWebEngineFactory(const FakeWebEngineFactory&) = delete;
    FakeWebEngineFactory& operator=(const FakeWebEngineFactory&) = delete;

    QList<FakeWebEngineView*> made;
};

}  // namespace testing_fakes

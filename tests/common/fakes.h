#pragma once
// Fakes of the platform seams. Each installs itself on construction and
// restores the real implementation when it goes out of scope.

#include "platform/clock.h"
#include "platform/launcher.h"
#include "platform/modal.h"
#include "platform/pump.h"
#include "platform/screen.h"
#include "platform/secrets.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace testing_fakes {

// Time stands still unless a sleep or the test advances it.
class FakeClock final : public platform::Clock {
public:
    FakeClock();
    ~FakeClock() override;
    int64_t tickMs() override { return now; }
    void sleepMs(int ms) override;
    void advance(int64_t ms) { now += ms; }
    int64_t now = 0;
    int64_t totalSlept = 0;
};

// Counts pumps and runs an optional action on each, to inject events
// between the steps of a long operation.
class FakePump final : public platform::MessagePump {
public:
    FakePump();
    ~FakePump() override;
    void processEvents() override;
    int count = 0;
    std::function<void()> onPump;
};

class FakeScreen final : public platform::ScreenMetrics {
public:
    explicit FakeScreen(QSize size = {1024, 768}, int ppi = 96);
    ~FakeScreen() override;
    QSize size() override { return screenSize; }
    QRect workArea() override { return QRect(QPoint(0, 0), screenSize); }
    int pixelsPerInch() override { return ppi; }
    QSize screenSize;
    int ppi;
};

// Records every prompt and answers from a queue; with an empty queue it
// takes the prompt's default.
class FakeModalHost final : public platform::ModalHost {
public:
    struct Answer {
        int result;
        QString text;
    };
    FakeModalHost();
    ~FakeModalHost() override;
    platform::ModalOutcome run(QDialog& dialog, const platform::ModalPrompt& prompt) override;
    QList<platform::ModalPrompt> asked;
    QList<Answer> answers;
    // When set, called with the live dialog before answering (to inspect
    // its layout); the answer still comes from the queue.
    std::function<void(QDialog&)> inspect;
};

// Secrets kept in memory; with `failing` set the store answers like a
// keyring that is locked or gone.
class FakeSecretStore final : public platform::MemorySecretStore {
public:
    FakeSecretStore();
    ~FakeSecretStore() override;
    bool store(const QString& name, const QString& secret) override;
    std::optional<QString> lookup(const QString& name) override;
    bool remove(const QString& name) override;
    bool persistent() const override { return true; }  // it stands for a keyring
    bool failing = false;
};

// Records what would have been opened or started.
class FakeLauncher final : public platform::Launcher {
public:
    struct Start {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };
    FakeLauncher();
    ~FakeLauncher() override;
    bool openWithDesktop(const QString& file) override;
    bool openAddress(const QString& address) override {
        opened.append(address);
        return desktopOpens;
    }
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder) override;
    QStringList opened;
    QList<Start> started;
    bool desktopOpens = true;  // false: the desktop has nothing to open a file or address with
};

// Shows each dialog for real and lets the test drive it (clicks, keys)
// before its modal result is read. With another host given, the dialogs
// that are not the form (the message boxes and pickers it opens) go there,
// and that host is put back afterwards.
template <typename Form>
class DrivingModalHost : public platform::ModalHost {
public:
    explicit DrivingModalHost(std::function<void(Form&)> drive,
                              platform::ModalHost* others = nullptr)
        : drive_(std::move(drive)), others_(others) {
        platform::setModalHost(this);
    }
    ~DrivingModalHost() override { platform::setModalHost(others_); }
    platform::ModalOutcome run(QDialog& dialog, const platform::ModalPrompt& prompt) override {
        if (others_ && !dynamic_cast<Form*>(&dialog)) return others_->run(dialog, prompt);
        auto& form = static_cast<Form&>(dialog);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        drive_(form);
        return {form.result(), QString(), true};
    }

private:
    std::function<void(Form&)> drive_;
    platform::ModalHost* others_;
};

// A file or folder of the source tree by its path from the repository's
// root, whatever folder the test runs in.
QString caminhoDoRepositorio(const QString& relativo);

}  // namespace testing_fakes

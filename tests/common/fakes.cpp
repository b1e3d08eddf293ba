#include "tests/common/fakes.h"

namespace testing_fakes {

FakeClock::FakeClock() { platform::setClock(this); }
FakeClock::~FakeClock() { platform::setClock(nullptr); }
void FakeClock::sleepMs(int ms) {
    if (ms <= 0) return;
    now += ms;
    totalSlept += ms;
}

FakePump::FakePump() { platform::setMessagePump(this); }
FakePump::~FakePump() { platform::setMessagePump(nullptr); }
void FakePump::processEvents() {
    ++count;
    if (onPump) onPump();
}

FakeScreen::FakeScreen(QSize size, int ppi) : screenSize(size), ppi(ppi) {
    platform::setScreen(this);
}
FakeScreen::~FakeScreen() { platform::setScreen(nullptr); }

FakeModalHost::FakeModalHost() { platform::setModalHost(this); }
FakeModalHost::~FakeModalHost() { platform::setModalHost(nullptr); }

platform::ModalOutcome FakeModalHost::run(QDialog& dialog, const platform::ModalPrompt& prompt) {
    asked.append(prompt);
    if (inspect) inspect(dialog);
    if (answers.isEmpty()) return {prompt.defaultResult, prompt.initialText, false};
    const Answer answer = answers.takeFirst();
    return {answer.result, answer.text, false};
}

FakeSecretStore::FakeSecretStore() { platform::setSecretStore(this); }
FakeSecretStore::~FakeSecretStore() { platform::setSecretStore(nullptr); }
bool FakeSecretStore::store(const QString& name, const QString& secret) {
    return !failing && MemorySecretStore::store(name, secret);
}
std::optional<QString> FakeSecretStore::lookup(const QString& name) {
    if (failing) return std::nullopt;
    return MemorySecretStore::lookup(name);
}
bool FakeSecretStore::remove(const QString& name) {
    return !failing && MemorySecretStore::remove(name);
}

FakeLauncher::FakeLauncher() { platform::setLauncher(this); }
FakeLauncher::~FakeLauncher() { platform::setLauncher(nullptr); }
bool FakeLauncher::openWithDesktop(const QString& file) {
    opened.append(file);
    return desktopOpens;
}
bool FakeLauncher::startProgram(const QString& program, const QStringList& arguments,
                                const QString& workingFolder) {
    started.append({program, arguments, workingFolder});
    return true;
}

QString caminhoDoRepositorio(const QString& relativo) {
    return QStringLiteral(VEX_SOURCE_DIR "/") + relativo;
}

}  // namespace testing_fakes

#pragma once
// A private home for one test: HOME and the XDG data, config, cache and
// runtime folders point into a fresh temporary folder (named with mixed
// case, so tests see that paths keep theirs) and come back when it goes out
// of scope. Without a runtime folder of its own, each process that made a
// sound left a pulse-* folder of the sound server's client in /tmp.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <utility>

namespace testing_fakes {

class TemporaryHome {
public:
    TemporaryHome() {
        home = QDir(root.path()).filePath(QStringLiteral("Casa"));
        QDir().mkpath(home);
        set("HOME", home);
        set("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
        set("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
        set("XDG_CACHE_HOME", home + QStringLiteral("/.cache"));
        const QString runtime = QDir(root.path()).filePath(QStringLiteral("run"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        set("XDG_RUNTIME_DIR", runtime);
    }
    ~TemporaryHome() {
        for (const auto& [name, value] : saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    QString home;  // absolute, no closing "/"

private:
    void set(const char* name, const QString& value) {
        saved.append({name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray()});
        qputenv(name, value.toLocal8Bit());
    }
    QTemporaryDir root;
    QList<std::pair<const char*, QByteArray>> saved;
};

}  // namespace testing_fakes

#pragma once
// A private home for one test: HOME and the XDG data, config and cache
// folders point into a fresh temporary folder (named with mixed case, so
// tests see that paths keep theirs) and come back when it goes out of scope.

#include <QByteArray>
#include <QDir>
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

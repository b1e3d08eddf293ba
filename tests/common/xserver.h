#pragma once
// An X server of a test's own (Xvfb), for programs that show windows
// outside Qt's offscreen platform. display() is empty when none started.

#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace testing_fakes {

class XServer {
public:
    XServer() {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty()) return;
        // -noreset: a server whose last client leaves starts over, and a
        // program that connects meanwhile is refused, as one that starts
        // while a test's xwininfo has just looked would be.
        xvfb_.start("Xvfb", {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
                             "640x480x24"});
        while (xvfb_.waitForReadyRead(10000) && !xvfb_.canReadLine()) {
        }
        const QString number = QString::fromLatin1(xvfb_.readLine()).trimmed();
        if (!number.isEmpty()) display_ = ':' + number;
    }
    ~XServer() {
        xvfb_.terminate();
        xvfb_.waitForFinished();
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    const QString& display() const { return display_; }

private:
    QProcess xvfb_;
    QString display_;
};

}  // namespace testing_fakes

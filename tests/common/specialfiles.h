#pragma once
// The files a stranger's project may name where a text file belongs: a
// device that never ends, a FIFO that no one writes, and a sparse file one
// byte past a bound (no disk and no time to make), beside a plain text
// file. A reader held by the FIFO is let go every few seconds by a writer
// that puts HeldText into it, so a test of a reader that ought to have
// refused the FIFO fails with that text instead of hanging.

#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace testing_fakes {

class SpecialFiles {
public:
    static constexpr char HeldText[] = "held by the FIFO";
    static constexpr char PlainText[] = "uno\r\ndos\r\n";

    struct Case {
        const char* what;
        QString path;
    };

    // The sparse file holds bound + 1 bytes.
    explicit SpecialFiles(qsizetype bound) {
        EXPECT_EQ(::mkfifo(QFile::encodeName(fifo()).constData(), 0600), 0);
        QFile sparse(this->sparse());
        EXPECT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(bound + 1));
        QFile plain(this->plain());
        EXPECT_TRUE(plain.open(QIODevice::WriteOnly) && plain.write(PlainText) > 0);
        watchdog_ = std::thread([this] { letReadersGo(); });
    }
    ~SpecialFiles() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        watchdog_.join();
    }
    SpecialFiles(const SpecialFiles&) = delete;
    SpecialFiles& operator=(const SpecialFiles&) = delete;

    QString fifo() const { return dir_.filePath(QStringLiteral("fifo.txt")); }
    QString sparse() const { return dir_.filePath(QStringLiteral("sparse.txt")); }
    QString plain() const { return dir_.filePath(QStringLiteral("plain.txt")); }
    // None of them may be read.
    QList<Case> refused() const {
        return {{"a device", QStringLiteral("/dev/zero")},
                {"a FIFO", fifo()},
                {"a file past the bound", sparse()}};
    }

private:
    void letReadersGo() {
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, std::chrono::seconds(3), [this] { return done_; })) {
            // Opening both ends never waits, and lets an open for reading go on.
            const int fd = ::open(QFile::encodeName(fifo()).constData(), O_RDWR | O_NONBLOCK);
            if (fd < 0) continue;
            [[maybe_unused]] const ssize_t written = ::write(fd, HeldText, sizeof HeldText - 1);
            ::close(fd);
        }
    }

    QTemporaryDir dir_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread watchdog_;
};

}  // namespace testing_fakes

#include "platform/filesizelimit.h"

#include "platform/durablefile.h"
#include "tests/common/filebytes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace {

constexpr rlim_t LimitBytes = 4096;

// How a child process ended that wrote past the file-size limit through
// the durable writer: "failed" or "written" when it exited by itself, or
// the signal that killed it.
std::string writePastTheLimitInAChild(const QString& path, bool programStart) {
    const pid_t child = fork();
    if (child == 0) {
        if (programStart) platform::failWritesPastFileSizeLimit();
        const rlimit limit{LimitBytes, LimitBytes};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
        _exit(platform::writeFile(path, QByteArray(4 * LimitBytes, 'n')) ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return "not started";
    if (WIFSIGNALED(status)) return strsignal(WTERMSIG(status));
    if (!WIFEXITED(status)) return "stopped";
    switch (WEXITSTATUS(status)) {
        case 0:
            return "failed";
        case 1:
            return "written";
        default:
            return "no limit set";
    }
}

}  // namespace

TEST(FileSizeLimit, AWritePastItFailsInsteadOfKillingTheProgram) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    testing_fakes::putBytes(path, "old");
    // What the limit does to a program that does not prepare for it.
    ASSERT_EQ(writePastTheLimitInAChild(path, false), strsignal(SIGXFSZ));
    EXPECT_EQ(writePastTheLimitInAChild(path, true), "failed");
    EXPECT_EQ(testing_fakes::fileBytes(path), "old");
}

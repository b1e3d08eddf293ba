#pragma once
// A full disk, as a writer meets it: while one of these lives, no file of
// the test process can grow past the given size (RLIMIT_FSIZE), and a write
// that would fails with EFBIG, as one on a full disk fails with ENOSPC,
// instead of raising SIGXFSZ.

#include <sys/resource.h>
#include <csignal>

namespace testing_fakes {

class DiskFull {
public:
    explicit DiskFull(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskFull() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signalBefore_);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    rlimit before_{};
    void (*signalBefore_)(int) = nullptr;
};

}  // namespace testing_fakes

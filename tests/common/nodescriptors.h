#pragma once
// A process that has used up its descriptors: while one of these lives, no
// file of the test process opens (RLIMIT_NOFILE at 0, so every open fails
// with EMFILE, root's too), and the descriptors already open stay usable.

#include <sys/resource.h>

namespace testing_fakes {

class NoFreeDescriptors {
public:
    NoFreeDescriptors() {
        getrlimit(RLIMIT_NOFILE, &before_);
        rlimit limit = before_;
        limit.rlim_cur = 0;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~NoFreeDescriptors() { setrlimit(RLIMIT_NOFILE, &before_); }
    NoFreeDescriptors(const NoFreeDescriptors&) = delete;
    NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;

private:
    rlimit before_{};
};

}  // namespace testing_fakes

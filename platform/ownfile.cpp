#include "platform/ownfile.h"

#include <limits.h>
#include <unistd.h>

namespace platform {

std::string ownExecutablePath() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, size_t(length)) : std::string();
}

bool preadAll(int fd, void* data, size_t size, uint64_t offset) {
    char* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = pread(fd, bytes, size, off_t(offset));
        if (got <= 0) return false;
        bytes += got, size -= size_t(got), offset += uint64_t(got);
    }
    return true;
}

}  // namespace platform

#include "player/launcher/runtimecache.h"

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace runtimecache {
namespace {

constexpr char LockFile[] = "/.lock";
constexpr char RuntimePrefix[] = "runtime-";
constexpr char UnpackingPrefix[] = ".new-";
constexpr char RunPrefix[] = ".quillor-";

int removeEntry(const char* path, const struct stat*, int, FTW*) { return remove(path); }

bool startsWith(const char* name, const char* prefix) {
    return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
}

int openFolder(const std::string& folder, int flags) {
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | flags);
}

int openLockFile(const std::string& cache) {
    return open((cache + LockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

// Removes the folder when no live run holds it: the lock taken here alone
// shows that no other one is held.
void removeUnheld(const std::string& folder) {
    const int fd = openFolder(folder, O_CLOEXEC);
    if (fd < 0) return;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) removeFolder(folder);
    close(fd);
}

bool unusedSince(const std::string& folder, time_t limit) {
    struct stat info;
    return lstat(folder.c_str(), &info) == 0 && info.st_mtime < limit;
}

// The entries of a folder that unwanted picks, removed when no live run
// holds them.
template <class Unwanted>
void removeUnheldEntries(const std::string& folder, Unwanted unwanted) {
    DIR* entries = opendir(folder.c_str());
    if (!entries) return;
    while (const dirent* entry = readdir(entries)) {
        const std::string path = folder + '/' + entry->d_name;
        if (unwanted(entry->d_name, path)) removeUnheld(path);
    }
    closedir(entries);
}

// The runtime as this start found or unpacked it, held and marked used.
std::string held(const std::string& folder, const std::string& player) {
    const bool used = holdForRun(folder) && utimensat(AT_FDCWD, folder.c_str(), nullptr, 0) == 0;
    return used ? player : std::string();
}

}  // namespace

void removeFolder(const std::string& folder) {
    nftw(folder.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

bool privateFolder(const std::string& folder) {
    struct stat info;
    return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & 077) == 0;
}

std::string cacheFolder() {
    const char* cache = getenv("XDG_CACHE_HOME");
    const char* home = getenv("HOME");
    std::string folder;
    if (cache && *cache == '/')
        folder = cache;
    else if (home && *home == '/')
        folder = std::string(home) + "/.cache";
    else
        return {};
    mkdir(folder.c_str(), 0700);
    folder += "/quillor";
    mkdir(folder.c_str(), 0700);
    return privateFolder(folder) ? folder : std::string();
}

StartLock::StartLock(const std::string& cache) {
    if (cache.empty()) return;
    fd_ = openLockFile(cache);
    if (fd_ >= 0) flock(fd_, LOCK_SH);
}

StartLock::~StartLock() {
    if (fd_ >= 0) close(fd_);
}

bool holdForRun(const std::string& folder) {
    const int fd = openFolder(folder, 0);
    if (fd >= 0 && flock(fd, LOCK_SH) == 0) return true;
    if (fd >= 0) close(fd);
    return false;
}

std::string cachedPlayer(const std::string& cache, int fd, const runtimepack::Footer& footer,
                         uint64_t footerOffset, bool (*stop)()) {
    char name[64];
    std::snprintf(name, sizeof name, "/%s%08x-%llx", RuntimePrefix, footer.checksum,
                  static_cast<unsigned long long>(footerOffset - footer.start));
    const std::string runtime = cache + name;
    if (privateFolder(runtime)) {
        const std::string player = runtimepack::verify(fd, footer, footerOffset, runtime);
        if (!player.empty()) return held(runtime, player);
    }
    std::string fresh = cache + '/' + UnpackingPrefix + "XXXXXX";
    if (!mkdtemp(fresh.data())) return {};
    // Held while it is unpacked, so that a sweep tells it from one whose
    // start was killed; the lock goes with it when it becomes the runtime.
    const std::string unpacked = held(fresh, fresh);
    int writeError = 0;
    const std::string player =
        unpacked.empty() ? std::string()
                         : runtimepack::unpack(fd, footer, footerOffset, fresh, stop, writeError);
    if (player.empty()) {
        removeFolder(fresh);
        return {};
    }
    // A damaged runtime makes way unless a live run holds it; a start that
    // won the race keeps its own.
    if (privateFolder(runtime)) removeUnheld(runtime);
    if (rename(fresh.c_str(), runtime.c_str()) == 0) return runtime + player.substr(fresh.size());
    removeFolder(fresh);
    if (!privateFolder(runtime)) return {};
    const std::string theirs = runtimepack::verify(fd, footer, footerOffset, runtime);
    return theirs.empty() ? theirs : held(runtime, theirs);
}

void sweep(const std::string& cache, const std::string& temporary, time_t now) {
    const int lock = openLockFile(cache);
    if (lock < 0) return;
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) {
        const time_t limit = now - time_t(UnusedDaysBeforeRemoval) * 24 * 60 * 60;
        removeUnheldEntries(cache, [limit](const char* name, const std::string& path) {
            return startsWith(name, UnpackingPrefix) ||
                   (startsWith(name, RuntimePrefix) && unusedSince(path, limit));
        });
        removeUnheldEntries(temporary, [](const char* name, const std::string& path) {
            return startsWith(name, RunPrefix) && privateFolder(path);
        });
    }
    close(lock);
}

}  // namespace runtimecache

#pragma once
// Where a one-file published program keeps what it unpacks, and how it
// keeps that small: the runtimes in the user's cache (~/.cache/quillor, one
// folder per runtime, named by its checksum and size) and the private
// folder of each run in the temporary folder (.quillor-*).
//
// A live run holds a shared lock (flock) on the folders it uses, its
// runtime and its private folder, for as long as it lives: the player
// inherits the locks, so they go only when the whole run is gone, a killed
// one included. A start sweeps away what no live run holds: runtimes not
// used for UnusedDaysBeforeRemoval days, half-unpacked runtimes (.new-*) and
// the private folders of runs that are gone. The cache's lock file orders
// the sweep with the starts: a start holds it shared from the moment it
// makes a folder until that folder is locked, the sweep holds it alone.

#include "player/launcher/runtimepack.h"

#include <ctime>
#include <string>

namespace runtimecache {

inline constexpr int UnusedDaysBeforeRemoval = 3;

// The cache folder, made private when missing; empty when the user has none.
std::string cacheFolder();

// Holds the cache's lock shared while it lives (nothing where there is no cache).
class StartLock {
public:
    explicit StartLock(const std::string& cache);
    ~StartLock();
    StartLock(const StartLock&) = delete;
    StartLock& operator=(const StartLock&) = delete;

private:
    int fd_ = -1;
};

// Locks the folder shared for the rest of the run; false when it cannot be
// opened or locked.
bool holdForRun(const std::string& folder);

// The player of the runtime in the cache, unpacked there first when it is
// missing or fails its check, held for the run and marked used now; empty
// when it cannot be. stop is polled while unpacking.
std::string cachedPlayer(const std::string& cache, int fd, const runtimepack::Footer& footer,
                         uint64_t footerOffset, bool (*stop)());

// Removes what no live run holds: from the cache, runtimes last used
// before now less the days above and every .new-*; from the temporary
// folder, the user's private .quillor-* folders. Does nothing while
// another start or sweep holds the cache's lock.
void sweep(const std::string& cache, const std::string& temporary, time_t now);

// Removes a folder with everything in it, following no link.
void removeFolder(const std::string& folder);

// A folder nobody else can reach: ours, no link, closed to others.
bool privateFolder(const std::string& folder);

}  // namespace runtimecache

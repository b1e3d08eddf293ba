// The front of a one-file published program: a program without Qt that
// runs the player it carries, with the libraries and plugins it loads, on
// the published file. The runtime is unpacked once into a cache of the
// user's own (~/.cache/quillor, mode 0700), checked file by file before each
// use, or, where there is none, into the private folder of the run. That
// folder (0700, in the temporary folder) also takes the project the player
// extracts, and goes when the player ends or when the program is told to
// end (logout, a closed terminal, Ctrl+C). The player itself reads the
// project's archive from the published file, as a published copy of it
// always did.

#include "player/launcher/runtimepack.h"

#include <fcntl.h>
#include <ftw.h>
#include <limits.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The player takes its published file and the folder to extract the
// project into from here (player/mMain.h); they name no parameter, so the
// player's own command line stays as the published program ignores it.
constexpr char PublishedFileVariable[] = "VEX_PUBLISHED_FILE";
constexpr char ExtractionFolderVariable[] = "VEX_EXTRACTION_FOLDER";
constexpr int EndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

volatile sig_atomic_t received = 0;
volatile pid_t player = 0;

void onEndingSignal(int signal) {
    received = signal;
    if (player > 0) kill(player, signal);
}

bool endingRequested() { return received != 0; }

void handleEndingSignals(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (int signal : EndingSignals) sigaction(signal, &action, nullptr);
}

int removeEntry(const char* path, const struct stat*, int, FTW*) { return remove(path); }

void removeFolder(const std::string& folder) {
    nftw(folder.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

std::string privateFolderTemplate() {
    const char* temporary = getenv("TMPDIR");
    return std::string(temporary && *temporary ? temporary : "/tmp") + "/.quillor-XXXXXX";
}

// A folder nobody else can reach: ours, no link, closed to others.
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

// The runtime in the cache, unpacked there first when it is missing or
// fails its check; the player's path, or empty when there is no cache to
// use. A runtime is named by its checksum and size, so programs published
// with other builds keep theirs.
std::string cachedPlayer(int fd, const runtimepack::Footer& footer, uint64_t footerOffset) {
    const std::string cache = cacheFolder();
    if (cache.empty()) return {};
    char name[64];
    std::snprintf(name, sizeof name, "/runtime-%08x-%llx", footer.checksum,
                  static_cast<unsigned long long>(footerOffset - footer.start));
    const std::string runtime = cache + name;
    if (privateFolder(runtime)) {
        const std::string player = runtimepack::verify(fd, footer, footerOffset, runtime);
        if (!player.empty()) return player;
    }
    std::string fresh = cache + "/.new-XXXXXX";
    if (!mkdtemp(fresh.data())) return {};
    int writeError = 0;
    const std::string player =
        runtimepack::unpack(fd, footer, footerOffset, fresh, endingRequested, writeError);
    if (player.empty()) {
        removeFolder(fresh);
        return {};
    }
    // A damaged runtime makes way; a start that won the race keeps its own.
    if (privateFolder(runtime)) removeFolder(runtime);
    if (rename(fresh.c_str(), runtime.c_str()) == 0) return runtime + player.substr(fresh.size());
    removeFolder(fresh);
    return privateFolder(runtime) ? runtimepack::verify(fd, footer, footerOffset, runtime)
                                  : std::string();
}

int fail(const char* message) {
    std::fprintf(stderr, "%s\n", message);
    return 1;
}

// Why the runtime could not be unpacked: a full disk is not a damaged file.
const char* unpackFailure(int writeError) {
    if (writeError == ENOSPC || writeError == EDQUOT)
        return "No hay espacio suficiente en el disco para abrir este proyecto.";
    if (writeError != 0) return "No se puede escribir en la carpeta temporal.";
    return "El archivo ejecutable está dañado.";
}

// Ends as the signal that ended the run would have ended it.
int endLike(int status) {
    if (received != 0) {
        signal(received, SIG_DFL);
        raise(received);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int runPlayer(const std::string& program, const char* published, const std::string& folder) {
    setenv(PublishedFileVariable, published, 1);
    setenv(ExtractionFolderVariable, folder.c_str(), 1);
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        handleEndingSignals(SIG_DFL);
        // A launcher killed outright takes the player with it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
        execv(program.c_str(), arguments);
        _exit(127);
    }
    player = pid;
    if (received != 0) kill(pid, received);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

}  // namespace

int main() {
    char published[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", published, sizeof published - 1);
    if (length <= 0) return fail("El archivo ejecutable no se puede leer.");
    published[length] = '\0';
    const int fd = open(published, O_RDONLY | O_CLOEXEC);
    struct stat info;
    runtimepack::Footer footer;
    uint64_t footerOffset = 0;
    if (fd < 0 || fstat(fd, &info) != 0) return fail("El archivo ejecutable no se puede leer.");
    if (!runtimepack::readFooter(fd, uint64_t(info.st_size), footer, footerOffset))
        return fail("El archivo ejecutable está dañado.");

    handleEndingSignals(onEndingSignal);
    std::string folder = privateFolderTemplate();
    if (!mkdtemp(folder.data()))
        return fail("Usted necesita privilegio de Administrador para abrir este proyecto.");
    std::string program = cachedPlayer(fd, footer, footerOffset);
    int writeError = 0;
    if (program.empty() && !endingRequested())
        program =
            runtimepack::unpack(fd, footer, footerOffset, folder, endingRequested, writeError);
    close(fd);
    int status = 0;
    if (!program.empty() && !endingRequested()) status = runPlayer(program, published, folder);
    removeFolder(folder);
    if (program.empty() && !endingRequested()) return fail(unpackFailure(writeError));
    if (status < 0) return fail("El programa no se puede iniciar.");
    return endLike(status);
}

// The front of a one-file published program: a program without Qt that
// unpacks the runtime it carries (the player with the libraries and plugins
// it loads) into a private folder, runs the player there on the published
// file, and removes the folder when the player ends or when the program is
// told to end (logout, a closed terminal, Ctrl+C). The player itself reads
// the project's archive from the published file, as a published copy of it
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

// The player takes its published file from here; it names no parameter, so
// the player's own command line stays as the published program ignores it.
constexpr char PublishedFileVariable[] = "VEX_PUBLISHED_FILE";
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

int fail(const char* message) {
    std::fprintf(stderr, "%s\n", message);
    return 1;
}

// Ends as the signal that ended the run would have ended it.
int endLike(int status) {
    if (received != 0) {
        signal(received, SIG_DFL);
        raise(received);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int runPlayer(const std::string& program, const char* published) {
    setenv(PublishedFileVariable, published, 1);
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
    const std::string program =
        runtimepack::unpack(fd, footer, footerOffset, folder, endingRequested);
    close(fd);
    int status = 0;
    if (!program.empty()) status = runPlayer(program, published);
    removeFolder(folder);
    if (program.empty() && !endingRequested()) return fail("El archivo ejecutable está dañado.");
    if (status < 0) return fail("El programa no se puede iniciar.");
    return endLike(status);
}

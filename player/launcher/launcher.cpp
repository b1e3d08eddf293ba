// The front of a one-file published program: a program without Qt that
// runs the player it carries, with the libraries and plugins it loads, on
// the published file. The runtime is unpacked once into a cache of the
// user's own (~/.cache/quillor, mode 0700), checked file by file before each
// use, or, where there is none, into the private folder of the run. That
// folder (0700, in the temporary folder) also takes the project the player
// extracts, and goes when the player ends or when the program is told to
// end (logout, a closed terminal, Ctrl+C). Each start clears away what runs
// that are gone left behind (runtimecache.h). The player itself reads the
// project's archive from the published file, as a published copy of it
// always did.

#include "platform/filesizelimit.h"
#include "platform/ownfile.h"
#include "player/launcher/messagebox.h"
#include "player/launcher/runtimecache.h"
#include "player/launcher/runtimepack.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// The player takes its published file and the folder to extract the
// project into from here (player/mMain.h); they name no parameter, so the
// player's own command line stays as the published program ignores it.
constexpr char PublishedFileVariable[] = "VEX_PUBLISHED_FILE";
constexpr char ExtractionFolderVariable[] = "VEX_EXTRACTION_FOLDER";
constexpr int EndingSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr char NoPrivateFolder[] =
    "Usted necesita privilegio de Administrador para abrir este proyecto.";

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

std::string temporaryFolder() {
    const char* temporary = getenv("TMPDIR");
    return temporary && *temporary ? temporary : "/tmp";
}

// The failure the user is told of once the start has let go of everything
// it held (the start lock, the private folder), so that a message left on
// the screen keeps no other start waiting.
const char* failure = nullptr;

int fail(const char* message) {
    failure = message;
    return 1;
}

// Why the runtime could not be unpacked: a full disk, a quota or a file-size
// limit is not a damaged file.
const char* unpackFailure(int writeError) {
    if (writeError == ENOSPC || writeError == EDQUOT || writeError == EFBIG)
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

// The whole start but for the message of a failure.
int start() {
    const std::string published = platform::ownExecutablePath();
    if (published.empty()) return fail("El archivo ejecutable no se puede leer.");
    const int fd = open(published.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info;
    runtimepack::Footer footer;
    uint64_t footerOffset = 0;
    if (fd < 0 || fstat(fd, &info) != 0) return fail("El archivo ejecutable no se puede leer.");
    if (!runtimepack::readFooter(fd, uint64_t(info.st_size), footer, footerOffset))
        return fail("El archivo ejecutable está dañado.");

    handleEndingSignals(onEndingSignal);
    const std::string cache = runtimecache::cacheFolder();
    const std::string temporary = temporaryFolder();
    std::string folder = temporary + "/.quillor-XXXXXX";
    std::string program;
    {
        const runtimecache::StartLock starting(cache);
        if (!mkdtemp(folder.data())) return fail(NoPrivateFolder);
        // Held before the start lets a sweep in, so no sweep takes it for a
        // run that is gone.
        if (!runtimecache::holdForRun(folder)) {
            runtimecache::removeFolder(folder);
            return fail(NoPrivateFolder);
        }
        if (!cache.empty())
            program = runtimecache::cachedPlayer(cache, fd, footer, footerOffset, endingRequested);
    }
    if (!cache.empty()) runtimecache::sweep(cache, temporary, time(nullptr));
    int writeError = 0;
    if (program.empty() && !endingRequested())
        program =
            runtimepack::unpack(fd, footer, footerOffset, folder, endingRequested, writeError);
    close(fd);
    int status = 0;
    if (!program.empty() && !endingRequested())
        status = runPlayer(program, published.c_str(), folder);
    runtimecache::removeFolder(folder);
    if (program.empty() && !endingRequested()) return fail(unpackFailure(writeError));
    if (status < 0) return fail("El programa no se puede iniciar.");
    return endLike(status);
}

}  // namespace

int main() {
    platform::failWritesPastFileSizeLimit();
    const int status = start();
    if (failure) {
        // Whoever ends the program while the message shows ends it at once.
        handleEndingSignals(SIG_DFL);
        messagebox::show("Error", failure);
    }
    return status;
}

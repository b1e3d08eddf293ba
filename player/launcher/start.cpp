// The start file of a CD folder (platform/startfile.h): runs the player
// named at its end, from the folder the file lies in, on the project named
// there, with that folder as the current one, as a start from a terminal
// there would. It finds its folder through its own file, not through how it
// was started: a file manager may start it from anywhere, through a link,
// under another name.

#include "platform/ownfile.h"
#include "platform/startfile.h"
#include "player/launcher/messagebox.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

namespace {

// The folder and the target of the start file; false when it cannot be
// read or names nothing to run.
bool readOwnFile(std::string& folder, platform::StartTarget& target) {
    const std::string path = platform::ownExecutablePath();
    if (path.empty()) return false;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info;
    const bool read = fd >= 0 && fstat(fd, &info) == 0 &&
                      platform::readStartTrailer(fd, uint64_t(info.st_size), target);
    if (fd >= 0) close(fd);
    // A program in the root folder keeps the root's slash.
    folder = path.substr(0, std::max<size_t>(path.rfind('/'), 1));
    return read;
}

// Only returns on a failure, with what the user is told.
std::string start() {
    std::string folder;
    platform::StartTarget target;
    if (!readOwnFile(folder, target))
        return "El archivo de inicio está dañado: no dice qué programa abrir. Publique el "
               "proyecto de nuevo.";
    const std::string player = folder + '/' + target.player;
    const std::string where = " en el directorio " + folder + ".";
    if (chdir(folder.c_str()) != 0) return "No se puede abrir el directorio " + folder + ".";
    if (access(player.c_str(), F_OK) != 0)
        return "No se encontró el programa " + target.player + where;
    char* const arguments[] = {const_cast<char*>(player.c_str()),
                               const_cast<char*>(target.project.c_str()), nullptr};
    execv(player.c_str(), arguments);
    return "No se puede iniciar el programa " + target.player + where;
}

}  // namespace

int main() {
    messagebox::show("Error", start().c_str());
    return 1;
}

// Build tool: makes the front of a one-file published program, the
// launcher followed by the packed runtime, from the player and the runtime
// folders assembled beside it.
//
//   quillor-pack <launcher> <output> <player> [<folder>...]

#include "player/launcher/runtimepack.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <launcher> <output> <player> [<folder>...]\n", argv[0]);
        return 2;
    }
    try {
        const std::string error = runtimepack::writeTemplate(
            argv[1], runtimepack::collect(argv[3], {argv + 4, argv + argc}), argv[2]);
        if (error.empty()) return 0;
        std::fprintf(stderr, "%s\n", error.c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return 1;
}

#pragma once
// The start file of a CD folder: a small program that file managers run by
// a double-click, as they run any program, where most of them open a script
// as text. Publishing copies it under the project's name and appends to the
// copy what it runs: the player's file name and the project's, each ended
// by a zero byte, then their length in four bytes (little-endian) and an
// eight-byte mark, at the file's very end. The program runs the player
// beside itself on that project, so a renamed or moved start file still
// works, and no shell ever reads the project's name, whatever it holds.
// Both sides need only the C library.

#include <cstdint>
#include <string>

namespace platform {

struct StartTarget {
    std::string player;   // a file name, UTF-8, in the start file's folder
    std::string project;  // a file name, UTF-8, the player's one argument
};

// The bytes to append to the start program; empty when a name is empty,
// holds a zero byte or a "/", or the two are too long for a trailer.
std::string startTrailer(const StartTarget& target);

// What the open file of the given size ends by; false when it ends in no
// trailer that startTrailer could have written.
bool readStartTrailer(int fd, uint64_t size, StartTarget& target);

}  // namespace platform

#pragma once
// Reading a program's own file with the C library alone, for the small
// programs that run before any of Qt is there: the front of a one-file
// program reads the runtime and the archive behind it, a CD folder's start
// file the names at its end.

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// The running program's own file, whatever name or link started it; empty
// when the system does not say.
std::string ownExecutablePath();

// All of size bytes from the offset; false on an error or a file that ends
// before them.
bool preadAll(int fd, void* data, size_t size, uint64_t offset);

}  // namespace platform

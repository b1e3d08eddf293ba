#pragma once
// The runtime a one-file published program carries between the launcher and
// the project's archive: the player, the libraries and plugins it loads and
// their settings, each file compressed on its own. The layout, integers in
// the byte order of the machine (the programs run on x86-64 only):
//
//   per file:  mode u32, name length u32, name (relative, "/"-separated),
//              size u64, packed size u64, one zlib stream of packed size
//   footer:    start u64 (offset of the first file), files u32, checksum u32
//              (CRC-32 of every byte from start to the footer), magic
//
// The first file is the program the launcher runs. The footer is followed
// by the four bytes the project's archive uses for its offset (zero while
// none is appended), so the footer ends four bytes before the archive, or
// before the end of a file that carries none.
//
// No Qt here: the launcher must run before any of Qt is unpacked.

#include <cstdint>
#include <string>
#include <vector>

namespace runtimepack {

inline constexpr char Magic[8] = {'V', 'E', 'X', 'R', 'T', 'P', 'K', '1'};

struct Footer {
    uint64_t start = 0;
    uint32_t files = 0;
    uint32_t checksum = 0;
    char magic[8] = {};
};
inline constexpr size_t FooterSize = 8 + 4 + 4 + 8;
inline constexpr size_t ArchiveOffsetSize = 4;

struct Source {
    std::string path;  // the file on disk
    std::string name;  // its name in the runtime
};

// The files to pack: the program first, then every file under each folder,
// named relative to it (a link is packed as the file it names).
std::vector<Source> collect(const std::string& program, const std::vector<std::string>& folders);

// Writes the launcher, the packed files, the footer and four zero bytes to
// output, which becomes executable. An empty result means success.
std::string writeTemplate(const std::string& launcher, const std::vector<Source>& sources,
                          const std::string& output);

// Reads the footer of an open published file of the given size, and where
// the footer begins (where the packed files end).
bool readFooter(int fd, uint64_t fileSize, Footer& footer, uint64_t& footerOffset);

// Unpacks every file into folder (which exists and is private); returns the
// first file's path, or an empty string when the runtime is damaged or a
// file cannot be written, whose errno then goes to writeError (0 for any
// other failure). stop is polled between files; it may be called from
// several threads.
std::string unpack(int fd, const Footer& footer, uint64_t footerOffset, const std::string& folder,
                   bool (*stop)(), int& writeError);

// Whether folder holds the runtime as unpacked, each file of its size and
// with the checksum its stream carries; returns the first file's path, or
// an empty string when anything differs.
std::string verify(int fd, const Footer& footer, uint64_t footerOffset, const std::string& folder);

}  // namespace runtimepack

/*
 * Writes and reads the trailer that tells a start program what to run. Reading goes backwards from
 * the end of the file: the mark, then the length, then the names that the length spans. Both
 * directions apply the same test to the names.
 */
#include "platform/startfile.h"

#include "platform/ownfile.h"

#include <cstring>

namespace platform {
namespace {

constexpr char Mark[] = "VEXSTART";
// Leaves out the literal's closing zero: 9 - 1 = 8 bytes.
constexpr size_t MarkBytes = sizeof Mark - 1;
constexpr size_t LengthBytes = 4;
// A file name holds at most 255 bytes on every Linux file system.
constexpr size_t MaxNameBytes = 255;
constexpr size_t MaxNamesBytes = 2 * (MaxNameBytes + 1);

bool isFileName(const std::string& name) {
    return !name.empty() && name.size() <= MaxNameBytes &&
           name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

}  // namespace

std::string startTrailer(const StartTarget& target) {
    if (!isFileName(target.player) || !isFileName(target.project)) return {};
    std::string trailer = target.player + '\0' + target.project + '\0';
    const auto length = uint32_t(trailer.size());
    // Lowest byte first: a length of 300 (0x12C) becomes 2C 01 00 00.
    for (size_t byte = 0; byte < LengthBytes; ++byte)
        trailer += char((length >> (8 * byte)) & 0xFF);
    return trailer + Mark;
}

bool readStartTrailer(int fd, uint64_t size, StartTarget& target) {
    char end[LengthBytes + MarkBytes];
    if (size < sizeof end || !preadAll(fd, end, sizeof end, size - sizeof end) ||
        std::memcmp(end + LengthBytes, Mark, MarkBytes) != 0)
        return false;
    uint32_t length = 0;
    for (size_t byte = 0; byte < LengthBytes; ++byte)
        length |= uint32_t(static_cast<unsigned char>(end[byte])) << (8 * byte);
    // The second test keeps the offset of the next read from wrapping below zero.
    if (length > MaxNamesBytes || length > size - sizeof end) return false;
    std::string names(length, '\0');
    if (!preadAll(fd, names.data(), length, size - sizeof end - length)) return false;
    const size_t split = names.find('\0');
    if (split == std::string::npos || names.empty() || names.back() != '\0') return false;
    // For "a", zero, "b", zero the length is 4 and split is 1, so the project is 4 - 1 - 2 = 1
    // byte from offset 2. With a single zero at the end the project comes out empty and is refused
    // below.
    StartTarget read{names.substr(0, split), names.substr(split + 1, length - split - 2)};
    if (!isFileName(read.player) || !isFileName(read.project)) return false;
    target = read;
    return true;
}

}  // namespace platform

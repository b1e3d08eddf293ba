#include "player/launcher/runtimepack.h"

#include "platform/ownfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>

namespace runtimepack {
namespace {

constexpr size_t BlockSize = 1 << 16;

bool writeAll(int fd, const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written <= 0) return false;
        bytes += written, size -= size_t(written);
    }
    return true;
}

// Whole writes, with the CRC-32 of everything written.
struct Stream {
    int fd;
    uint32_t crc = 0;
    bool ok = true;

    void write(const void* data, size_t size) {
        crc = uint32_t(crc32(crc, static_cast<const Bytef*>(data), uInt(size)));
        ok = ok && writeAll(fd, data, size);
    }
    template <class T>
    void put(T value) {
        write(&value, sizeof value);
    }
};

struct Fd {
    int fd;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0) close(fd);
    }
};

// Deflates the file into a buffer: the packed size precedes the stream.
bool deflateFile(const std::string& path, std::vector<unsigned char>& packed, uint64_t& size) {
    Fd in(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.fd < 0) return false;
    z_stream z{};
    if (deflateInit(&z, Z_DEFAULT_COMPRESSION) != Z_OK) return false;
    std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&z, deflateEnd);
    std::vector<unsigned char> block(BlockSize);
    packed.clear();
    size = 0;
    int flush = Z_NO_FLUSH;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        if (z.avail_in == 0 && flush == Z_NO_FLUSH) {
            const ssize_t got = read(in.fd, block.data(), block.size());
            if (got < 0) return false;
            if (got == 0) flush = Z_FINISH;
            size += uint64_t(got);
            z.next_in = block.data();
            z.avail_in = uInt(got);
        }
        unsigned char out[BlockSize];
        z.next_out = out;
        z.avail_out = sizeof out;
        result = deflate(&z, flush);
        if (result == Z_STREAM_ERROR) return false;
        packed.insert(packed.end(), out, out + (sizeof out - z.avail_out));
    }
    return true;
}

// A stored name must stay inside the folder it is unpacked into.
bool safeName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    size_t begin = 0;
    while (begin <= name.size()) {
        const size_t end = std::min(name.find('/', begin), name.size());
        const std::string part = name.substr(begin, end - begin);
        if (part.empty() || part == "." || part == "..") return false;
        begin = end + 1;
    }
    return true;
}

bool makeParents(const std::string& folder, const std::string& name, int& error) {
    for (size_t slash = name.find('/'); slash != std::string::npos;
         slash = name.find('/', slash + 1)) {
        const std::string path = folder + '/' + name.substr(0, slash);
        if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
            error = errno;
            return false;
        }
    }
    return true;
}

// One packed file as the header scan found it.
struct Entry {
    uint32_t mode = 0;
    std::string name;
    uint64_t size = 0;
    uint64_t offset = 0;  // of the zlib stream
    uint64_t packed = 0;
    uint64_t headerSize = 0;
    uint32_t crc = 0;  // of the header, then of header and stream
};

// Reads every header, skipping the streams, up to the footer.
bool scan(int fd, const Footer& footer, uint64_t end, std::vector<Entry>& entries) {
    uint64_t offset = footer.start;
    for (uint32_t file = 0; file < footer.files; ++file) {
        Entry entry;
        uint32_t length = 0;
        unsigned char head[8];
        if (!platform::preadAll(fd, head, sizeof head, offset)) return false;
        std::memcpy(&entry.mode, head, 4);
        std::memcpy(&length, head + 4, 4);
        if (length == 0 || length > 4096) return false;
        std::vector<unsigned char> header(8 + length + 16);
        if (!platform::preadAll(fd, header.data(), header.size(), offset)) return false;
        entry.name.assign(reinterpret_cast<const char*>(header.data()) + 8, length);
        std::memcpy(&entry.size, header.data() + 8 + length, 8);
        std::memcpy(&entry.packed, header.data() + 16 + length, 8);
        entry.headerSize = header.size();
        entry.offset = offset + entry.headerSize;
        entry.crc = uint32_t(crc32(0, header.data(), uInt(header.size())));
        if (!safeName(entry.name) || entry.packed > end || entry.offset > end - entry.packed)
            return false;
        offset = entry.offset + entry.packed;
        entries.push_back(std::move(entry));
    }
    return offset == end;
}

// Inflates one stream into a new file, adding the stream to the entry's CRC;
// error gets the errno of a file that could not be written.
bool inflateEntry(int fd, Entry& entry, const std::string& path, int& error) {
    Fd out(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, entry.mode & 0700));
    if (out.fd < 0) {
        error = errno;
        return false;
    }
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&z, inflateEnd);
    std::vector<unsigned char> block(BlockSize * 4), file(BlockSize * 16);
    uint64_t offset = entry.offset, left = entry.packed, written = 0;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        if (z.avail_in == 0) {
            const size_t chunk = size_t(std::min<uint64_t>(left, block.size()));
            if (chunk == 0 || !platform::preadAll(fd, block.data(), chunk, offset)) return false;
            entry.crc = uint32_t(crc32(entry.crc, block.data(), uInt(chunk)));
            offset += chunk, left -= chunk;
            z.next_in = block.data();
            z.avail_in = uInt(chunk);
        }
        z.next_out = file.data();
        z.avail_out = uInt(file.size());
        result = inflate(&z, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) return false;
        const size_t produced = file.size() - z.avail_out;
        if (!writeAll(out.fd, file.data(), produced)) {
            error = errno;
            return false;
        }
        written += produced;
    }
    return left == 0 && z.avail_in == 0 && written == entry.size;
}

}  // namespace

std::vector<Source> collect(const std::string& program, const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    std::vector<Source> sources = {{program, fs::path(program).filename().string()}};
    for (const std::string& folder : folders) {
        std::vector<Source> found;
        for (const auto& entry : fs::recursive_directory_iterator(
                 folder, fs::directory_options::follow_directory_symlink))
            if (entry.is_regular_file())
                found.push_back(
                    {entry.path().string(), fs::relative(entry.path(), folder).generic_string()});
        // The same runtime packs to the same bytes.
        std::sort(found.begin(), found.end(),
                  [](const Source& a, const Source& b) { return a.name < b.name; });
        sources.insert(sources.end(), found.begin(), found.end());
    }
    return sources;
}

std::string writeTemplate(const std::string& launcher, const std::vector<Source>& sources,
                          const std::string& output) {
    const std::string partial = output + ".partial";
    Fd out(open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0755));
    if (out.fd < 0) return "cannot create " + partial;
    Stream stream{out.fd};
    {
        Fd in(open(launcher.c_str(), O_RDONLY | O_CLOEXEC));
        if (in.fd < 0) return "cannot read " + launcher;
        std::vector<char> block(BlockSize);
        for (ssize_t got; (got = read(in.fd, block.data(), block.size())) > 0;)
            stream.write(block.data(), size_t(got));
    }
    std::vector<unsigned char> bytes;
    uint64_t size = 0;
    Footer footer;
    footer.start = uint64_t(lseek(out.fd, 0, SEEK_CUR));
    stream.crc = 0;
    for (const Source& source : sources) {
        struct stat info;
        if (stat(source.path.c_str(), &info) != 0 || !deflateFile(source.path, bytes, size))
            return "cannot read " + source.path;
        stream.put(uint32_t(info.st_mode & 0777));
        stream.put(uint32_t(source.name.size()));
        stream.write(source.name.data(), source.name.size());
        stream.put(size);
        stream.put(uint64_t(bytes.size()));
        stream.write(bytes.data(), bytes.size());
        ++footer.files;
    }
    footer.checksum = stream.crc;
    std::memcpy(footer.magic, Magic, sizeof Magic);
    stream.put(footer.start);
    stream.put(footer.files);
    stream.put(footer.checksum);
    stream.write(footer.magic, sizeof footer.magic);
    stream.put(uint32_t(0));
    if (!stream.ok || fsync(out.fd) != 0) return "cannot write " + partial;
    if (rename(partial.c_str(), output.c_str()) != 0) return "cannot write " + output;
    return {};
}

bool readFooter(int fd, uint64_t fileSize, Footer& footer, uint64_t& footerOffset) {
    uint32_t archive = 0;
    if (fileSize < FooterSize + ArchiveOffsetSize ||
        !platform::preadAll(fd, &archive, sizeof archive, fileSize - sizeof archive))
        return false;
    const uint64_t end = archive != 0 ? archive : fileSize;
    unsigned char bytes[FooterSize];
    if (end > fileSize || end < FooterSize + ArchiveOffsetSize) return false;
    footerOffset = end - ArchiveOffsetSize - FooterSize;
    if (!platform::preadAll(fd, bytes, sizeof bytes, footerOffset)) return false;
    std::memcpy(&footer.start, bytes, 8);
    std::memcpy(&footer.files, bytes + 8, 4);
    std::memcpy(&footer.checksum, bytes + 12, 4);
    std::memcpy(footer.magic, bytes + 16, 8);
    return std::memcmp(footer.magic, Magic, sizeof Magic) == 0 && footer.start <= footerOffset;
}

std::string unpack(int fd, const Footer& footer, uint64_t footerOffset, const std::string& folder,
                   bool (*stop)(), int& writeError) {
    writeError = 0;
    std::vector<Entry> entries;
    if (!scan(fd, footer, footerOffset, entries) || entries.empty()) return {};
    for (const Entry& entry : entries)
        if (!makeParents(folder, entry.name, writeError)) return {};
    // The files are inflated side by side, the largest first: the start
    // waits for the last one.
    std::vector<Entry*> order;
    for (Entry& entry : entries) order.push_back(&entry);
    std::sort(order.begin(), order.end(),
              [](const Entry* a, const Entry* b) { return a->size > b->size; });
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::atomic<int> firstError{0};
    const auto work = [&] {
        int error = 0;
        for (size_t i; !failed && (i = next++) < order.size();)
            if (stop() || !inflateEntry(fd, *order[i], folder + '/' + order[i]->name, error))
                failed = true;
        int none = 0;
        if (error != 0) firstError.compare_exchange_strong(none, error);
    };
    std::vector<std::thread> workers;
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    for (unsigned w = 1; w < count; ++w) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();
    writeError = firstError;
    if (failed) return {};
    uint32_t crc = 0;
    for (const Entry& entry : entries)
        crc = uint32_t(crc32_combine(crc, entry.crc, z_off_t(entry.headerSize + entry.packed)));
    return crc == footer.checksum ? folder + '/' + entries.front().name : std::string();
}

std::string verify(int fd, const Footer& footer, uint64_t footerOffset, const std::string& folder) {
    std::vector<Entry> entries;
    if (!scan(fd, footer, footerOffset, entries) || entries.empty()) return {};
    std::vector<unsigned char> block(BlockSize * 16);
    for (const Entry& entry : entries) {
        // A zlib stream ends with the Adler-32 of what it holds, big-endian.
        unsigned char trailer[4];
        if (entry.packed < sizeof trailer ||
            !platform::preadAll(fd, trailer, sizeof trailer,
                                entry.offset + entry.packed - sizeof trailer))
            return {};
        const uint32_t expected = uint32_t(trailer[0]) << 24 | uint32_t(trailer[1]) << 16 |
                                  uint32_t(trailer[2]) << 8 | trailer[3];
        const std::string path = folder + '/' + entry.name;
        struct stat info;
        if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            uint64_t(info.st_size) != entry.size)
            return {};
        Fd in(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        if (in.fd < 0) return {};
        uLong adler = adler32(0, nullptr, 0);
        for (ssize_t got; (got = read(in.fd, block.data(), block.size())) > 0;)
            adler = adler32(adler, block.data(), uInt(got));
        if (uint32_t(adler) != expected) return {};
    }
    return folder + '/' + entries.front().name;
}

}  // namespace runtimepack

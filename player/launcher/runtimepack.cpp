#include "player/launcher/runtimepack.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>

namespace runtimepack {
namespace {

constexpr size_t BlockSize = 1 << 16;

// Whole writes and reads, with the CRC-32 of everything that passed.
struct Stream {
    int fd;
    uint32_t crc = 0;
    bool ok = true;

    void write(const void* data, size_t size) {
        crc = uint32_t(crc32(crc, static_cast<const Bytef*>(data), uInt(size)));
        const char* bytes = static_cast<const char*>(data);
        while (ok && size > 0) {
            const ssize_t written = ::write(fd, bytes, size);
            ok = written > 0;
            if (ok) bytes += written, size -= size_t(written);
        }
    }
    bool read(void* data, size_t size) {
        char* bytes = static_cast<char*>(data);
        const size_t wanted = size;
        while (ok && size > 0) {
            const ssize_t got = ::read(fd, bytes, size);
            ok = got > 0;
            if (ok) bytes += got, size -= size_t(got);
        }
        if (ok) crc = uint32_t(crc32(crc, reinterpret_cast<const Bytef*>(data), uInt(wanted)));
        return ok;
    }
    template <class T>
    void put(T value) {
        write(&value, sizeof value);
    }
    template <class T>
    bool get(T& value) {
        return read(&value, sizeof value);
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

bool makeParents(const std::string& folder, const std::string& name) {
    for (size_t slash = name.find('/'); slash != std::string::npos;
         slash = name.find('/', slash + 1)) {
        const std::string path = folder + '/' + name.substr(0, slash);
        if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

// Inflates exactly packed bytes of the stream into a new file.
bool inflateTo(Stream& in, uint64_t packed, uint64_t size, const std::string& path, uint32_t mode) {
    Fd out(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 0700));
    if (out.fd < 0) return false;
    Stream writer{out.fd};
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&z, inflateEnd);
    std::vector<unsigned char> block(BlockSize), file(BlockSize * 4);
    uint64_t written = 0;
    int result = Z_OK;
    while (packed > 0 || z.avail_in > 0) {
        if (z.avail_in == 0) {
            const size_t chunk = size_t(std::min<uint64_t>(packed, block.size()));
            if (!in.read(block.data(), chunk)) return false;
            packed -= chunk;
            z.next_in = block.data();
            z.avail_in = uInt(chunk);
        }
        z.next_out = file.data();
        z.avail_out = uInt(file.size());
        result = inflate(&z, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) return false;
        const size_t produced = file.size() - z.avail_out;
        writer.write(file.data(), produced);
        written += produced;
        if (result == Z_STREAM_END && (packed > 0 || z.avail_in > 0)) return false;
    }
    return result == Z_STREAM_END && written == size && writer.ok;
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

bool readFooter(int fd, uint64_t fileSize, Footer& footer) {
    uint32_t archive = 0;
    if (fileSize < FooterSize + ArchiveOffsetSize ||
        pread(fd, &archive, sizeof archive, off_t(fileSize - sizeof archive)) != sizeof archive)
        return false;
    const uint64_t end = (archive != 0 ? archive : fileSize) - ArchiveOffsetSize;
    if (archive > fileSize || end < FooterSize) return false;
    unsigned char bytes[FooterSize];
    if (pread(fd, bytes, sizeof bytes, off_t(end - FooterSize)) != ssize_t(sizeof bytes))
        return false;
    std::memcpy(&footer.start, bytes, 8);
    std::memcpy(&footer.files, bytes + 8, 4);
    std::memcpy(&footer.checksum, bytes + 12, 4);
    std::memcpy(footer.magic, bytes + 16, 8);
    return std::memcmp(footer.magic, Magic, sizeof Magic) == 0 && footer.start < end;
}

std::string unpack(int fd, const Footer& footer, const std::string& folder, bool (*stop)()) {
    if (lseek(fd, off_t(footer.start), SEEK_SET) < 0) return {};
    Stream in{fd};
    std::string first;
    for (uint32_t file = 0; file < footer.files; ++file) {
        if (stop()) return {};
        uint32_t mode = 0, length = 0;
        uint64_t size = 0, packed = 0;
        if (!in.get(mode) || !in.get(length) || length > 4096) return {};
        std::string name(length, '\0');
        if (!in.read(name.data(), length) || !in.get(size) || !in.get(packed)) return {};
        const std::string path = folder + '/' + name;
        if (!safeName(name) || !makeParents(folder, name) ||
            !inflateTo(in, packed, size, path, mode))
            return {};
        if (file == 0) first = path;
    }
    return in.crc == footer.checksum ? first : std::string();
}

}  // namespace runtimepack

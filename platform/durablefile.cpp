#include "platform/durablefile.h"

#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

constexpr int NameTries = 100;

// The target a link points to is the file replaced; the link stays.
QString replacedFile(const QString& path) {
    const QFileInfo info(path);
    return info.isSymLink() && info.exists() ? info.canonicalFilePath() : path;
}

QString workFileName(const QString& folder, const QString& name, quint32 tag) {
    return QStringLiteral("%1/.%2.%3~").arg(folder, name).arg(tag, 8, 16, QLatin1Char('0'));
}

bool sameFile(int fd, const QByteArray& path) {
    struct stat opened {
    }, named{};
    return ::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// A work file's name: "." and its target's name (the pattern given), a tag
// of eight hex digits and "~".
QRegularExpression workFilesOf(const QString& targetPattern) {
    return QRegularExpression(QStringLiteral("^\\.%1\\.[0-9a-f]{8}~$").arg(targetPattern));
}

// The writer holds a lock on its work file for as long as it writes, so the
// work file whose lock can be taken has no writer: one killed, or stopped
// for good, before it could remove it. A file another writer still locks is
// left alone, and so is one a sweeper took the name of meanwhile.
void removeUnlockedWorkFiles(const QString& folderPath, const QRegularExpression& workName,
                             const QByteArray& own) {
    const QDir folder(folderPath);
    const QStringList names =
        folder.entryList({QStringLiteral(".*~")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!workName.match(name).hasMatch()) continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        if (path == own) continue;
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && sameFile(fd, path))
            (void)::unlink(path.constData());
        ::close(fd);
    }
}

// A name of its own beside the target, made with the default permissions
// (the umask applies) and locked for as long as it is open; a name already
// there is not reused, nor one that a sweep removed before it was locked.
int createBeside(const QString& target, QByteArray& work) {
    const QString folder = QFileInfo(target).absolutePath();
    const QString name = QFileInfo(target).fileName();
    for (int tries = 0; tries < NameTries; ++tries) {
        work =
            QFile::encodeName(workFileName(folder, name, QRandomGenerator::global()->generate()));
        const int fd = ::open(work.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return fd;
        if (::flock(fd, LOCK_EX) == 0 && sameFile(fd, work)) return fd;
        ::close(fd);
    }
    return -1;
}

// The folder's entry of the renamed file reaches the disk too; a file
// system that cannot sync a folder has nothing more to do.
void syncFolderOf(const QByteArray& file) {
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(file)).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

}  // namespace

DurableFile::DurableFile(const QString& path) : target_(replacedFile(paths::resolve(path))) {}

DurableFile::~DurableFile() { cancel(); }

bool DurableFile::open(OpenMode mode) {
    if (fd_ >= 0 || !(mode & WriteOnly) || (mode & ReadOnly)) return false;
    failed_ = false;
    size_ = 0;
    fd_ = createBeside(target_, work_);
    if (fd_ < 0) {
        setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    const QFileInfo target(target_);
    removeUnlockedWorkFiles(target.absolutePath(),
                            workFilesOf(QRegularExpression::escape(target.fileName())), work_);
    struct stat old {};
    if (::stat(QFile::encodeName(target_).constData(), &old) == 0)
        (void)::fchmod(fd_, old.st_mode & 07777);
    return QIODevice::open(WriteOnly | Unbuffered);
}

qint64 DurableFile::writeData(const char* data, qint64 length) {
    if (failed_ || fd_ < 0) return -1;
    qint64 written = 0;
    while (written < length) {
        const ssize_t n = ::write(fd_, data + written, size_t(length - written));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            fail("write");
            return -1;
        }
        written += n;
    }
    size_ = std::max(size_, pos() + written);
    return written;
}

bool DurableFile::seek(qint64 position) {
    if (fd_ < 0 || !QIODevice::seek(position)) return false;
    if (::lseek(fd_, position, SEEK_SET) == position) return true;
    fail("seek");
    return false;
}

bool DurableFile::resumeAt(qint64 position) {
    if (fd_ < 0 || position > size_) return false;
    failed_ = false;
    return seek(position);
}

qint64 DurableFile::size() const { return size_; }

void DurableFile::fail(const char* what) {
    setErrorString(QStringLiteral("%1: %2").arg(QLatin1String(what),
                                                QString::fromLocal8Bit(std::strerror(errno))));
    failed_ = true;
}

bool DurableFile::commit() {
    if (fd_ < 0) return false;
    if (!failed_ && ::fsync(fd_) != 0) fail("fsync");
    // Some file systems report a failed write only when the file closes.
    if (::close(fd_) != 0 && !failed_) fail("close");
    fd_ = -1;
    QIODevice::close();
    if (!failed_ && ::rename(work_.constData(), QFile::encodeName(target_).constData()) != 0)
        fail("rename");
    if (failed_) {
        (void)::unlink(work_.constData());
        return false;
    }
    syncFolderOf(work_);
    return true;
}

void DurableFile::cancel() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    (void)::unlink(work_.constData());
    QIODevice::close();
}

void removeStaleWorkFiles(const QString& folder) {
    removeUnlockedWorkFiles(paths::resolve(folder), workFilesOf(QStringLiteral(".+")), {});
}

bool writeImage(const QString& path, const QImage& image, const char* format, int quality) {
    DurableFile file(path);
    return file.open() && image.save(&file, format, quality) && file.commit();
}

bool writeFile(const QString& path, QByteArrayView bytes) {
    DurableFile file(path);
    return file.open() && file.write(bytes.data(), bytes.size()) == bytes.size() && file.commit();
}

}  // namespace platform

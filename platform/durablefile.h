#pragma once
// The one way the programs write a file. The bytes go to a new file beside
// the target; commit() puts it in the target's place only once every byte
// was written, flushed and synced to the disk without an error, so a full
// disk, a size limit, a read-only folder or an immutable file leaves the
// old file exactly as it was. Without a successful commit the new file is
// removed and the target never touched.
//
// QSaveFile is not used: with Qt 6.4 its commit() can report success after
// its deferred flush failed with ENOSPC, having put an empty or cut file in
// the target's place.

#include <QByteArrayView>
#include <QIODevice>
#include <QImage>
#include <QString>

namespace platform {

class DurableFile : public QIODevice {
public:
    explicit DurableFile(const QString& path);  // through paths::resolve
    ~DurableFile() override;
    DurableFile(const DurableFile&) = delete;
    DurableFile& operator=(const DurableFile&) = delete;

    // Creates the new file in the target's folder (write-only, unbuffered);
    // false when the folder takes no new file. The new file gets the
    // target's permissions when it exists, else the default ones.
    bool open(OpenMode mode = WriteOnly) override;
    // True when all was written and the target now holds it.
    [[nodiscard]] bool commit();
    // Drops the new file; the target stays as it was.
    void cancel();
    // A failed write fails every later one and the commit, unless the
    // writer takes it up again from a position it knows was written (after
    // the user made room on the disk, say).
    [[nodiscard]] bool resumeAt(qint64 position);

    const QString& target() const { return target_; }
    bool isSequential() const override { return false; }
    bool seek(qint64 position) override;
    qint64 size() const override;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

private:
    void fail(const char* what);

    QString target_;
    QByteArray work_;  // the new file's name, encoded
    int fd_ = -1;
    qint64 size_ = 0;
    bool failed_ = false;
};

// Removes the work files in the folder (through paths::resolve) that their
// writers left when they were killed before a commit, of whatever target; a
// writer still at work keeps its own. A write removes those of its own
// target by itself.
void removeStaleWorkFiles(const QString& folder);

// The whole file in one call.
[[nodiscard]] bool writeFile(const QString& path, QByteArrayView bytes);
// A picture in the given format (and quality, -1 the format's default).
[[nodiscard]] bool writeImage(const QString& path, const QImage& image, const char* format,
                              int quality = -1);

}  // namespace platform

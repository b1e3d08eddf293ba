/*
 * Runs one libcurl transfer per call, either from a web address into a file or from a file to an
 * FTP server. libcurl moves the data through the two callbacks here, whose user pointers lead to
 * locals of the calling function, so those must live until perform() returns. A download goes into
 * a DurableFile and is committed only after everything else succeeded; an upload reads the local
 * file piece by piece.
 */
#include "platform/transfer.h"

#include "platform/curlsession.h"
#include "platform/durablefile.h"
#include "platform/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace platform {
namespace {

// Shared by downloadToFile and writeBody; failed records that the callback itself ended the
// transfer.
struct Download {
    DurableFile* file;
    int64_t maxBytes;
    int64_t received = 0;
    bool failed = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* download = static_cast<Download*>(user);
    const int64_t bytes = int64_t(size * count);
    // Counted before writing, so the piece that crosses the limit never reaches the file. This
    // also holds for a body whose size the server did not announce.
    download->received += bytes;
    if (download->received > download->maxBytes || download->file->write(data, bytes) != bytes) {
        download->failed = true;
        // Any count other than the one offered makes libcurl end the transfer with a write error.
        return 0;
    }
    return size_t(bytes);
}

size_t readFile(char* buffer, size_t size, size_t count, void* user) {
    const qint64 read = static_cast<QFile*>(user)->read(buffer, qint64(size * count));
    // Zero bytes read is the end of the file and finishes the upload; a read error must abort
    // instead, or it would look like that end.
    return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

}  // namespace

bool downloadToFile(const QString& url, const QString& target, const TransferLimits& limits) {
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    // A download killed half-way leaves a work file as large as what had
    // arrived, whatever its name; the next download into the folder ends it.
    removeStaleWorkFiles(QFileInfo(paths::resolve(target)).absolutePath());
    DurableFile file(target);
    if (!file.open()) return false;
    Download download{&file, limits.maxBytes};
    CurlSession session(limits.timeoutMs, limits.connectTimeoutMs);
    const QByteArray encoded = address.toEncoded();
    session.set(CURLOPT_URL, encoded.constData());
    session.set(CURLOPT_PROTOCOLS_STR, "http,https");
    session.set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    session.set(CURLOPT_FOLLOWLOCATION, 1L);
    session.set(CURLOPT_MAXREDIRS, 10L);
    // Makes a status of 400 or above a failure; otherwise the server's error page would be kept as
    // the download.
    session.set(CURLOPT_FAILONERROR, 1L);
    session.set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
    session.set(CURLOPT_WRITEFUNCTION, writeBody);
    session.set(CURLOPT_WRITEDATA, &download);
    // The order matters: commit() comes last, so a failed, cancelled or oversized transfer never
    // gets as far as replacing the target.
    return session.perform(limits.cancelled) && !download.failed && file.commit();
}

bool uploadByFtp(const FtpUpload& upload) {
    QFile file(paths::resolve(upload.localFile));
    if (!file.open(QIODevice::ReadOnly)) return false;
    // Each folder and the name are one path segment each, so none of them
    // can add a folder or a command of its own.
    QByteArray path;
    for (const QString& folder : upload.folders) path += '/' + QUrl::toPercentEncoding(folder);
    path += '/' + QUrl::toPercentEncoding(QFileInfo(file.fileName()).fileName());
    QUrl address;
    address.setScheme(QStringLiteral("ftp"));
    address.setHost(upload.host);
    address.setPort(upload.port);
    const QByteArray encoded = address.toEncoded() + path;
    if (!address.isValid() || upload.host.isEmpty()) return false;
    const QByteArray user = upload.user.toUtf8(), password = upload.password.toUtf8();
    CurlSession session(upload.limits.timeoutMs, upload.limits.connectTimeoutMs);
    session.set(CURLOPT_URL, encoded.constData());
    session.set(CURLOPT_PROTOCOLS_STR, "ftp");
    session.set(CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    session.set(CURLOPT_USERNAME, user.constData());
    session.set(CURLOPT_PASSWORD, password.constData());
    session.set(CURLOPT_UPLOAD, 1L);
    // A missing folder fails the upload instead of being created.
    session.set(CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_NONE));
    session.set(CURLOPT_READFUNCTION, readFile);
    session.set(CURLOPT_READDATA, &file);
    session.set(CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
    return session.perform(upload.limits.cancelled);
}

}  // namespace platform

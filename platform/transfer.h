#pragma once
// File transfers over the network, through libcurl: fetching a web address
// into a file and putting a file on an FTP server. Each call blocks its
// caller until it is done while window messages keep being pumped
// (platform/offthread.h). Nothing is ever run from what arrives.

#include "platform/transferwait.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform {

struct TransferLimits {
    int64_t maxBytes = int64_t(512) << 20;
    int timeoutMs = 300'000;  // the whole transfer
    int connectTimeoutMs = ConnectTimeoutMs;
    TransferCancelled cancelled;  // none: only the time-outs end it
};

// Fetches an http or https address (redirects followed, to those schemes
// only) into the file. The file appears only when the whole body arrived
// with a success status; a failed or cut transfer leaves no file and an
// existing one untouched.
bool downloadToFile(const QString& url, const QString& target, const TransferLimits& limits = {});

struct FtpUpload {
    QString host;
    int port = 21;
    QString user;
    QString password;
    // Folders changed into one after the other from the login folder;
    // each must exist.
    QStringList folders;
    QString localFile;  // stored under its own name
    // TLS is used whenever the server offers it.
    TransferLimits limits;
};
bool uploadByFtp(const FtpUpload& upload);

}  // namespace platform

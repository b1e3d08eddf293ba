#pragma once
// Sending mail through an SMTP server with libcurl: plain text with
// attachments, TLS whenever the server offers it, and login when asked.
// The call blocks its caller while window messages keep being pumped
// (platform/offthread.h).
//
// Addresses and the subject come from typed text, so nothing of them can
// become a header line of its own: addresses holding line breaks, "<", ">"
// or blanks inside are refused, and the subject is sent encoded.

#include "platform/transferwait.h"

#include <QString>
#include <QStringList>

namespace platform {

struct MailServer {
    QString host;
    int port = 25;
    bool login = false;
    QString user;
    QString password;
    int timeoutMs = 60'000;
    int connectTimeoutMs = ConnectTimeoutMs;
    TransferCancelled cancelled;  // none: only the time-outs end it
};

struct MailMessage {
    QString from;
    QStringList to;
    QStringList copyTo;
    QString subject;
    QString body;             // lines separated by "\r\n"
    QStringList attachments;  // paths of existing files
    bool highPriority = false;
};

// The bare address of "Name <a@b>" or "a@b"; empty when it is no usable
// address.
QString mailAddress(const QString& text);
// The subject as the header carries it: encoded words of UTF-8.
QByteArray encodedMailSubject(const QString& subject);

// False when an address is unusable, the server cannot be reached or it
// refuses the message.
bool sendMail(const MailServer& server, const MailMessage& message);

}  // namespace platform

#include "platform/mail.h"

#include "platform/curlsession.h"
#include "platform/paths.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <memory>

namespace platform {
namespace {

struct SlistFree {
    void operator()(curl_slist* list) const { curlLibrary()->slistFreeAll(list); }
};
using Slist = std::unique_ptr<curl_slist, SlistFree>;
struct MimeFree {
    void operator()(curl_mime* mime) const { curlLibrary()->mimeFree(mime); }
};

void append(Slist& list, const QByteArray& line) {
    curl_slist* grown = curlLibrary()->slistAppend(list.get(), line.constData());
    if (grown) {
        (void)list.release();
        list.reset(grown);
    }
}

// The bare addresses of a list, or nothing when one of them is unusable.
bool bareAddresses(const QStringList& texts, QStringList& addresses) {
    for (const QString& text : texts) {
        if (text.trimmed().isEmpty()) continue;
        const QString address = mailAddress(text);
        if (address.isEmpty()) return false;
        addresses.append(address);
    }
    return true;
}

QByteArray addressHeader(const char* name, const QStringList& addresses) {
    QByteArray line = name;
    line += ": ";
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        if (i) line += ", ";
        line += '<' + addresses[i].toUtf8() + '>';
    }
    return line;
}

}  // namespace

QString mailAddress(const QString& text) {
    QString address = text.trimmed();
    const qsizetype open = address.lastIndexOf(QLatin1Char('<'));
    if (open >= 0 && address.endsWith(QLatin1Char('>')))
        address = address.mid(open + 1, address.size() - open - 2).trimmed();
    static const QRegularExpression usable(
        QStringLiteral("^[^\\s<>()\\[\\],;:\"@]+@[^\\s<>()\\[\\],;:\"@]+$"));
    return usable.match(address).hasMatch() ? address : QString();
}

QByteArray encodedMailSubject(const QString& subject) {
    QString flat = subject;
    flat.replace(QRegularExpression(QStringLiteral("[\\r\\n]+")), QStringLiteral(" "));
    // Encoded words of at most 75 characters: 45 bytes of UTF-8 each, never
    // cutting a character in two.
    QByteArray encoded;
    QByteArray chunk;
    const auto flush = [&] {
        if (chunk.isEmpty()) return;
        if (!encoded.isEmpty()) encoded += "\r\n ";
        encoded += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (const QChar c : flat) {
        const QByteArray bytes = QString(c).toUtf8();
        if (chunk.size() + bytes.size() > 45 && !c.isLowSurrogate()) flush();
        chunk += bytes;
    }
    flush();
    return encoded;
}

bool sendMail(const MailServer& server, const MailMessage& message) {
    QStringList to, copyTo;
    const QString from = mailAddress(message.from);
    if (from.isEmpty() || !bareAddresses(message.to, to) ||
        !bareAddresses(message.copyTo, copyTo) || (to.isEmpty() && copyTo.isEmpty()) ||
        server.host.trimmed().isEmpty())
        return false;
    CurlSession session(server.timeoutMs, server.connectTimeoutMs);
    if (!session.handle()) return false;
    const QByteArray url = "smtp://" + QUrl::toPercentEncoding(server.host.trimmed(), ".-:[]") +
                           ':' + QByteArray::number(server.port);
    session.set(CURLOPT_URL, url.constData());
    session.set(CURLOPT_PROTOCOLS_STR, "smtp");
    session.set(CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    const QByteArray user = server.user.toUtf8(), password = server.password.toUtf8();
    if (server.login) {
        session.set(CURLOPT_USERNAME, user.constData());
        session.set(CURLOPT_PASSWORD, password.constData());
    }
    const QByteArray envelopeFrom = '<' + from.toUtf8() + '>';
    session.set(CURLOPT_MAIL_FROM, envelopeFrom.constData());
    Slist recipients;
    for (const QString& address : to + copyTo) append(recipients, '<' + address.toUtf8() + '>');
    session.set(CURLOPT_MAIL_RCPT, recipients.get());

    Slist headers;
    append(headers, addressHeader("From", {from}));
    if (!to.isEmpty()) append(headers, addressHeader("To", to));
    if (!copyTo.isEmpty()) append(headers, addressHeader("Cc", copyTo));
    append(headers, "Subject: " + encodedMailSubject(message.subject));
    if (message.highPriority) {
        append(headers, "X-Priority: 1");
        append(headers, "Importance: high");
    }
    session.set(CURLOPT_HTTPHEADER, headers.get());

    const CurlCalls& curl = *curlLibrary();
    std::unique_ptr<curl_mime, MimeFree> mime(curl.mimeInit(session.handle()));
    const QByteArray body = message.body.toUtf8();
    curl_mimepart* text = curl.mimeAddpart(mime.get());
    curl.mimeData(text, body.constData(), size_t(body.size()));
    curl.mimeType(text, "text/plain; charset=UTF-8");
    curl.mimeEncoder(text, "quoted-printable");
    QList<QByteArray> files;
    for (const QString& attachment : message.attachments) {
        const QString path = paths::resolve(attachment);
        if (!QFileInfo(path).isFile()) continue;
        files.append(QFile::encodeName(path));
        curl_mimepart* part = curl.mimeAddpart(mime.get());
        curl.mimeFiledata(part, files.last().constData());
        curl.mimeType(part, "application/octet-stream");
        curl.mimeEncoder(part, "base64");
    }
    session.set(CURLOPT_MIMEPOST, mime.get());
    return session.perform(server.cancelled);
}

}  // namespace platform

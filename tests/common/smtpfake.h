#pragma once
// A fake SMTP server on 127.0.0.1 that accepts every message (no TLS, no
// login offered) and keeps what it was sent.

#include "tests/common/localserver.h"

#include <QByteArray>
#include <QByteArrayList>

#include <mutex>

namespace testing_fakes {

class FakeSmtpServer {
public:
    FakeSmtpServer() : server_([this](LocalConnection& connection) { converse(connection); }) {}
    int port() const { return server_.port(); }
    // The message data as sent, dot-stuffing undone, and the envelope.
    QByteArray data() const {
        std::lock_guard lock(mutex_);
        return data_;
    }
    QByteArrayList recipients() const {
        std::lock_guard lock(mutex_);
        return recipients_;
    }

private:
    void converse(LocalConnection& connection) {
        connection.write("220 localhost ESMTP\r\n");
        for (;;) {
            const QByteArray line = connection.readLine();
            const QByteArray verb = line.left(4).toUpper();
            if (line.isEmpty() || verb == "QUIT") {
                connection.write("221 bye\r\n");
                return;
            }
            if (verb == "EHLO" || verb == "HELO") {
                connection.write("250-localhost\r\n250 8BITMIME\r\n");
            } else if (verb == "RCPT") {
                std::lock_guard lock(mutex_);
                recipients_.append(line.mid(line.indexOf(':') + 1).trimmed());
                connection.write("250 ok\r\n");
            } else if (verb == "DATA") {
                connection.write("354 go on\r\n");
                QByteArray text = connection.readUntil(".");
                text.replace("\r\n..", "\r\n.");
                std::lock_guard lock(mutex_);
                data_ = text;
                connection.write("250 queued\r\n");
            } else {
                connection.write("250 ok\r\n");
            }
        }
    }

    mutable std::mutex mutex_;
    QByteArray data_;
    QByteArrayList recipients_;
    LocalServer server_;
};

}  // namespace testing_fakes

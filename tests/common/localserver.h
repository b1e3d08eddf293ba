#pragma once
// A tiny server on 127.0.0.1 for tests of network clients: it listens on a
// free port and serves each connection, one after the other, on a thread
// of its own with the handler the test gives, until it goes out of scope.
// The handler reads and writes the connection through the helpers below.

#include <QByteArray>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

namespace testing_fakes {

class LocalConnection {
public:
    explicit LocalConnection(int socket) : socket_(socket) {}
    // One line without its CR LF; empty at the end of the stream.
    QByteArray readLine() {
        QByteArray line;
        char c = 0;
        while (readByte(c)) {
            if (c == '\n') return line.endsWith('\r') ? line.chopped(1) : line;
            line += c;
        }
        return line;
    }
    // Reads up to the empty line that ends a header block, or up to a line
    // equal to the end marker.
    QByteArray readUntil(const QByteArray& end) {
        QByteArray text;
        for (;;) {
            const QByteArray line = readLine();
            if (line == end || (line.isEmpty() && !open_)) return text;
            text += line + "\r\n";
        }
    }
    void write(const QByteArray& bytes) {
        qsizetype sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = ::send(socket_, bytes.constData() + sent, size_t(bytes.size() - sent),
                                     MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += n;
        }
    }

private:
    bool readByte(char& c) {
        pollfd wait{socket_, POLLIN, 0};
        if (!open_ || ::poll(&wait, 1, 10'000) <= 0 || ::recv(socket_, &c, 1, 0) != 1) {
            open_ = false;
            return false;
        }
        return true;
    }
    int socket_;
    bool open_ = true;
};

class LocalServer {
public:
    using Handler = std::function<void(LocalConnection&)>;
    explicit LocalServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
        ::listen(listener_, 4);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LocalServer() {
        stopping_ = true;
        thread_.join();
        ::close(listener_);
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    int port() const { return port_; }
    int connections() const { return connections_; }

private:
    void serve() {
        while (!stopping_) {
            pollfd wait{listener_, POLLIN, 0};
            if (::poll(&wait, 1, 50) <= 0) continue;
            const int socket = ::accept(listener_, nullptr, nullptr);
            if (socket < 0) continue;
            ++connections_;
            LocalConnection connection(socket);
            handler_(connection);
            ::close(socket);
        }
    }

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::atomic<int> connections_ = 0;
    std::thread thread_;
};

}  // namespace testing_fakes

/*
 * Gives a test a loopback port number and a plain TCP client for talking to a server there. The
 * client connects in its constructor and keeps the outcome, so a refused connection shows in the
 * error accessor, not as an exception. Reading drains what has arrived and returns, so a test
 * polls for more.
 */
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

namespace testing_support {

// A free loopback port: the system picks one for a throwaway socket.
inline std::uint16_t freePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which asks bind to choose; getsockname then fills in the choice.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}

// A browser stand-in. Connecting and sending on loopback complete at once; reads never wait.
class Client {
public:
    Client(std::uint16_t port, bool ipv6 = false) {
        _fd = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
        int r;
        if (ipv6) {
            sockaddr_in6 a{};
            a.sin6_family = AF_INET6;
            a.sin6_port = htons(port);
            a.sin6_addr = in6addr_loopback;
            r = ::connect(_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        } else {
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(port);
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            r = ::connect(_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        }
        // A failed socket call shows up here too, since connect on -1 gives EBADF.
        _connectError = r == 0 ? 0 : errno;
    }
    ~Client() {
        if (_fd >= 0) ::close(_fd);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    bool connected() const { return _connectError == 0; }
    int connectError() const { return _connectError; }
    // MSG_NOSIGNAL makes a write to a closed connection fail the assertion instead of killing the
    // process with SIGPIPE.
    void send(const std::string& text) { ASSERT_EQ(::send(_fd, text.data(), text.size(), MSG_NOSIGNAL), ssize_t(text.size())); }
    void finishSending() { ::shutdown(_fd, SHUT_WR); }
    // Closes with a reset, as a tab killed mid-request does.
    void reset() {
        // Linger on with zero seconds makes close drop unsent data and send RST instead of FIN.
        linger l{1, 0};
        ::setsockopt(_fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
        ::close(_fd);
        // Keeps the destructor from closing a number that may by then belong to another
        // descriptor.
        _fd = -1;
    }
    // Everything received so far; `closed` tells whether the server has hung up.
    std::string received(bool* closed = nullptr) {
        std::string out;
        char buf[4096];
        bool eof = false;
        for (;;) {
            const ssize_t n = ::recv(_fd, buf, sizeof buf, MSG_DONTWAIT);
            if (n > 0) {
                out.append(buf, static_cast<std::size_t>(n));
                continue;
            }
            // Zero is an orderly close, and an error such as ECONNRESET counts as closed too;
            // EAGAIN only means nothing more has arrived.
            eof = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
            if (n < 0 && errno == EINTR) continue;
            break;
        }
        if (closed) *closed = eof;
        return out;
    }

private:
    int _fd = -1;
    int _connectError = 0;
};

}  // namespace testing_support

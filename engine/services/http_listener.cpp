/*
 * Serves one-shot HTTP requests from loopback sockets that are polled rather than waited on. start
 * parses the prefix and opens one or two listeners; pollRequest then accepts connections into
 * _pending, reads what has arrived, and turns the first complete head inside the prefix into a
 * Request. Ownership of the socket moves along: from _pending to the Request, then closed by
 * respond or the Request's destructor, with -1 marking a socket already given up. Failures land in
 * _error, which start, pollRequest and respond reset, so lastError must be read before the next of
 * those calls.
 */
#include "engine/services/http_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/log.h"

namespace engine {
namespace {

constexpr int kBacklog = 16;
// Sending waits at most this many times this long for room in the socket buffer: answers are a
// few hundred bytes, so only a stalled peer ever makes it wait at all.
constexpr int kSendWaits = 10;
constexpr int kSendWaitMs = 20;
constexpr std::size_t kDrainLimit = 64 * 1024;

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string systemMessage(int error) { return std::strerror(error); }

// Lets the peer see the whole answer: a close with unread bytes still queued would reset the
// connection and could discard what was just sent.
void finishConnection(int& socket) {
    if (socket < 0) return;
    ::shutdown(socket, SHUT_WR);
    char sink[4096];
    std::size_t drained = 0;
    while (drained < kDrainLimit) {
        const ssize_t n = ::recv(socket, sink, sizeof sink, MSG_DONTWAIT);
        if (n <= 0) break;
        drained += static_cast<std::size_t>(n);
    }
    ::close(socket);
    socket = -1;
}

std::string answerText(std::string_view status, std::string_view contentType, std::string_view body) {
    std::string out;
    out.reserve(128 + body.size());
    out += "HTTP/1.1 ";
    out += status;
    out += "\r\nContent-Type: ";
    out += contentType;
    out += "\r\nContent-Length: ";
    out += std::to_string(body.size());
    out += "\r\nConnection: close\r\n\r\n";
    out += body;
    return out;
}

// Takes CRLF and bare LF line endings alike and gives the position of the earlier blank line, or
// npos while the head is still incomplete.
std::size_t headEnd(const std::string& data) {
    const std::size_t crlf = data.find("\r\n\r\n");
    const std::size_t lf = data.find("\n\n");
    if (crlf == std::string::npos) return lf;
    if (lf == std::string::npos) return crlf;
    return std::min(crlf, lf);
}

}  // namespace

// The source is left with -1, so its destructor closes nothing and the connection keeps a single
// owner.
HttpListener::Request::Request(Request&& other) noexcept
    : method(std::move(other.method)),
      path(std::move(other.path)),
      rawQuery(std::move(other.rawQuery)),
      query(std::move(other.query)),
      _socket(std::exchange(other._socket, -1)) {}

HttpListener::Request& HttpListener::Request::operator=(Request&& other) noexcept {
    if (this != &other) {
        closeSocket(_socket);
        method = std::move(other.method);
        path = std::move(other.path);
        rawQuery = std::move(other.rawQuery);
        query = std::move(other.query);
        _socket = std::exchange(other._socket, -1);
    }
    return *this;
}

HttpListener::Request::~Request() { closeSocket(_socket); }

HttpListener::~HttpListener() { stop(); }

bool HttpListener::fail(ErrorCode code, std::string message, int systemError) {
    _error = Error{code, systemError, std::move(message)};
    return false;
}

// Drops the previous listeners first, so a refused prefix leaves nothing listening. After the
// scheme, "localhost:8765/cb/" splits into authority "localhost:8765" and path "/cb/", and the
// authority into host "localhost" and port 8765.
bool HttpListener::start(std::string_view prefix) {
    stop();
    _started = false;
    _error = {};

    const auto refuse = [&](std::string_view why) {
        std::string text = "HttpListener: refused prefix \"" + std::string(prefix) + "\": " + std::string(why);
        Log::error(text);
        return fail(ErrorCode::InvalidPrefix, std::move(text));
    };

    constexpr std::string_view scheme = "http://";
    if (prefix.size() < scheme.size() || !equalsIgnoreCase(prefix.substr(0, scheme.size()), scheme)) {
        return refuse("only plain http is served");
    }
    const std::string_view rest = prefix.substr(scheme.size());
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return refuse("the path must end with '/'");
    const std::string_view authority = rest.substr(0, slash);
    // Begins at the first slash, and the check below makes it end in one, so _path is never empty
    // once stored; takeRequest depends on that when it cuts off the last character.
    const std::string_view path = rest.substr(slash);
    if (path.back() != '/') return refuse("the path must end with '/'");
    if (path.find_first_of("?#") != std::string_view::npos) return refuse("the path may not hold a query");

    std::string_view host;
    std::string_view portText;
    // Brackets set an IPv6 host apart because it holds colons itself: "[::1]:8765" gives host
    // "[::1]", brackets included, and port text "8765".
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return refuse("unterminated IPv6 host");
        host = authority.substr(0, close + 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return refuse("junk after the host");
            portText = after.substr(1);
            if (portText.empty()) return refuse("empty port");
        }
    } else {
        const std::size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) return refuse("empty port");
        }
    }

    bool ipv4 = false;
    bool ipv6 = false;
    bool ipv6Required = false;
    if (host == "127.0.0.1") {
        ipv4 = true;
    } else if (host == "[::1]") {
        ipv6 = ipv6Required = true;
    } else if (equalsIgnoreCase(host, "localhost")) {
        ipv4 = ipv6 = true;
    } else {
        return refuse("only a loopback host (127.0.0.1, localhost, [::1]) may be listened on");
    }

    unsigned long port = 80;
    if (!portText.empty()) {
        // Five digits at most, so stoul can neither overflow nor throw; 65536 passes here and is
        // refused by the range test.
        if (portText.size() > 5 || !std::all_of(portText.begin(), portText.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return refuse("the port is not a number");
        }
        port = std::stoul(std::string(portText));
        if (port == 0 || port > 65535) return refuse("the port is out of range");
    }
    _port = static_cast<std::uint16_t>(port);
    _path = std::string(path);

    std::string failure;
    if (ipv4 && !openListener(false, failure)) {
        // stop leaves _error alone, so the cause recorded by openListener is still there for
        // lastError.
        stop();
        Log::error("HttpListener: cannot listen on " + std::string(prefix) + ": " + failure);
        return false;
    }
    if (ipv6 && !openListener(true, failure)) {
        if (ipv6Required) {
            stop();
            Log::error("HttpListener: cannot listen on " + std::string(prefix) + ": " + failure);
            return false;
        }
        // A browser that finds ::1 refused falls back to 127.0.0.1, which is open.
        Log::warning("HttpListener: localhost served on 127.0.0.1 only: " + failure);
        // start succeeds here, so the error that openListener recorded is cleared.
        _error = {};
    }
    _started = true;
    return true;
}

bool HttpListener::openListener(bool ipv6, std::string& failure) {
    const int socket = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        const int err = errno;
        failure = "socket: " + systemMessage(err);
        return fail(ErrorCode::Socket, failure, err);
    }
    int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);

    int result;
    if (ipv6) {
        ::setsockopt(socket, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
        sockaddr_in6 address{};
        address.sin6_family = AF_INET6;
        address.sin6_port = htons(_port);
        address.sin6_addr = in6addr_loopback;
        result = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } else {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(_port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        result = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    if (result == 0) result = ::listen(socket, kBacklog);
    if (result != 0) {
        // errno is saved before close, which may change it.
        const int err = errno;
        ::close(socket);
        failure = std::string(ipv6 ? "[::1]" : "127.0.0.1") + ":" + std::to_string(_port) + ": " + systemMessage(err);
        return fail(ErrorCode::Socket, failure, err);
    }
    _listeners.push_back(socket);
    return true;
}

// Leaves _started set, which is how pollRequest tells a stopped listener (Aborted) from one never
// started (NotListening). Requests already handed out own their sockets and can still be answered.
void HttpListener::stop() {
    for (int& socket : _listeners) closeSocket(socket);
    _listeners.clear();
    for (Pending& pending : _pending) closeSocket(pending.socket);
    _pending.clear();
}

void HttpListener::closeSocket(int& socket) {
    if (socket >= 0) ::close(socket);
    socket = -1;
}

void HttpListener::acceptWaiting() {
    for (int listener : _listeners) {
        // Bounded, so a flood of connections cannot hold the frame.
        for (std::size_t taken = 0; taken < maxPendingConnections; ++taken) {
            const int socket = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) {
                const int err = errno;
                // An interrupted call or a peer that left before being accepted says nothing about
                // the connections behind it, so the loop goes on; each still uses up one of the 16
                // tries.
                if (err == EINTR || err == ECONNABORTED) continue;
                // A real failure is recorded but does not end the poll: connections already
                // pending are still read.
                if (err != EAGAIN && err != EWOULDBLOCK) fail(ErrorCode::Socket, "accept: " + systemMessage(err), err);
                break;
            }
            if (_pending.size() >= maxPendingConnections) {
                closeSocket(_pending.front().socket);
                _pending.erase(_pending.begin());
            }
            _pending.push_back(Pending{socket, {}});
        }
    }
}

// Appends whatever has arrived to pending.data, so a head split over several polls is joined up.
// The blank line is looked for before the size test, so a head that ends in the chunk crossing
// 16384 bytes is still accepted. The data can reach 16384 + 4096 = 20480 bytes at the most.
HttpListener::Head HttpListener::readHead(Pending& pending) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::recv(pending.socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            pending.data.append(buffer, static_cast<std::size_t>(n));
            if (headEnd(pending.data) != std::string::npos) return Head::Complete;
            if (pending.data.size() > maxHeadBytes) return Head::TooLarge;
            continue;
        }
        // A peer that shut its sending side may still be reading, so takeRequest judges what it
        // sent, even without a blank line.
        if (n == 0) return pending.data.empty() ? Head::Gone : Head::Complete;  // sent all it will
        const int err = errno;
        if (err == EINTR) continue;
        if (err == EAGAIN || err == EWOULDBLOCK) return Head::Incomplete;
        return Head::Gone;
    }
}

// Parses only the request line; header fields and a body are ignored. The views below point into
// pending.data, which must stay unchanged until the Request has its own copies. With nothing
// returned, the peer has been sent an error status and its socket closed.
std::optional<HttpListener::Request> HttpListener::takeRequest(Pending& pending) {
    const auto answer = [&](std::string_view status) {
        int ignored = 0;
        sendAll(pending.socket, answerText(status, "text/plain", status), ignored);
        finishConnection(pending.socket);
        return std::nullopt;
    };

    std::string_view line(pending.data);
    line = line.substr(0, line.find('\n'));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    const std::size_t methodEnd = line.find(' ');
    if (methodEnd == 0 || methodEnd == std::string_view::npos) return answer("400 Bad Request");
    const std::string_view method = line.substr(0, methodEnd);
    std::string_view target = line.substr(methodEnd + 1);
    // Cuts off the version: "GET /cb?code=7 HTTP/1.1" leaves "/cb?code=7". A line without a
    // version is taken too.
    target = target.substr(0, target.find(' '));

    // An absolute target names this host; only its path and query matter.
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (target.size() >= scheme.size() && equalsIgnoreCase(target.substr(0, scheme.size()), scheme)) {
            // With "localhost?x=1" after the scheme this leaves "?x=1", whose empty path becomes
            // "/" below.
            const std::size_t start = target.find_first_of("/?", scheme.size());
            target = start == std::string_view::npos ? std::string_view("/") : target.substr(start);
            break;
        }
    }
    if (target.empty() || (target.front() != '/' && target.front() != '?')) return answer("400 Bad Request");
    target = target.substr(0, target.find('#'));

    const std::size_t mark = target.find('?');
    const std::string_view rawPath = target.substr(0, mark);
    const std::string_view rawQuery = mark == std::string_view::npos ? std::string_view() : target.substr(mark + 1);
    // The path is decoded before it is compared with the prefix, and '+' stays a plus, since it
    // stands for a space only in a query.
    std::string path = percentDecode(rawPath.empty() ? std::string_view("/") : rawPath, false);

    // The prefix also matches without its last slash: for "/cb/", both "/cb" and "/cb/x" are
    // inside while "/cbx" is not. For "/" bare is empty, which path never is.
    const std::string_view bare = std::string_view(_path).substr(0, _path.size() - 1);
    const bool inside = path.compare(0, _path.size(), _path) == 0 || path == bare;
    if (!inside) return answer("404 Not Found");

    Request request;
    request.method = std::string(method);
    request.path = std::move(path);
    request.rawQuery = std::string(rawQuery);
    request.query = parseQuery(rawQuery);
    // The -1 left behind keeps pollRequest from closing the handed-over socket when it erases the
    // entry.
    request._socket = std::exchange(pending.socket, -1);
    return request;
}

std::optional<HttpListener::Request> HttpListener::pollRequest() {
    _error = {};
    if (!isListening()) {
        if (_started) fail(ErrorCode::Aborted, "The listener was stopped.");
        else fail(ErrorCode::NotListening, "The listener was not started.");
        return std::nullopt;
    }
    acceptWaiting();

    std::optional<Request> found;
    // Only an incomplete head moves i forward; the other outcomes erase their entry, so the next
    // one slides into the same place. The loop ends at the first request found, and later
    // connections wait for the next poll.
    for (std::size_t i = 0; i < _pending.size() && !found;) {
        Pending& pending = _pending[i];
        switch (readHead(pending)) {
            case Head::Incomplete:
                ++i;
                continue;
            case Head::Complete:
                found = takeRequest(pending);
                break;
            case Head::TooLarge: {
                int ignored = 0;
                sendAll(pending.socket, answerText("431 Request Header Fields Too Large", "text/plain", "Too large"),
                        ignored);
                finishConnection(pending.socket);
                break;
            }
            case Head::Gone:
                break;
        }
        // Does real work only for Head::Gone; the other cases have already left the socket at -1.
        closeSocket(pending.socket);
        _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // An accept failure noted in this same poll must not accompany a successful result.
    if (found) _error = {};
    return found;
}

// A Request can be answered once: finishConnection leaves its socket at -1, sent or not, so a
// second call fails with ConnectionClosed.
bool HttpListener::respond(Request& request, std::string_view contentType, std::string_view body) {
    _error = {};
    if (!request.isOpen()) return fail(ErrorCode::ConnectionClosed, "The request was already answered or closed.");

    // A header value cannot carry line breaks: they would let the caller forge further headers.
    std::string type(contentType);
    std::erase_if(type, [](char c) { return c == '\r' || c == '\n'; });

    int err = 0;
    const bool sent = sendAll(request._socket, answerText("200 OK", type, body), err);
    finishConnection(request._socket);
    if (!sent) {
        const bool peerGone = err == EPIPE || err == ECONNRESET || err == ENOTCONN;
        return fail(peerGone ? ErrorCode::ConnectionClosed : ErrorCode::Socket,
                    "Could not send the answer: " + systemMessage(err), err);
    }
    return true;
}

// MSG_NOSIGNAL turns a vanished peer into EPIPE; without it the process would get SIGPIPE, which
// ends it by default. waits is not reset after progress, so the limit of 10 waits of 20 ms, 200 ms
// in all, holds for the whole answer. systemError is written only on failure.
bool HttpListener::sendAll(int socket, std::string_view bytes, int& systemError) {
    int waits = 0;
    while (!bytes.empty()) {
        const ssize_t n = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        const int err = errno;
        if (err == EINTR) continue;
        if ((err == EAGAIN || err == EWOULDBLOCK) && waits++ < kSendWaits) {
            pollfd watch{socket, POLLOUT, 0};
            ::poll(&watch, 1, kSendWaitMs);
            continue;
        }
        systemError = err;
        return false;
    }
    return true;
}

// Decodes in one pass without rescanning its output, so "%2541" gives "%41". With plusIsSpace,
// "a%2Bb+c" gives "a+b c", and "%zz" or a cut-off "%4" stays as it is.
std::string HttpListener::percentDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 2 < text.size()) {
            const int hi = hexValue(text[i + 1]);
            const int lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += (plusIsSpace && c == '+') ? ' ' : c;
    }
    return out;
}

// Splits before decoding, so an escaped '&' or '=' stays inside its key or value. "a=1&&b&a=2"
// gives a = "1,2" and an empty b; "=5" has no key and is dropped; "t=x=y" splits at the first '=',
// giving "x=y".
std::map<std::string, std::string> HttpListener::parseQuery(std::string_view rawQuery) {
    std::map<std::string, std::string> out;
    while (!rawQuery.empty()) {
        const std::size_t amp = rawQuery.find('&');
        const std::string_view pair = rawQuery.substr(0, amp);
        rawQuery = amp == std::string_view::npos ? std::string_view() : rawQuery.substr(amp + 1);
        if (pair.empty()) continue;
        const std::size_t eq = pair.find('=');
        std::string key = percentDecode(pair.substr(0, eq), true);
        if (key.empty()) continue;
        std::string value = eq == std::string_view::npos ? std::string() : percentDecode(pair.substr(eq + 1), true);
        // try_emplace changes nothing when the key exists; value is copied in rather than moved,
        // so it is still whole for the append.
        auto [it, inserted] = out.try_emplace(std::move(key), value);
        if (!inserted) it->second += "," + value;
    }
    return out;
}

}  // namespace engine

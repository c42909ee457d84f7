#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A tiny HTTP server that catches a browser redirect on this device. It only ever binds a
// loopback address, so nothing on the network can reach it, and it never blocks the frame:
// connections are accepted and read without waiting, and one whose request is still arriving is
// kept and read again at the next poll. Main thread only.
class HttpListener {
public:
    enum class ErrorCode {
        None,
        InvalidPrefix,  // not http://<loopback host>[:port]/path/
        NotListening,   // never started
        Aborted,        // stopped while someone was waiting for a request
        Socket,         // the system refused a socket call
        ConnectionClosed,
    };

    struct Error {
        ErrorCode code = ErrorCode::None;
        int systemError = 0;  // errno, when the system reported one
        std::string message;
    };

    // One received request. It owns its connection until it is answered or dropped; dropping it
    // unanswered just closes the connection.
    class Request {
    public:
        std::string method;
        std::string path;      // percent-decoded
        std::string rawQuery;  // after '?', as sent
        // Percent-decoded, '+' read as a space; a key given twice keeps both values, comma-joined.
        std::map<std::string, std::string> query;

        Request() = default;
        Request(Request&& other) noexcept;
        Request& operator=(Request&& other) noexcept;
        Request(const Request&) = delete;
        Request& operator=(const Request&) = delete;
        ~Request();

        bool isOpen() const { return _socket >= 0; }

    private:
        friend class HttpListener;
        int _socket = -1;
    };

    // Past this many bytes a request head is answered 431 and dropped.
    static constexpr std::size_t maxHeadBytes = 16 * 1024;
    // Connections whose request has not fully arrived; the oldest goes first beyond this.
    static constexpr std::size_t maxPendingConnections = 16;

    HttpListener() = default;
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;
    ~HttpListener();

    // Listens on `prefix`, e.g. "http://127.0.0.1:8765/". The host must be 127.0.0.1, localhost
    // (both 127.0.0.1 and ::1) or [::1]; anything else is refused with a logged error.
    bool start(std::string_view prefix);
    // Closes the listening sockets and every connection not yet handed out.
    void stop();
    bool isListening() const { return !_listeners.empty(); }
    std::uint16_t port() const { return _port; }
    const std::string& pathPrefix() const { return _path; }

    // A complete request inside the prefix path, if one is waiting; requests outside it are
    // answered 404 here. With nothing returned, `lastError()` tells an empty poll (None) from a
    // failure; after `stop()` it reads Aborted.
    std::optional<Request> pollRequest();

    // Answers 200 with `body` and closes the connection; false (see `lastError()`) on failure,
    // the connection being closed either way.
    bool respond(Request& request, std::string_view contentType, std::string_view body);

    const Error& lastError() const { return _error; }

    // Decodes %XX escapes (malformed ones stay as written); with `plusIsSpace`, '+' reads ' '.
    static std::string percentDecode(std::string_view text, bool plusIsSpace);
    static std::map<std::string, std::string> parseQuery(std::string_view rawQuery);

private:
    struct Pending {
        int socket = -1;
        std::string data;
    };

    enum class Head { Incomplete, Complete, Gone, TooLarge };

    bool fail(ErrorCode code, std::string message, int systemError = 0);
    bool openListener(bool ipv6, std::string& failure);
    void acceptWaiting();
    Head readHead(Pending& pending);
    std::optional<Request> takeRequest(Pending& pending);
    static bool sendAll(int socket, std::string_view bytes, int& systemError);
    static void closeSocket(int& socket);

    std::vector<int> _listeners;
    std::vector<Pending> _pending;
    std::uint16_t _port = 0;
    std::string _path;
    bool _started = false;
    Error _error;
};

}  // namespace engine

/*
 * Runs the HTTP listener against real sockets on the local machine. A test starts it on a prefix,
 * sends raw bytes through one or more clients and then polls, and a complete request comes back
 * from the poll as an object that owns its connection. The connection ends when that request is
 * answered or destroyed, while connections still waiting end with the listener. Failures are read
 * from lastError, which later calls overwrite, so it has to be checked right after the call in
 * question.
 */
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/services/http_listener.h"
#include "support/loopback_client.h"

namespace {

using engine::HttpListener;
using engine::Log;
using engine::LogLevel;
using Query = std::map<std::string, std::string>;

using testing_support::Client;
using testing_support::freePort;

// Builds the smallest request the tests need; the blank line at the end is what marks the head as
// complete.
std::string get(const std::string& target) { return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"; }

class Listener : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is shared by all tests, so it is emptied here to let each one count its own
        // errors from zero.
        Log::clear();
        Log::setStderrLevel(LogLevel::Exception);
        // Chosen before anything listens, so that the prefix and the clients can agree on one
        // number, and fresh for each test.
        port = freePort();
    }
    std::string prefix(const std::string& host = "127.0.0.1", const std::string& path = "/") const {
        return "http://" + host + ":" + std::to_string(port) + path;
    }
    // Polls until a request comes or `polls` run out; each poll returns at once.
    std::optional<HttpListener::Request> poll(int polls = 4) {
        // One empty poll does not prove that nothing is coming, so several are made before the
        // caller is told so.
        for (int i = 0; i < polls; ++i) {
            if (auto r = listener.pollRequest()) return r;
        }
        return std::nullopt;
    }

    std::uint16_t port = 0;
    HttpListener listener;
};

// --- prefixes ----------------------------------------------------------------------------------

struct AcceptedPrefix {
    std::string host;
    std::string path;
    // A literal address opens its own family alone, while localhost opens both.
    bool reachableOnIpv4;
    bool reachableOnIpv6;
};

// GoogleTest finds this by argument-dependent lookup and prints the prefix in place of the raw
// bytes of the struct.
void PrintTo(const AcceptedPrefix& p, std::ostream* os) { *os << p.host << p.path; }

class AcceptedPrefixes : public Listener, public ::testing::WithParamInterface<AcceptedPrefix> {};

TEST_P(AcceptedPrefixes, ListenOnLoopbackOnly) {
    ASSERT_TRUE(listener.start(prefix(GetParam().host, GetParam().path)));
    EXPECT_TRUE(listener.isListening());
    EXPECT_EQ(listener.port(), port);
    EXPECT_EQ(Log::count(LogLevel::Error), 0u);

    // Both families are tried for each prefix, so a listener that opens more than it was asked to
    // fails as well as one that opens less.
    for (bool ipv6 : {false, true}) {
        const bool reachable = ipv6 ? GetParam().reachableOnIpv6 : GetParam().reachableOnIpv4;
        Client client(port, ipv6);
        EXPECT_EQ(client.connected(), reachable) << (ipv6 ? "::1" : "127.0.0.1");
        if (!reachable) continue;
        // The value 4 or 6 ties the request that arrives to the family it was sent over.
        client.send(get(GetParam().path + "?via=" + (ipv6 ? "6" : "4")));
        auto request = poll();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->query, (Query{{"via", ipv6 ? "6" : "4"}}));
    }
}

// LocalHost is there to show that the host name is compared without regard to case.
INSTANTIATE_TEST_SUITE_P(HttpListener, AcceptedPrefixes,
                         ::testing::Values(AcceptedPrefix{"127.0.0.1", "/", true, false},
                                           AcceptedPrefix{"127.0.0.1", "/auth/done/", true, false},
                                           AcceptedPrefix{"localhost", "/", true, true},
                                           AcceptedPrefix{"LocalHost", "/cb/", true, true},
                                           AcceptedPrefix{"[::1]", "/", false, true}));

class RefusedPrefixes : public Listener, public ::testing::WithParamInterface<std::string> {};

TEST_P(RefusedPrefixes, AreLoggedAndBindNothing) {
    std::string text = GetParam();
    // The parameters are fixed before a port has been picked, so they carry a placeholder that is
    // filled in here. Entries without it go through as written; the npos check matters because
    // replace would throw for them.
    if (const auto at = text.find("PORT"); at != std::string::npos) text.replace(at, 4, std::to_string(port));

    EXPECT_FALSE(listener.start(text));
    EXPECT_FALSE(listener.isListening());
    // Has to be read before the poll below, which replaces it with NotListening.
    EXPECT_EQ(listener.lastError().code, HttpListener::ErrorCode::InvalidPrefix);
    EXPECT_EQ(Log::count(LogLevel::Error, "refused prefix"), 1u);
    EXPECT_FALSE(Client(port).connected());
    EXPECT_FALSE(listener.pollRequest());
    EXPECT_EQ(listener.lastError().code, HttpListener::ErrorCode::NotListening);
}

INSTANTIATE_TEST_SUITE_P(HttpListener, RefusedPrefixes,
                         ::testing::Values("http://0.0.0.0:PORT/", "http://192.168.1.20:PORT/", "http://10.0.0.1:PORT/",
                                           "http://example.com:PORT/", "http://+:PORT/", "http://*:PORT/",
                                           "http://127.0.0.2:PORT/", "http://[::]:PORT/", "http://[fe80::1]:PORT/",
                                           "http://localhost.example.com:PORT/", "http://user@127.0.0.1:PORT/",
                                           "https://127.0.0.1:PORT/", "ftp://127.0.0.1:PORT/", "127.0.0.1:PORT/",
                                           "http://127.0.0.1:PORT", "http://127.0.0.1:PORT/cb", "http://127.0.0.1:/",
                                           "http://127.0.0.1:0/", "http://127.0.0.1:65536/", "http://127.0.0.1:8o80/",
                                           "http://127.0.0.1:PORT/?x=1/", "http://[::1:PORT/", "http://[::1]x/", ""));

TEST_F(Listener, IsNotReachableOnTheMachinesOtherAddresses) {
    // This prefix opens IPv4 and IPv6 together, so addresses of both families can be tried below.
    ASSERT_TRUE(listener.start(prefix("localhost")));
    ifaddrs* list = nullptr;
    ASSERT_EQ(::getifaddrs(&list), 0);
    int tried = 0;
    for (ifaddrs* i = list; i; i = i->ifa_next) {
        // The list may hold interfaces without an address, for which the pointer is null, and
        // entries of families that are not IP.
        if (!i->ifa_addr || (i->ifa_addr->sa_family != AF_INET && i->ifa_addr->sa_family != AF_INET6)) continue;
        sockaddr_storage address{};
        socklen_t size;
        if (i->ifa_addr->sa_family == AF_INET) {
            auto a = *reinterpret_cast<sockaddr_in*>(i->ifa_addr);
            if ((ntohl(a.sin_addr.s_addr) >> 24) == 127) continue;
            a.sin_port = htons(port);
            std::memcpy(&address, &a, size = sizeof a);
        } else {
            auto a = *reinterpret_cast<sockaddr_in6*>(i->ifa_addr);
            if (IN6_IS_ADDR_LOOPBACK(&a.sin6_addr)) continue;
            a.sin6_port = htons(port);
            // Copying the complete structure keeps the scope id, without which a link-local
            // address cannot be connected to.
            std::memcpy(&address, &a, size = sizeof a);
        }
        const int s = ::socket(address.ss_family, SOCK_STREAM, 0);
        const int r = ::connect(s, reinterpret_cast<sockaddr*>(&address), size);
        // Saved at once because close may overwrite errno.
        const int err = errno;
        ::close(s);
        EXPECT_NE(r, 0) << "reachable through interface " << i->ifa_name;
        if (r != 0) {
            // A refusal shows that the address was reached and nothing listens there, whereas a
            // timeout or a missing route would prove nothing about the listener.
            EXPECT_EQ(err, ECONNREFUSED) << i->ifa_name;
        }
        ++tried;
    }
    ::freeifaddrs(list);
    // Without another address the loop has checked nothing, and a skip says so where a pass would
    // mislead.
    if (tried == 0) GTEST_SKIP() << "this machine has no address besides loopback";
}

TEST_F(Listener, APortInUseFailsWithALoggedError) {
    // Holds the port for the whole test, so the fixture's listener meets it in use.
    HttpListener first;
    ASSERT_TRUE(first.start(prefix()));
    EXPECT_FALSE(listener.start(prefix()));
    EXPECT_EQ(listener.lastError().code, HttpListener::ErrorCode::Socket);
    EXPECT_EQ(listener.lastError().systemError, EADDRINUSE);
    EXPECT_EQ(Log::count(LogLevel::Error, "cannot listen"), 1u);
    EXPECT_FALSE(listener.isListening());
}

// --- requests ----------------------------------------------------------------------------------

struct RequestCase {
    // Becomes part of the test name, so it must be unique and made of letters, digits and
    // underscores.
    std::string name;
    std::string raw;
    std::string method;
    std::string path;
    // The text between the question mark and any fragment, with its escapes left as they were
    // sent.
    std::string rawQuery;
    Query query;
};

void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

class RequestParsing : public Listener, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(RequestParsing, SplitsTheTargetAndDecodesTheQuery) {
    ASSERT_TRUE(listener.start(prefix()));
    Client client(port);
    client.send(GetParam().raw);
    auto request = poll();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, GetParam().method);
    EXPECT_EQ(request->path, GetParam().path);
    EXPECT_EQ(request->rawQuery, GetParam().rawQuery);
    EXPECT_EQ(request->query, GetParam().query);
}

// The query is split first and decoded afterwards: a%26b=c%3Dd becomes the key a&b with the value
// c=d, which decoding first would have torn apart. The first equals sign ends the key, so
// token=ab== keeps ab== as its value. Values of a repeated key are joined with commas, as in
// 1,2,3. A key without a value gets an empty one, and a pair with an empty key is dropped. Escapes
// that are not two hexadecimal digits stay in the text.
INSTANTIATE_TEST_SUITE_P(
    HttpListener, RequestParsing,
    ::testing::Values(
        RequestCase{"Simple", get("/?a=1&b=2"), "GET", "/", "a=1&b=2", {{"a", "1"}, {"b", "2"}}},
        RequestCase{"NoQuery", get("/"), "GET", "/", "", {}},
        RequestCase{"EmptyQuery", get("/?"), "GET", "/", "", {}},
        RequestCase{"PercentAndPlus", get("/?name=J%C3%BCrgen+M%20x&sum=1%2B1"), "GET", "/",
                    "name=J%C3%BCrgen+M%20x&sum=1%2B1", {{"name", "J\xC3\xBCrgen M x"}, {"sum", "1+1"}}},
        RequestCase{"EncodedKeysAndSeparators", get("/?a%26b=c%3Dd&e+f=g"), "GET", "/", "a%26b=c%3Dd&e+f=g",
                    {{"a&b", "c=d"}, {"e f", "g"}}},
        RequestCase{"MalformedEscapesStayAsWritten", get("/?a=%zz%4&b=100%"), "GET", "/", "a=%zz%4&b=100%",
                    {{"a", "%zz%4"}, {"b", "100%"}}},
        RequestCase{"BareKeysEmptyPairsAndEmptyKeys", get("/?flag&&=orphan&x="), "GET", "/", "flag&&=orphan&x=",
                    {{"flag", ""}, {"x", ""}}},
        RequestCase{"RepeatedKeyKeepsEveryValue", get("/?s=1&s=2&s=3"), "GET", "/", "s=1&s=2&s=3", {{"s", "1,2,3"}}},
        RequestCase{"ValueHoldingEquals", get("/?token=ab==&x=1"), "GET", "/", "token=ab==&x=1",
                    {{"token", "ab=="}, {"x", "1"}}},
        RequestCase{"FragmentDropped", get("/cb?code=7#top"), "GET", "/cb", "code=7", {{"code", "7"}}},
        RequestCase{"EncodedPath", get("/a%20b/?q=1"), "GET", "/a b/", "q=1", {{"q", "1"}}},
        RequestCase{"AbsoluteTarget", get("http://127.0.0.1:1234/x?code=9"), "GET", "/x", "code=9", {{"code", "9"}}},
        RequestCase{"AbsoluteTargetWithoutPath", get("http://localhost?code=9"), "GET", "/", "code=9",
                    {{"code", "9"}}},
        RequestCase{"BareLineFeeds", "POST /?a=1 HTTP/1.0\nHost: x\n\n", "POST", "/", "a=1", {{"a", "1"}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(Listener, RequestsOutsideThePrefixPathAreAnswered404AndSkipped) {
    ASSERT_TRUE(listener.start(prefix("127.0.0.1", "/auth/")));
    // The order of connecting matters, since the two requests that match are expected in this
    // order.
    Client outside(port), sibling(port), bare(port), inside(port);
    outside.send(get("/other/?a=1"));
    sibling.send(get("/authx?a=1"));
    // The bare path counts as inside the prefix although its closing slash is missing. The sibling
    // path /authx merely begins with the same letters and must not match.
    bare.send(get("/auth?a=bare"));
    inside.send(get("/auth/done?a=2"));

    auto first = poll();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->query, (Query{{"a", "bare"}}));
    auto second = poll();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->query, (Query{{"a", "2"}}));
    EXPECT_FALSE(poll());

    for (Client* c : {&outside, &sibling}) {
        bool closed = false;
        // Searching backwards from position 0 can match at the very start alone, which makes this
        // a test for how the answer begins.
        EXPECT_EQ(c->received(&closed).rfind("HTTP/1.1 404", 0), 0u);
        EXPECT_TRUE(closed);
    }
}

TEST_F(Listener, AHalfSentRequestWaitsWithoutHoldingUpOthers) {
    ASSERT_TRUE(listener.start(prefix()));
    // The client that never sends and the one that stops midway are both ahead of the quick one,
    // so a listener that waited for either would never reach the third.
    Client silent(port), slow(port), quick(port);
    slow.send("GET /?who=slow HT");
    quick.send(get("/?who=quick"));

    auto request = poll();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->query.at("who"), "quick");
    EXPECT_FALSE(poll());
    EXPECT_EQ(listener.lastError().code, HttpListener::ErrorCode::None) << "an empty poll is no failure";

    // Completes the word HTTP that was cut after HT, so the bytes from the first part must have
    // been kept across the polls in between.
    slow.send("TP/1.1\r\nHost: x\r\n\r\n");
    request = poll();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->query.at("who"), "slow");
}

TEST_F(Listener, ARequestEndedByTheClientClosingItsSideIsServed) {
    ASSERT_TRUE(listener.start(prefix()));
    Client client(port);
    client.send("GET /?a=1 HTTP/1.1");
    // Closes the sending direction only, so the client can still read the answer. The end of the
    // stream stands in for the blank line that was never sent.
    client.finishSending();
    auto request = poll();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->query, (Query{{"a", "1"}}));
    EXPECT_TRUE(listener.respond(*request, "text/plain", "ok"));
    EXPECT_NE(client.received().find("\r\n\r\nok"), std::string::npos);
}

TEST_F(Listener, MalformedAndOversizedRequestsAreRefusedAndDropped) {
    ASSERT_TRUE(listener.start(prefix()));
    Client garbage(port), star(port), huge(port), gone(port);
    garbage.send("NONSENSE\r\n\r\n");
    star.send("OPTIONS * HTTP/1.1\r\n\r\n");
    // The eight characters before the value and the ten extra ones put this 18 bytes over the
    // limit, and no line end is ever sent. The listener must give up on size alone instead of
    // waiting for the head to finish.
    huge.send("GET /?a=" + std::string(HttpListener::maxHeadBytes + 10, 'x'));
    // This connection breaks off before a single byte is sent, and the poll has to pass over it.
    gone.reset();

    EXPECT_FALSE(poll());
    // Bad input from a client is not a failure of the listener, so the poll reports no error.
    EXPECT_EQ(listener.lastError().code, HttpListener::ErrorCode::None);
    for (Client* c : {&garbage, &star}) EXPECT_EQ(c->received().rfind("HTTP/1.1 400", 0), 0u);
    EXPECT_EQ(huge.received().rfind("HTTP/1.1 431", 0), 0u);

    Client fine(port);
    fine.send(get("/?ok=1"));
    EXPECT_TRUE(poll());
}

TEST_F(Listener, ManyIdleConnectionsDropTheOldestFirst) {
    ASSERT_TRUE(listener.start(prefix()));
    std::vector<std::unique_ptr<Client>> idle;
    // Goes three connections past the limit, so the first ones have to make room. Polling after
    // each lets the listener deal with them one at a time.
    for (std::size_t i = 0; i < HttpListener::maxPendingConnections + 3; ++i) {
        idle.push_back(std::make_unique<Client>(port));
        EXPECT_FALSE(listener.pollRequest());
    }
    bool closed = false;
    idle.front()->received(&closed);
    EXPECT_TRUE(closed) << "the oldest idle connection makes room";
    idle.back()->received(&closed);
    EXPECT_FALSE(closed);
    // Being dropped depends on age, so the newest connection must still be able to send its
    // request and have it served.
    idle.back()->send(get("/?late=1"));
    auto request = poll();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->query.at("late"), "1");
}

// --- answers -----------------------------------------------------------------------------------

TEST_F(Listener, RespondWritesA200WithTypeAndLengthThenCloses) {
    ASSERT_TRUE(listener.start(prefix()));
    Client client(port);
    client.send(get("/?a=1"));
    auto request = poll();
    ASSERT_TRUE(request);
    // The literal is split because e is a hexadecimal digit and would otherwise be taken into the
    // escape before it. The text has 12 characters but 14 bytes, as two letters take two bytes
    // each, and the length header must give the bytes.
    const std::string body = "Gr\xC3\xBC\xC3\x9F" "e, done.";
    // Left in place, the line break would turn the rest of the type into a header of its own. It
    // is expected to be removed, which leaves both parts on one line.
    EXPECT_TRUE(listener.respond(*request, "text/plain\r\nX-Evil: 1", body));
    EXPECT_FALSE(request->isOpen());

    bool closed = false;
    const std::string answer = client.received(&closed);
    EXPECT_TRUE(closed);
    EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << answer;
    EXPECT_NE(answer.find("\r\nContent-Type: text/plainX-Evil: 1\r\n"), std::string::npos) << "no forged header";
    EXPECT_NE(answer.find("\r\nContent-Length: " + std::to_string(body.size()) + "\r\n"), std::string::npos);
    EXPECT_EQ(answer.substr(answer.find("\r\n\r\n") + 4), body);

    // The first answer closed the connection, so a second one has nowhere to go and must be
    // reported as an error.
    EXPECT_FALSE(listener.respond(*request, "text/plain", "again"));
    EXPECT_EQ(listener.lastError().code, HttpListener::ErrorCode::ConnectionClosed);
}

TEST_F(Listener, AnsweringAClientThatResetIsAnErrorNotASignal) {
    ASSERT_TRUE(listener.start(prefix()));
    auto client = std::make_unique<Client>(port);
    client->send(get("/?a=1"));
    auto request = poll();
    ASSERT_TRUE(request);
    client->reset();

    // Writing to a connection that the other side has reset can raise SIGPIPE, which by default
    // ends the process. Getting as far as the checks below shows that the failure came back as a
    // result.
    EXPECT_FALSE(listener.respond(*request, "text/plain", std::string(256 * 1024, 'x')));
    EXPECT_EQ(listener.lastError().code, HttpListener::ErrorCode::ConnectionClosed);
    EXPECT_FALSE(listener.lastError().message.empty());
}

TEST_F(Listener, ADroppedRequestClosesItsConnection) {
    ASSERT_TRUE(listener.start(prefix()));
    Client client(port);
    client.send(get("/"));
    {
        auto request = poll();
        ASSERT_TRUE(request);
        // Moving hands over the connection, and the source has to report itself closed; if both
        // still counted as owners, one connection would be closed twice.
        HttpListener::Request moved = std::move(*request);
        EXPECT_FALSE(request->isOpen());
        EXPECT_TRUE(moved.isOpen());
    }
    bool closed = false;
    // Dropping a request sends no default answer: the client sees the connection end without a
    // byte.
    EXPECT_EQ(client.received(&closed), "");
    EXPECT_TRUE(closed);
}

// --- stopping ----------------------------------------------------------------------------------

TEST_F(Listener, StopAbortsWaitingAndClosesThePort) {
    EXPECT_FALSE(listener.pollRequest());
    EXPECT_EQ(listener.lastError().code, HttpListener::ErrorCode::NotListening);

    ASSERT_TRUE(listener.start(prefix()));
    Client waiting(port);
    // Gives the listener a chance to take the connection in before it is stopped, so that stop has
    // a waiting connection to close.
    EXPECT_FALSE(listener.pollRequest());
    listener.stop();

    EXPECT_FALSE(listener.isListening());
    EXPECT_FALSE(listener.pollRequest());
    // Polling after a stop gives Aborted, whereas a listener that was never started gives
    // NotListening, so a caller can tell the two apart.
    EXPECT_EQ(listener.lastError().code, HttpListener::ErrorCode::Aborted);
    bool closed = false;
    waiting.received(&closed);
    EXPECT_TRUE(closed) << "connections not handed out go with the listener";
    EXPECT_EQ(Client(port).connectError(), ECONNREFUSED);

    // It can listen again afterwards.
    ASSERT_TRUE(listener.start(prefix()));
    Client again(port);
    again.send(get("/?n=2"));
    EXPECT_TRUE(poll());
}

TEST_F(Listener, DestroyingTheListenerClosesThePort) {
    {
        HttpListener scoped;
        // Opens a socket for each family, which is why both are tried again after the scope ends.
        ASSERT_TRUE(scoped.start(prefix("localhost")));
        EXPECT_TRUE(Client(port).connected());
    }
    EXPECT_EQ(Client(port).connectError(), ECONNREFUSED);
    EXPECT_EQ(Client(port, true).connectError(), ECONNREFUSED);
}

}  // namespace

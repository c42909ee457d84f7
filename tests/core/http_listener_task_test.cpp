/*
 * Drives HttpListenerTask over real loopback sockets while the engine is stepped frame by frame.
 * The fixture picks a free port and builds the prefix from it; a test starts ListenAsync, sends
 * raw request text through Browser, then steps until the task ends. Queries that reach the
 * callback pile up in calls, so its size and content show both how often and with what the task
 * called back. Once a task has ended, a second connection that is refused proves that the
 * listening socket itself is gone, not just the answered connection.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/http_listener_task.h"
#include "engine/services/http_listener.h"
#include "support/engine_fixture.h"
#include "support/loopback_client.h"

namespace {

using engine::Log;
using engine::LogLevel;
using kelvaro::HttpListenerTask;
using Query = std::map<std::string, std::string>;

using testing_support::freePort;
using Browser = testing_support::Client;

class ListenTask : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        port = freePort();
        prefix = "http://127.0.0.1:" + std::to_string(port) + "/";
    }
    // The callback captures the fixture, so it must not run after the test object is gone.
    HttpListenerTask::Callback record() {
        return [this](const Query& query) { calls.push_back(query); };
    }
    // Steps frames until `task` ends; false if it has not within `limit` frames.
    bool runToEnd(const engine::Task<>& task, int limit = 600) {
        // The task is checked before each step, so one that is already done costs no frame, and
        // time never runs past the end of the task.
        for (int i = 0; i < limit && !task.isDone(); ++i) step();
        return task.isDone();
    }
    // The body starts after the first blank line; the 4 skips its "\r\n\r\n". An answer without
    // one, such as an empty string, gives an empty body.
    static std::string bodyOf(const std::string& answer) {
        const auto at = answer.find("\r\n\r\n");
        return at == std::string::npos ? std::string() : answer.substr(at + 4);
    }

    std::uint16_t port = 0;
    std::string prefix;
    std::vector<Query> calls;
};

TEST_F(ListenTask, AnswersARedirectHandsOverItsQueryAndStopsListening) {
    e().setTimeScale(0.0f);  // the first wait is in real time: a paused game still listens
    auto task = HttpListenerTask::ListenAsync(prefix, record());
    // The connection is made before the task accepts anything: the system queues it on the
    // listening socket and keeps the request bytes until they are read.
    Browser browser(port);
    browser.send("GET /?a=1&b=2 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");

    // 55 frames stay just short of the first second; the 20 allowed below go past it, 75 in all.
    step(55);
    EXPECT_FALSE(task.isDone()) << "nothing is read during the first second";
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(browser.received(), "");

    ASSERT_TRUE(runToEnd(task, 20));
    EXPECT_TRUE(task.isSucceeded());
    EXPECT_EQ(calls, (std::vector<Query>{{{"a", "1"}, {"b", "2"}}}));

    bool closed = false;
    const std::string answer = browser.received(&closed);
    EXPECT_TRUE(closed);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << answer;
    EXPECT_NE(answer.find("\r\nContent-Type: text/plain\r\n"), std::string::npos);
    EXPECT_EQ(bodyOf(answer), "You can safely close this window now.");

    EXPECT_EQ(Browser(port).connectError(), ECONNREFUSED);
    EXPECT_EQ(Log::count(LogLevel::Error), 0u);
}

TEST_F(ListenTask, WaitsFrameByFrameForARequestThatComesLate) {
    auto task = HttpListenerTask::ListenAsync(prefix, record());
    // 200 frames are well past the initial wait, so the task is already polling and a single step
    // is enough to serve the request.
    step(200);
    ASSERT_FALSE(task.isDone());
    Browser browser(port);
    browser.send("GET /?code=xyz&state=s%201 HTTP/1.1\r\n\r\n");
    step();
    EXPECT_TRUE(task.isSucceeded()) << "answered in the next frame";
    // Values arrive percent-decoded: in "s%201" the %20 becomes a space and the 1 stays, giving "s
    // 1".
    EXPECT_EQ(calls, (std::vector<Query>{{{"code", "xyz"}, {"state", "s 1"}}}));
}

TEST_F(ListenTask, ARequestWithoutQueryStopsWithoutCallingBack) {
    auto task = HttpListenerTask::ListenAsync(prefix, record());
    Browser browser(port);
    browser.send("GET / HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(runToEnd(task));
    EXPECT_TRUE(task.isSucceeded());
    EXPECT_TRUE(calls.empty());

    bool closed = false;
    EXPECT_EQ(browser.received(&closed), "") << "no page for a request that carries nothing";
    EXPECT_TRUE(closed);
    EXPECT_EQ(Browser(port).connectError(), ECONNREFUSED);
}

class RefusedPrefix : public ListenTask, public ::testing::WithParamInterface<std::string> {};

// The task is done without a single step, so the prefix is turned down inside ListenAsync itself.
// The refusal shows up as one logged error naming the prefix, not as a failed task, and nothing is
// left waiting in the scheduler.
TEST_P(RefusedPrefix, IsLoggedAndEndsAtOnce) {
    auto task = HttpListenerTask::ListenAsync(GetParam(), record());
    EXPECT_TRUE(task.isDone());
    EXPECT_FALSE(task.isFailed());
    EXPECT_EQ(Log::count(LogLevel::Error, GetParam()), 1u);
    EXPECT_EQ(e().tasks().waitingCount(), 0u);
}

// None of these names the loopback address: they are the any-address, a host name, a private
// network address and a wildcard.
INSTANTIATE_TEST_SUITE_P(HttpListenerTask, RefusedPrefix,
                         ::testing::Values("http://0.0.0.0:9/", "http://example.com:80/", "http://192.168.0.4:8080/",
                                           "http://*:8080/"));

TEST_F(ListenTask, AFailingCallbackStillClosesTheAnswerAndEndsTheTaskWithIt) {
    auto task = HttpListenerTask::ListenAsync(prefix, [](const Query&) { throw std::runtime_error("bad token"); });
    Browser browser(port);
    browser.send("GET /?token=1 HTTP/1.1\r\n\r\n");
    // A failed task counts as done too, so the failure needs its own check afterwards.
    ASSERT_TRUE(runToEnd(task));

    ASSERT_TRUE(task.isFailed());
    EXPECT_EQ(Log::describe(task.error()), "bad token");
    bool closed = false;
    EXPECT_EQ(bodyOf(browser.received(&closed)), HttpListenerTask::closePageText);
    EXPECT_TRUE(closed);
    EXPECT_EQ(Browser(port).connectError(), ECONNREFUSED);
}

TEST_F(ListenTask, StoppingTheListenerEndsTheWaitQuietly) {
    // The test keeps its own handle to the listener so that it can stop it from outside while the
    // task is using it.
    auto listener = std::make_shared<engine::HttpListener>();
    auto task = HttpListenerTask::ListenAsync(listener, prefix, record());
    // 90 frames put the task past the first second, so the stop hits the wait for a request.
    step(90);
    ASSERT_FALSE(task.isDone());
    listener->stop();
    step();
    EXPECT_TRUE(task.isSucceeded());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Log::count(LogLevel::Error), 0u);
    EXPECT_EQ(Log::count(LogLevel::Warning), 0u) << "a stop is not retried";
}

TEST_F(ListenTask, ShuttingTheEngineDownClosesThePort) {
    HttpListenerTask::ListenAsync(prefix, record()).forget();  // as a sign-in flow starts it
    step(5);
    // The port must be shown open first, or the refusal after the shutdown would prove nothing.
    ASSERT_EQ(Browser(port).connectError(), 0);
    engine.reset();
    EXPECT_EQ(Browser(port).connectError(), ECONNREFUSED);
    EXPECT_TRUE(calls.empty());
}

// While no file can be opened, every accept fails; the task must not retry for ever.
class NoFreeFiles {
public:
    // dup returns the lowest free descriptor number, and the soft limit is one above the highest
    // number allowed. If 0 to 6 are open, dup gives 7 and a limit of 7 leaves no number to hand
    // out, while open descriptors keep working. No descriptor may be closed while the guard lives,
    // since its number could be used again.
    NoFreeFiles() {
        ::getrlimit(RLIMIT_NOFILE, &_saved);
        const int lowestFree = ::dup(0);
        ::close(lowestFree);
        // Only the soft limit changes; the hard limit is kept, so the destructor may raise it back
        // without privileges.
        rlimit tight = _saved;
        tight.rlim_cur = static_cast<rlim_t>(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &tight);
    }
    ~NoFreeFiles() { ::setrlimit(RLIMIT_NOFILE, &_saved); }

private:
    rlimit _saved{};
};

TEST_F(ListenTask, ListenerErrorsAreRetriedABoundedNumberOfTimes) {
    auto task = HttpListenerTask::ListenAsync(prefix, record());
    // The client needs a descriptor of its own, so it has to connect before the guard takes
    // effect.
    Browser browser(port);
    browser.send("GET /?a=1 HTTP/1.1\r\n\r\n");
    bool ended = false;
    {
        NoFreeFiles guard;
        // The frame budget grows with maxRetries: 60 frames for each retry and 180 to spare. The
        // result is kept and checked after the guard is gone, when files can be opened again.
        ended = runToEnd(task, 60 * (HttpListenerTask::maxRetries + 3));
    }
    ASSERT_TRUE(ended);
    EXPECT_TRUE(task.isSucceeded());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Log::count(LogLevel::Warning, "retrying"), static_cast<std::size_t>(HttpListenerTask::maxRetries));
    EXPECT_EQ(Log::count(LogLevel::Error, "giving up"), 1u);
    EXPECT_EQ(Browser(port).connectError(), ECONNREFUSED);
}

TEST_F(ListenTask, ATransientListenerErrorIsRetriedAndTheRequestStillServed) {
    auto task = HttpListenerTask::ListenAsync(prefix, record());
    Browser browser(port);
    browser.send("GET /?a=1 HTTP/1.1\r\n\r\n");
    {
        NoFreeFiles guard;
        step(65);  // the first second passes and the first accept fails
    }
    ASSERT_FALSE(task.isDone());
    EXPECT_EQ(Log::count(LogLevel::Warning, "retrying"), 1u);
    // The failed accept did not consume the connection; it is still queued with its request, so a
    // later retry can answer it.
    ASSERT_TRUE(runToEnd(task));
    EXPECT_EQ(calls, (std::vector<Query>{{{"a", "1"}}}));
}

}  // namespace

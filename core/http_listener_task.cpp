/*
 * Runs a listener as a coroutine that takes a single request and then ends. It polls once per
 * frame; listener errors lead back round the outer loop up to a retry limit, an abort ends the
 * task quietly, and a failed reply throws. The overload without a listener creates one and
 * forwards to the other, whose guard shares ownership until the task is over.
 */
#include "core/http_listener_task.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/log.h"
#include "engine/tasks/wait.h"

namespace kelvaro {
namespace {

// Stops the listener however the task ends, a failure or the task's destruction included.
struct StopOnExit {
    std::shared_ptr<engine::HttpListener> listener;
    ~StopOnExit() {
        if (listener) listener->stop();
    }
};

}  // namespace

engine::Task<> HttpListenerTask::ListenAsync(std::string prefix, Callback callback) {
    return ListenAsync(std::make_shared<engine::HttpListener>(), std::move(prefix), std::move(callback));
}

engine::Task<> HttpListenerTask::ListenAsync(std::shared_ptr<engine::HttpListener> listener, std::string prefix,
                                             Callback callback) {
    if (!listener) {
        engine::Log::error("HttpListenerTask: no listener given for " + prefix);
        co_return;
    }
    if (!listener->start(prefix)) co_return;  // the listener has logged why
    // Created only after a successful start, so an early return above never stops the listener.
    StopOnExit guard{listener};

    int retries = 0;
    for (;;) {
        // Runs before every round, so repeated listener errors are spaced at least a second apart
        // instead of spinning.
        co_await engine::sleepRealtime(1.0);

        std::optional<engine::HttpListener::Request> request;
        for (;;) {
            request = listener->pollRequest();
            // A request wins over an error; with neither, polling resumes in the next frame.
            if (request || listener->lastError().code != engine::HttpListener::ErrorCode::None) break;
            co_await engine::nextFrame();
        }

        if (!request) {
            const engine::HttpListener::Error error = listener->lastError();
            if (error.code == engine::HttpListener::ErrorCode::Aborted) co_return;
            // The count covers the whole task and is not reset. With a limit of 5, errors one to
            // five retry and the sixth gives up.
            if (++retries > maxRetries) {
                engine::Log::error("HttpListenerTask: giving up on " + prefix + " after " + std::to_string(maxRetries) +
                                   " retries: " + error.message);
                co_return;
            }
            engine::Log::warning("HttpListenerTask: listener error on " + prefix + ", retrying: " + error.message);
            continue;
        }

        // The request closes its connection when it goes out of scope, on a failure too.
        if (!request->query.empty()) {
            // The page is sent first, so the callback runs only once the reply has succeeded.
            if (!listener->respond(*request, "text/plain", closePageText)) {
                throw std::runtime_error("HttpListenerTask: " + listener->lastError().message);
            }
            if (callback) callback(request->query);
        }
        co_return;
    }
}

}  // namespace kelvaro

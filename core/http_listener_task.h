#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/services/http_listener.h"
#include "engine/tasks/task.h"

namespace kelvaro {

// Catches one browser redirect on a loopback address and hands its query parameters over, for
// sign-in flows that return to the app through a local page.
class HttpListenerTask {
public:
    using Callback = std::function<void(const std::map<std::string, std::string>&)>;

    static constexpr const char* closePageText = "You can safely close this window now.";
    // Listener failures other than a stop are retried this many times before the task gives up.
    static constexpr int maxRetries = 5;

    // Listens on `prefix` (see engine::HttpListener::start), answers the first request and stops.
    // `callback` runs only for a request that carries query parameters.
    static engine::Task<> ListenAsync(std::string prefix, Callback callback);
    // The same on a listener the caller keeps: stopping it ends the wait quietly.
    static engine::Task<> ListenAsync(std::shared_ptr<engine::HttpListener> listener, std::string prefix,
                                      Callback callback);
};

}  // namespace kelvaro

#pragma once

#include <functional>
#include <vector>

namespace engine {

// A service's report to whoever listens: handlers by id, raised in the order they were added. A
// handler removed during a raise does not run later in it; one added waits for the next raise;
// one that throws is logged and the others still run.
class ServiceEvent {
public:
    int add(std::function<void()> handler);
    void remove(int id);
    void raise();

private:
    struct Handler {
        int id;
        std::function<void()> call;
    };

    std::vector<Handler> _handlers;
    int _nextId = 1;
};

}  // namespace engine

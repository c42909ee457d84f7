#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Reports a service owes, delivered at its next poll (the input phase of the next frame), never
// inside the call that caused them, as a platform SDK answers. One that throws is logged.
class DeferredReports {
public:
    void later(std::function<void()> report) { _due.push_back(std::move(report)); }
    // Runs what is due; reports queued meanwhile wait for the next poll.
    void runDue();

private:
    std::vector<std::function<void()>> _due;
};

}  // namespace engine

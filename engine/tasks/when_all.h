#pragma once

#include <exception>
#include <vector>

#include "engine/errors.h"
#include "engine/tasks/task.h"

namespace engine {

// Ends when every task has ended. Fails with every inner failure when any failed, else ends
// cancelled when any was cancelled.
template <class T>
Task<> whenAll(std::vector<Task<T>> tasks) {
    std::vector<std::exception_ptr> failures;
    bool cancelled = false;
    // All of them belong to this wait: if it dies, they die with it.
    for (auto& task : tasks) {
        if (task.state()) task.state()->awaited = true;
    }
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (const OperationCancelled&) {
            cancelled = true;
        } catch (...) {
            failures.push_back(std::current_exception());
        }
    }
    if (!failures.empty()) throw AggregateError(std::move(failures));
    if (cancelled) throw OperationCancelled();
}

}  // namespace engine

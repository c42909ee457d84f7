#pragma once

#include "core/task_delegate.h"
#include "engine/log.h"
#include "engine/tasks/task.h"

namespace kelvaro {

// An asynchronous request slot with one provider.
template <class R, class V>
class ActionResult {
public:
    void Set(const TaskResultDelegate<R, V>& call) { task = call; }
    void Clear() { task = {}; }

    // The provider's answer, or the default of R (logged) when there is none. The provider's
    // failure reaches the caller.
    engine::Task<R> Invoke(V value) { return Call(task, std::move(value)); }

    TaskResultDelegate<R, V> task;

private:
    static engine::Task<R> Call(TaskResultDelegate<R, V> provider, V value) {
        if (!provider || !provider.targetAlive()) {
            engine::Log::error("task is null!, returns default(R)");
            co_return R{};
        }
        co_return co_await provider(std::move(value));
    }
};

}  // namespace kelvaro

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ext_task.h"
#include "core/task_delegate.h"
#include "core/task_set.h"
#include "engine/tasks/task.h"
#include "engine/tasks/when_all.h"

namespace kelvaro {

// An ordered event: asynchronous handlers grouped by an order key. A raise runs the groups in
// ascending key order, every handler of a group together, and a group starts only once the
// previous group's handlers have all ended. A failing handler is logged and passed over.
template <class V>
class ActionSorted {
public:
    using Snapshot = std::vector<std::pair<std::int32_t, std::shared_ptr<TaskSet<V>>>>;

    ActionSorted() = default;
    // Constrained so that copying an event never tries to turn the event into a payload.
    template <class U, class = std::enable_if_t<std::conjunction_v<std::negation<std::is_same<std::decay_t<U>, ActionSorted>>,
                                                                   std::is_convertible<U&&, V>>>>
    explicit ActionSorted(U&& buffer) {
        SetBuffer(V(std::forward<U>(buffer)));
    }

    void Register(bool isRegister, const TaskDelegate<V>& call, std::int32_t order, bool canBuffer) {
        if (isRegister) {
            TryCreateOrder(order);
            sortedList[order]->Add(call);
            // Started and left alone: nobody watches its outcome.
            if (canBuffer && hasBuffer && call.targetAlive()) std::move(call(bufferValue)).forget();
            return;
        }
        auto it = sortedList.find(order);
        if (it == sortedList.end()) return;
        it->second->Remove(call);
        TryRemoveOrder(order);
    }

    void SetBuffer(V value) {
        bufferValue = std::move(value);
        hasBuffer = true;
    }
    V GetBuffer() const { return bufferValue; }
    void ClearBuffer() {
        hasBuffer = false;
        bufferValue = V{};
    }

    engine::Task<> Invoke(V value, bool canBuffer = false) {
        if (canBuffer) SetBuffer(value);
        // The snapshot holds the sets themselves: handlers added to a waiting group before its
        // turn still run, an order created after the raise began does not.
        Snapshot snapshot(sortedList.begin(), sortedList.end());
        return RunGroups(std::move(snapshot), std::move(value));
    }

    // Runs only the first handler of the lowest order; its failure reaches the caller.
    engine::Task<> InvokeFirst(V value) {
        if (sortedList.empty() || sortedList.begin()->second->Empty()) return engine::Task<>::completed();
        return CallOne(sortedList.begin()->second->Items().front(), std::move(value));
    }

    // Runs only the last handler of the highest order; its failure reaches the caller.
    engine::Task<> InvokeLast(V value) {
        if (sortedList.empty() || sortedList.rbegin()->second->Empty()) return engine::Task<>::completed();
        return CallOne(sortedList.rbegin()->second->Items().back(), std::move(value));
    }

    void TryCreateOrder(std::int32_t order) {
        if (!sortedList.contains(order)) sortedList.emplace(order, std::make_shared<TaskSet<V>>());
    }
    void TryRemoveOrder(std::int32_t order) {
        auto it = sortedList.find(order);
        if (it != sortedList.end() && it->second->Empty()) sortedList.erase(it);
    }
    void ClearOrder(std::int32_t order) {
        auto it = sortedList.find(order);
        if (it == sortedList.end()) return;
        it->second->Clear();
        sortedList.erase(it);
    }
    // Removes every order key; the buffer stays.
    void Clear() { sortedList.clear(); }

    std::map<std::int32_t, std::shared_ptr<TaskSet<V>>> sortedList;
    bool hasBuffer = false;
    V bufferValue{};

private:
    static engine::Task<> RunGroups(Snapshot snapshot, V value) {
        for (auto& entry : snapshot) {
            // This copy fixes who runs for this order.
            const std::vector<TaskDelegate<V>> handlers = entry.second->Items();
            std::vector<engine::Task<>> started;
            started.reserve(handlers.size());
            for (const auto& handler : handlers) {
                if (!handler.targetAlive()) continue;
                started.push_back(handler(value));
            }
            co_await ExtTask::CaptureErrors(engine::whenAll(std::move(started)));
        }
    }

    static engine::Task<> CallOne(TaskDelegate<V> handler, V value) {
        if (!handler.targetAlive()) co_return;
        co_await handler(value);
    }
};

}  // namespace kelvaro

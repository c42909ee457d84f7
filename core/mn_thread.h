#pragma once

#include <any>
#include <functional>

#include "core/action_queue.h"
#include "engine/tasks/task.h"

namespace kelvaro {

// A queue of actions that any thread may fill and the main thread runs, pumped once per frame
// from the first scene load on.
class MnThread {
public:
    static ActionQueue& actionQueue();

    // Start-up hook of the subsystem-registration phase.
    static void Register();
    static engine::Task<> InitAfterSceneLoad(std::any value);
    static engine::Task<> AsyncUpdate();
    // On the main thread: queued for the pump. Otherwise a new thread of that priority
    // (0 lowest .. 4 highest) runs it; such a thread must not touch engine objects.
    static void ExecuteInThread(std::function<void()> call, bool useMainThread = true, int priority = 2);
    // Runs what is queued now and what those actions queue in turn.
    static void Drain();
};

}  // namespace kelvaro

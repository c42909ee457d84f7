#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <unordered_map>
#include <vector>

#include "engine/tasks/task_state.h"

namespace engine {

class Clock;

// Where suspended tasks wait. Every wake-up is polled once per frame in the task phase; nothing
// is resumed from another thread or outside the frame loop.
class TaskScheduler {
public:
    // A condition the scheduler tests itself at each poll, so a task waiting on a clock costs a
    // comparison per frame instead of a resumption.
    struct ClockCondition {
        enum class Source : std::uint8_t { None, ScaledTime, UnscaledTime, FrameCount };
        Source source = Source::None;
        float threshold = 0.0f;
    };

    explicit TaskScheduler(const Clock& clock);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    static TaskScheduler* current();
    const Clock& clock() const { return _clock; }

    // Marks `state` suspended at a new wait. False when the task was asked to die: it is then
    // parked for destruction and must not register a wake-up.
    static bool enterSuspend(const std::shared_ptr<TaskStateBase>& state);

    // Resume `state` at the first task phase whose real time has reached now + `interval` and,
    // when a condition is given, where the condition holds (tested again every `interval`).
    void schedule(const std::shared_ptr<TaskStateBase>& state, double interval, ClockCondition condition,
                  std::stop_token token);
    // Resume at the next task phase.
    void resumeSoon(const std::shared_ptr<TaskStateBase>& state);

    // The task phase of a frame.
    void runDue();

    // A running task that nobody holds any more keeps running under the scheduler.
    void detach(std::shared_ptr<TaskStateBase> state);
    void forget(TaskStateBase* state);

    // Destroys the task's frame (its awaiting parent, if any, resumes with a cancellation).
    static void kill(const std::shared_ptr<TaskStateBase>& state);
    void reapZombies();

    // Destroys every task still alive; used when the engine shuts down.
    void shutdown();

    static bool conditionHolds(const Clock& clock, ClockCondition condition);

    std::size_t waitingCount() const { return _waits.size(); }
    std::size_t detachedCount() const { return _detached.size(); }

private:
    struct Wake {
        std::shared_ptr<TaskStateBase> state;
        std::uint32_t seq;
        double due;
        double interval;
        ClockCondition condition;
        std::stop_token token;
    };

    const Clock& _clock;
    std::vector<Wake> _waits;
    std::vector<Wake> _polling;
    std::vector<std::shared_ptr<TaskStateBase>> _zombies;
    std::unordered_map<TaskStateBase*, std::shared_ptr<TaskStateBase>> _detached;
};

}  // namespace engine

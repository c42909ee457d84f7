#pragma once

#include <coroutine>
#include <memory>
#include <stop_token>

#include "engine/errors.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/tasks/task_state.h"

namespace engine {

// Parks the awaiting task until the scheduler wakes it: after `interval` seconds of real time and,
// when a clock condition is given, once it holds (polled every `interval`). A stop request on
// `token` ends the wait with OperationCancelled at the next poll.
class ScheduledWait {
public:
    ScheduledWait(double interval, TaskScheduler::ClockCondition condition = {}, std::stop_token token = {})
        : _interval(interval), _condition(condition), _token(std::move(token)) {}

    bool await_ready() const {
        if (_condition.source == TaskScheduler::ClockCondition::Source::None) return false;
        auto* scheduler = TaskScheduler::current();
        return scheduler && TaskScheduler::conditionHolds(scheduler->clock(), _condition);
    }

    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        const auto& self = h.promise().state();
        if (!TaskScheduler::enterSuspend(self)) return true;
        _self = self;
        if (auto* scheduler = TaskScheduler::current()) scheduler->schedule(self, _interval, _condition, _token);
        return true;
    }

    void await_resume() {
        if (_self) _self->suspended = false;
        if (_token.stop_requested()) throw OperationCancelled();
    }

private:
    double _interval;
    TaskScheduler::ClockCondition _condition;
    std::stop_token _token;
    std::shared_ptr<TaskStateBase> _self;
};

// Resumes at the next frame's task phase.
inline ScheduledWait nextFrame() { return ScheduledWait(0.0); }

// Resumes at the first task phase after `seconds` of real time have passed.
inline ScheduledWait sleepRealtime(double seconds, std::stop_token token = {}) {
    return ScheduledWait(seconds, {}, std::move(token));
}

}  // namespace engine

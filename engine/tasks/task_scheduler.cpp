/*
 * Parks suspended coroutines as wake-ups and resumes the due ones from runDue, measured in real
 * time. A wait begins with enterSuspend, which numbers it; schedule or resumeSoon then records a
 * wake-up carrying that number. The detached set owns running tasks without a holder until they
 * finish or are killed. A task killed while it is executing becomes a zombie at its next wait, and
 * reapZombies destroys it.
 */
#include "engine/tasks/task_scheduler.h"

#include <utility>

#include "engine/log.h"
#include "engine/scene/clock.h"
#include "engine/tasks/task.h"

namespace engine {
namespace {

TaskScheduler* g_current = nullptr;
constexpr double kTimeTolerance = 1e-9;

}  // namespace

TaskScheduler::TaskScheduler(const Clock& clock) : _clock(clock) { g_current = this; }

TaskScheduler::~TaskScheduler() {
    shutdown();
    if (g_current == this) g_current = nullptr;
}

TaskScheduler* TaskScheduler::current() { return g_current; }

bool TaskScheduler::enterSuspend(const std::shared_ptr<TaskStateBase>& state) {
    state->suspended = true;
    // The new number makes wake-ups left over from earlier waits stale, so this must come before
    // schedule or resumeSoon copies it.
    ++state->waitSeq;
    if (!state->killRequested) return true;
    if (g_current) g_current->_zombies.push_back(state);
    return false;
}

void TaskScheduler::schedule(const std::shared_ptr<TaskStateBase>& state, double interval,
                             ClockCondition condition, std::stop_token token) {
    if (interval < 0.0) interval = 0.0;
    _waits.push_back({state, state->waitSeq, _clock.realtimeExact() + interval, interval, condition,
                      std::move(token)});
}

void TaskScheduler::resumeSoon(const std::shared_ptr<TaskStateBase>& state) {
    _waits.push_back({state, state->waitSeq, _clock.realtimeExact(), 0.0, {}, {}});
}

bool TaskScheduler::conditionHolds(const Clock& clock, ClockCondition condition) {
    switch (condition.source) {
        case ClockCondition::Source::None: return true;
        case ClockCondition::Source::ScaledTime: return clock.time() > condition.threshold;
        case ClockCondition::Source::UnscaledTime: return clock.unscaledTime() > condition.threshold;
        case ClockCondition::Source::FrameCount:
            return static_cast<float>(clock.frameCount()) > condition.threshold;
    }
    return true;
}

void TaskScheduler::runDue() {
    // Wake-ups added while this runs wait for the next frame.
    std::swap(_waits, _polling);
    const double now = _clock.realtimeExact();
    for (auto& wake : _polling) {
        TaskStateBase& state = *wake.state;
        // Drops a wake-up whose frame is gone or has moved on: one recorded with number 3 is
        // ignored once waitSeq is 4.
        if (!state.frame || !state.suspended || state.waitSeq != wake.seq) continue;
        // A requested stop bypasses both the due time and the condition, so the task resumes at
        // this poll.
        if (!wake.token.stop_requested()) {
            if (now + kTimeTolerance < wake.due) {
                _waits.push_back(std::move(wake));
                continue;
            }
            if (!conditionHolds(_clock, wake.condition)) {
                // Counts from now, not from the old due time: with interval 0.5, a failed test at
                // 3.2 is repeated from 3.7.
                wake.due = now + wake.interval;
                _waits.push_back(std::move(wake));
                continue;
            }
        }
        state.frame.resume();
    }
    _polling.clear();
    reapZombies();
}

void TaskScheduler::detach(std::shared_ptr<TaskStateBase> state) {
    state->detached = true;
    TaskStateBase* key = state.get();
    _detached.emplace(key, std::move(state));
}

void TaskScheduler::forget(TaskStateBase* state) { _detached.erase(state); }

void TaskScheduler::kill(const std::shared_ptr<TaskStateBase>& state) {
    if (!state || !state->frame || state->done()) return;
    if (!state->suspended) {
        // It is running right now (it destroyed its own owner): stop it at its next wait.
        state->killRequested = true;
        return;
    }
    // Destroying the frame and leaving the detached set both release references; this one keeps
    // the state alive until the end.
    auto keep = state;
    std::shared_ptr<TaskStateBase> parent = std::move(state->continuationState);
    state->continuation = {};
    state->status = TaskStateBase::Status::Cancelled;
    // Emptied before the destroy, so a destructor that kills this task again returns at the first
    // check.
    auto frame = std::exchange(state->frame, {});
    frame.destroy();
    if (g_current) {
        if (state->detached) g_current->forget(state.get());
        // The parent was waiting on this task; once resumed, its awaiter finds the Cancelled
        // status and throws OperationCancelled.
        if (parent && parent->frame) g_current->resumeSoon(parent);
    }
}

void TaskScheduler::reapZombies() {
    while (!_zombies.empty()) {
        auto zombies = std::move(_zombies);
        _zombies.clear();
        for (auto& z : zombies) {
            z->killRequested = false;
            kill(z);
        }
    }
}

void TaskScheduler::shutdown() {
    reapZombies();
    // Destroying a frame can drop more tasks into the detached set; repeat until none is left.
    for (int round = 0; round < 64 && !_detached.empty(); ++round) {
        auto detached = std::move(_detached);
        _detached.clear();
        for (auto& [key, state] : detached) {
            // Otherwise kill would only set killRequested and wait for a suspension that never
            // comes.
            if (state->frame && !state->suspended) state->suspended = true;  // nothing runs now
            kill(state);
        }
        reapZombies();
    }
    _waits.clear();
    _polling.clear();
}

namespace detail {

void releaseTask(std::shared_ptr<TaskStateBase> state) {
    if (!state->done()) {
        if (!state->frame) return;
        // Without a scheduler nothing could own or resume the task, so it is destroyed just like
        // an awaited one.
        if (state->awaited || !TaskScheduler::current()) {
            TaskScheduler::kill(state);
        } else {
            TaskScheduler::current()->detach(std::move(state));
        }
        return;
    }
    // Awaiting the task or reading its error marks it observed, which leaves the failure to that
    // reader instead of the log.
    if (state->status == TaskStateBase::Status::Failed && !state->observed) Log::exception(state->error);
}

}  // namespace detail

}  // namespace engine

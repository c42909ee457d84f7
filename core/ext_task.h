#pragma once

#include <exception>
#include <functional>
#include <stop_token>

#include "engine/errors.h"
#include "engine/log.h"
#include "engine/tasks/task.h"
#include "engine/tasks/task_scheduler.h"

namespace kelvaro {

// The waits every timed flow of the game is written with. They poll on the engine clock and
// share one cancellation.
class ExtTask {
public:
    // The cancellation shared by every wait.
    static std::stop_source& globalToken();

    // Ends once `predicate` holds (tested at once, then after every `sleep` ms of real time),
    // after running `call`.
    static engine::Task<> WaitUntil(std::function<bool()> predicate, int sleep = 100, std::function<void()> call = {});
    // Ends `delayFrames` frames later; 0 or fewer end before the caller's next statement.
    static engine::Task<> WaitFrames(int delayFrames = 1, int sleep = 1, std::function<void()> call = {});
    // Ends once the game clock (or the unscaled clock) has passed `delaySeconds`; never in the
    // frame it started in.
    static engine::Task<> WaitSeconds(float delaySeconds, bool unscaled = false, std::function<void()> call = {});
    static engine::Task<> WaitInstant();

    // Awaits `task`; a failure is written to the log (each inner failure of a combined one) and
    // the wait ends normally, as it does on cancellation.
    template <class T>
    static engine::Task<> CaptureErrors(engine::Task<T> task) {
        try {
            co_await task;
        } catch (const engine::OperationCancelled&) {
        } catch (...) {
            LogFailure(std::current_exception());
        }
    }
    static void LogFailure(const std::exception_ptr& failure);

    // Marks a task that the caller starts and does not await.
    template <class T>
    static void NoWait(engine::Task<T> task) {
        std::move(task).forget();
    }
    template <class T>
    [[deprecated("use NoWait()")]] static void Skip(engine::Task<T> task) {
        std::move(task).forget();
    }

    // Cancels every pending wait (outside batch mode) and starts a fresh cancellation.
    static void ResetGlobalToken();

private:
    static engine::Task<> PollClock(engine::TaskScheduler::ClockCondition condition, int sleep,
                                    std::function<void()> call);
};

}  // namespace kelvaro

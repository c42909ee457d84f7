/*
 * Timed waits written as coroutines around one shared stop source. The predicate wait sleeps in
 * real time between tests, while the frame and second waits turn their delay into an absolute
 * clock bound and hand it to PollClock. A polling wait takes its token when it begins, so a reset
 * that swaps the source still reaches it. Once cancelled it throws OperationCancelled and skips
 * its callback, and LogFailure passes over that exception in silence.
 */
#include "core/ext_task.h"

#include "engine/engine.h"
#include "engine/tasks/wait.h"

namespace kelvaro {
namespace {

// A sleep of 0 ms or less would spin the main thread forever; it waits for the next frame.
double sleepSeconds(int sleepMs) { return sleepMs > 0 ? sleepMs / 1000.0 : 0.0; }

}  // namespace

std::stop_source& ExtTask::globalToken() {
    static std::stop_source source;
    return source;
}

engine::Task<> ExtTask::WaitUntil(std::function<bool()> predicate, int sleep, std::function<void()> call) {
    const std::stop_token token = globalToken().get_token();
    if (token.stop_requested()) throw engine::OperationCancelled();
    while (!predicate()) {
        co_await engine::sleepRealtime(sleepSeconds(sleep), token);
    }
    // The token may have been stopped while the predicate ran; the callback must not run after
    // that.
    if (token.stop_requested()) throw engine::OperationCancelled();
    if (call) call();
}

engine::Task<> ExtTask::PollClock(engine::TaskScheduler::ClockCondition condition, int sleep,
                                  std::function<void()> call) {
    // The same polling as WaitUntil; the scheduler tests the clock itself between polls.
    const std::stop_token token = globalToken().get_token();
    if (token.stop_requested()) throw engine::OperationCancelled();
    co_await engine::ScheduledWait(sleepSeconds(sleep), condition, token);
    if (token.stop_requested()) throw engine::OperationCancelled();
    if (call) call();
}

engine::Task<> ExtTask::WaitFrames(int delayFrames, int sleep, std::function<void()> call) {
    using Source = engine::TaskScheduler::ClockCondition::Source;
    // The bound is fixed at the call. At frame 100 a delay of 1 gives 100, while a delay of 0
    // gives 99, which the clock has already passed.
    const float endFrame = static_cast<float>(engine::Engine::current().clock().frameCount() + delayFrames - 1);
    return PollClock({Source::FrameCount, endFrame}, sleep, std::move(call));
}

engine::Task<> ExtTask::WaitSeconds(float delaySeconds, bool unscaled, std::function<void()> call) {
    using Source = engine::TaskScheduler::ClockCondition::Source;
    const auto& clock = engine::Engine::current().clock();
    const float endTime = (unscaled ? clock.unscaledTime() : clock.time()) + delaySeconds;
    return PollClock({unscaled ? Source::UnscaledTime : Source::ScaledTime, endTime}, 1, std::move(call));
}

engine::Task<> ExtTask::WaitInstant() { return engine::Task<>::completed(); }

void ExtTask::LogFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const engine::AggregateError& aggregate) {
        // Combined failures can nest, so each inner one is unpacked by the same rules.
        for (const auto& inner : aggregate.inner()) LogFailure(inner);
    } catch (const engine::OperationCancelled&) {
    } catch (...) {
        engine::Log::exception(failure);
    }
}

void ExtTask::ResetGlobalToken() {
    auto* e = engine::Engine::tryCurrent();
    auto& source = globalToken();
    // The stop must come before the swap: pending waits hold tokens of the old source, and the new
    // one cannot reach them.
    if (!(e && e->isBatchMode()) && !source.stop_requested()) source.request_stop();
    source = std::stop_source();
}

}  // namespace kelvaro

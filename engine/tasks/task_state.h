#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>

namespace engine {

// The shared record of one coroutine task. It outlives the coroutine frame, so whoever holds the
// task can read the outcome after the frame is gone, and a frame that was destroyed reads as
// `frame == nullptr` instead of dangling.
struct TaskStateBase {
    enum class Status : std::uint8_t { Running, Succeeded, Failed, Cancelled };

    virtual ~TaskStateBase() = default;

    bool done() const noexcept { return status != Status::Running; }

    Status status = Status::Running;
    bool detached = false;       // no Task handle owns it; the scheduler keeps it running
    bool observed = false;       // someone awaited it or read its outcome
    bool awaited = false;        // a frame has awaited it at least once
    bool suspended = false;      // parked at one of our awaiters
    bool killRequested = false;  // destroy at its next suspension
    std::uint32_t waitSeq = 0;   // bumps at each suspension; stale wake-ups compare unequal
    std::coroutine_handle<> frame;
    std::coroutine_handle<> continuation;
    std::shared_ptr<TaskStateBase> continuationState;
    std::exception_ptr error;
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};

template <>
struct TaskState<void> : TaskStateBase {};

}  // namespace engine

#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/errors.h"
#include "engine/log.h"
#include "engine/scene/object.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/tasks/task_state.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

class TaskPromiseBase {
public:
    struct InitialAwaiter {
        bool run;
        bool await_ready() const noexcept { return run; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) const noexcept {
            // The owner was already gone: the body never runs.
            auto state = h.promise().state();
            state->status = TaskStateBase::Status::Cancelled;
            state->frame = {};
            h.destroy();
        }
        void await_resume() const noexcept {}
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) const noexcept {
            std::shared_ptr<TaskStateBase> state = h.promise().state();
            std::coroutine_handle<> next = std::exchange(state->continuation, {});
            state->continuationState.reset();
            state->frame = {};
            h.destroy();  // nothing of the frame is touched after this
            if (state->detached) {
                if (state->status == TaskStateBase::Status::Failed) Log::exception(state->error);
                if (auto* scheduler = TaskScheduler::current()) scheduler->forget(state.get());
            }
            return next ? next : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    InitialAwaiter initial_suspend() const noexcept { return {!_ownerGone}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }

    void unhandled_exception() noexcept {
        _state->error = std::current_exception();
        try {
            throw;
        } catch (const OperationCancelled&) {
            _state->status = TaskStateBase::Status::Cancelled;
        } catch (...) {
            _state->status = TaskStateBase::Status::Failed;
        }
    }

    const std::shared_ptr<TaskStateBase>& state() const { return _state; }

protected:
    ~TaskPromiseBase() {
        if (_state) _state->frame = {};
    }

    template <class Param>
    void bindIfOwner(Param& param) {
        using Plain = std::remove_cv_t<Param>;
        if constexpr (std::is_base_of_v<Object, Plain>) {
            auto& owner = const_cast<Object&>(static_cast<const Object&>(param));
            if (owner.isDestroyed()) _ownerGone = true;
            else owner.bindTask(_state);
        }
    }

    std::shared_ptr<TaskStateBase> _state;
    bool _ownerGone = false;
};

// What the promises of every result type share: their state and their owner bindings.
template <class Derived, class T>
class TaskPromiseOf : public TaskPromiseBase {
public:
    TaskPromiseOf() { init(); }
    // A coroutine dies with every scene object it takes by reference, the component of a member
    // coroutine included: it could not touch them safely once they are gone.
    template <class... Params>
    explicit TaskPromiseOf(Params&... params) {
        init();
        (bindIfOwner(params), ...);
    }

    Task<T> get_return_object() { return Task<T>(std::static_pointer_cast<TaskState<T>>(_state)); }

protected:
    TaskState<T>& typed() { return static_cast<TaskState<T>&>(*_state); }

private:
    void init() {
        _state = std::make_shared<TaskState<T>>();
        _state->frame = std::coroutine_handle<Derived>::from_promise(static_cast<Derived&>(*this));
    }
};

template <class T>
class TaskPromise : public TaskPromiseOf<TaskPromise<T>, T> {
public:
    using TaskPromiseOf<TaskPromise<T>, T>::TaskPromiseOf;

    template <class U>
    void return_value(U&& value) {
        this->typed().value.emplace(std::forward<U>(value));
        this->_state->status = TaskStateBase::Status::Succeeded;
    }
};

template <>
class TaskPromise<void> : public TaskPromiseOf<TaskPromise<void>, void> {
public:
    using TaskPromiseOf<TaskPromise<void>, void>::TaskPromiseOf;

    void return_void() { _state->status = TaskStateBase::Status::Succeeded; }
};

// Suspends the awaiting frame on `child` until it ends.
template <class T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> child) : _child(std::move(child)) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    ~TaskAwaiter() {
        // The awaiting frame is being destroyed while parked here: the child must not resume it.
        if (_registered && _child) {
            _child->continuation = {};
            _child->continuationState.reset();
        }
    }

    bool await_ready() const noexcept {
        if (!_child) return true;
        _child->observed = true;
        _child->awaited = true;
        return _child->done();
    }

    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        const auto& self = h.promise().state();
        if (!TaskScheduler::enterSuspend(self)) return true;
        _self = self;
        _child->continuation = h;
        _child->continuationState = self;
        _registered = true;
        return true;
    }

    T await_resume() {
        _registered = false;
        if (_self) _self->suspended = false;
        if (!_child) {
            if constexpr (std::is_void_v<T>) return;
            else return T{};
        }
        switch (_child->status) {
            case TaskStateBase::Status::Failed:
                std::rethrow_exception(_child->error);
            case TaskStateBase::Status::Cancelled:
            case TaskStateBase::Status::Running:  // its frame was destroyed under it
                throw OperationCancelled();
            case TaskStateBase::Status::Succeeded:
                break;
        }
        if constexpr (!std::is_void_v<T>) return std::move(*_child->value);
    }

private:
    std::shared_ptr<TaskState<T>> _child;
    std::shared_ptr<TaskStateBase> _self;
    bool _registered = false;
};

void releaseTask(std::shared_ptr<TaskStateBase> state);

}  // namespace detail

// A coroutine that starts at once, runs on the main thread and is resumed only by the frame
// loop. Dropping a running task does not stop it: it keeps running under the scheduler, and a
// failure nobody awaits is logged. A task awaited by a frame that is destroyed dies with it.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}
    Task(Task&& other) noexcept = default;
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            release();
            _state = std::move(other._state);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { release(); }

    // An already completed task.
    template <class U = T, class = std::enable_if_t<std::is_void_v<U>>>
    static Task completed() {
        auto state = std::make_shared<TaskState<void>>();
        state->status = TaskStateBase::Status::Succeeded;
        return Task(std::move(state));
    }
    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    static Task fromResult(U value) {
        auto state = std::make_shared<TaskState<T>>();
        state->value.emplace(std::move(value));
        state->status = TaskStateBase::Status::Succeeded;
        return Task(std::move(state));
    }

    bool valid() const { return static_cast<bool>(_state); }
    bool isDone() const { return !_state || _state->done(); }
    bool isSucceeded() const { return !_state || _state->status == TaskStateBase::Status::Succeeded; }
    bool isFailed() const { return _state && _state->status == TaskStateBase::Status::Failed; }
    bool isCancelled() const { return _state && _state->status == TaskStateBase::Status::Cancelled; }
    std::exception_ptr error() const {
        if (!_state) return {};
        _state->observed = true;
        return _state->error;
    }
    // The result of a task that succeeded.
    template <class U = T, class = std::enable_if_t<!std::is_void_v<U>>>
    const U& result() const {
        _state->observed = true;
        return *_state->value;
    }

    // Lets it run to its end without a holder.
    void forget() && { release(); }

    const std::shared_ptr<TaskState<T>>& state() const { return _state; }

    detail::TaskAwaiter<T> operator co_await() const& { return detail::TaskAwaiter<T>(_state); }

private:
    void release() {
        if (_state) detail::releaseTask(std::move(_state));
        _state.reset();
    }

    std::shared_ptr<TaskState<T>> _state;
};

}  // namespace engine

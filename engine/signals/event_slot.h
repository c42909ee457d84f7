#pragma once

#include <utility>

#include "engine/signals/handler_list.h"
#include "engine/signals/signal_registry.h"

namespace engine {

// An event of a signal hub: handlers run synchronously in the order they were added. Raising an
// empty slot does nothing. A handler that throws is logged and the others still run.
template <class... Args>
class EventSlot : public SignalSlotBase {
public:
    using Handler = Delegate<void(Args...)>;

    void add(Handler handler) { _handlers.add(std::move(handler)); }
    // Takes out the last registration equal to `handler`; nothing when there is none.
    void remove(const Handler& handler) { _handlers.remove(handler); }
    // Replaces every handler: for slots that one service fills whole.
    void assign(Handler handler) { _handlers.assign(std::move(handler)); }
    EventSlot& operator=(Handler handler) {
        assign(std::move(handler));
        return *this;
    }
    void clear() override { _handlers.clear(); }
    bool empty() const { return _handlers.empty(); }
    explicit operator bool() const { return !empty(); }
    std::size_t count() const { return _handlers.count(); }

    void raise(Args... args) {
        _handlers.forEach([&](const Handler& h) { callGuarded(h, args...); });
    }
    void operator()(Args... args) { raise(std::forward<Args>(args)...); }

private:
    static void callGuarded(const Handler& h, Args&... args);

    HandlerList<void(Args...)> _handlers;
};

// A look-up of a signal hub: the providers are called in order and the last one's answer is the
// result, so the most recently added provider answers; with none, the empty value of R.
template <class R, class... Args>
class LookupSlot : public SignalSlotBase {
public:
    using Provider = Delegate<R(Args...)>;

    void add(Provider provider) { _providers.add(std::move(provider)); }
    void remove(const Provider& provider) { _providers.remove(provider); }
    void assign(Provider provider) { _providers.assign(std::move(provider)); }
    void clear() override { _providers.clear(); }
    bool empty() const { return _providers.empty(); }
    explicit operator bool() const { return !empty(); }
    std::size_t count() const { return _providers.count(); }

    R call(Args... args) {
        R result{};
        _providers.forEach([&](const Provider& p) { result = p(args...); });
        return result;
    }
    R operator()(Args... args) { return call(std::forward<Args>(args)...); }

private:
    HandlerList<R(Args...)> _providers;
};

}  // namespace engine

#include "engine/log.h"

namespace engine {

template <class... Args>
void EventSlot<Args...>::callGuarded(const Handler& h, Args&... args) {
    try {
        h(args...);
    } catch (...) {
        Log::exception(std::current_exception());
    }
}

}  // namespace engine

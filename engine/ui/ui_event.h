#pragma once

#include <cstddef>
#include <utility>

#include "engine/scene/world.h"
#include "engine/signals/delegate.h"
#include "engine/signals/handler_list.h"

namespace engine {

// A widget's listener list (a button's clicks, a slider's value). Listeners may be added and
// removed at any time, inside an invocation too: one removed then does not run later in it, one
// added waits for the next. A listener that throws is logged and the others still run.
template <class... Args>
class UiEvent {
public:
    using Listener = Delegate<void(Args...)>;

    void addListener(Listener listener) { _listeners.add(std::move(listener)); }
    // Takes out the last registration equal to `listener`; false when there is none.
    bool removeListener(const Listener& listener) { return _listeners.remove(listener); }
    void removeAllListeners() { _listeners.clear(); }
    std::size_t listenerCount() const { return _listeners.count(); }

    void invoke(Args... args) {
        _listeners.forEach([&](const Listener& l) { World::guarded([&] { l(args...); }); });
    }

private:
    HandlerList<void(Args...)> _listeners;
};

}  // namespace engine

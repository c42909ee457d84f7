#pragma once

#include <cstddef>
#include <deque>
#include <utility>

#include "engine/signals/delegate.h"

namespace engine {

// The ordered handlers of a slot. Duplicates are allowed; removing takes out the last equal one.
// During a raise, a removed handler does not run later in that raise and an added one waits for
// the next. Raising allocates nothing.
template <class Signature>
class HandlerList {
public:
    using Handler = Delegate<Signature>;

    void add(Handler handler) { _entries.push_back({std::move(handler), false}); }

    bool remove(const Handler& handler) {
        for (std::size_t i = _entries.size(); i-- > 0;) {
            auto& e = _entries[i];
            if (!e.removed && e.handler == handler) {
                drop(i);
                return true;
            }
        }
        return false;
    }

    // Replaces every handler with `handler` (none when empty).
    void assign(Handler handler) {
        clear();
        if (handler) add(std::move(handler));
    }

    void clear() {
        if (_depth == 0) {
            _entries.clear();
            _dirty = false;
            return;
        }
        for (auto& e : _entries) e.removed = true;
        _dirty = true;
    }

    bool empty() const { return countLive() == 0; }
    std::size_t count() const { return countLive(); }

    // Calls `f(handler)` for each handler present when the walk began, skipping those removed since
    // and those whose target object is gone.
    template <class F>
    void forEach(F&& f) {
        ++_depth;
        struct Exit {
            HandlerList* list;
            ~Exit() {
                if (--list->_depth == 0) list->compact();
            }
        } exit{this};
        const std::size_t n = _entries.size();
        for (std::size_t i = 0; i < n; ++i) {
            auto& e = _entries[i];  // a deque keeps it in place while handlers add more
            if (e.removed) continue;
            if (!e.handler.targetAlive()) {
                drop(i);
                continue;
            }
            f(e.handler);
        }
    }

private:
    struct Entry {
        Handler handler;
        bool removed;
    };

    std::size_t countLive() const {
        std::size_t n = 0;
        for (const auto& e : _entries) n += (!e.removed && e.handler.targetAlive()) ? 1 : 0;
        return n;
    }
    void drop(std::size_t i) {
        _entries[i].removed = true;
        _dirty = true;
        if (_depth == 0) compact();
    }
    void compact() {
        if (!_dirty) return;
        std::deque<Entry> kept;
        for (auto& e : _entries) {
            if (!e.removed) kept.push_back(std::move(e));
        }
        _entries = std::move(kept);
        _dirty = false;
    }

    std::deque<Entry> _entries;
    int _depth = 0;
    bool _dirty = false;
};

}  // namespace engine

#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace kelvaro {

// A first-in first-out queue of actions that any thread may append to and the main thread drains.
class ActionQueue {
public:
    void Enqueue(std::function<void()> action) {
        std::lock_guard lock(_mutex);
        _items.push_back(std::move(action));
    }
    bool TryDequeue(std::function<void()>& out) {
        std::lock_guard lock(_mutex);
        if (_items.empty()) return false;
        out = std::move(_items.front());
        _items.pop_front();
        return true;
    }
    bool IsEmpty() const {
        std::lock_guard lock(_mutex);
        return _items.empty();
    }
    std::size_t Count() const {
        std::lock_guard lock(_mutex);
        return _items.size();
    }

private:
    mutable std::mutex _mutex;
    std::deque<std::function<void()>> _items;
};

}  // namespace kelvaro

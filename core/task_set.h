#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/task_delegate.h"

namespace kelvaro {

// The handlers of one order key: a set (an equal handler is not added twice) that iterates in
// insertion order.
template <class V>
class TaskSet {
public:
    bool Add(const TaskDelegate<V>& handler) {
        if (Contains(handler)) return false;
        _items.push_back(handler);
        return true;
    }
    bool Remove(const TaskDelegate<V>& handler) {
        auto it = std::find(_items.begin(), _items.end(), handler);
        if (it == _items.end()) return false;
        _items.erase(it);
        return true;
    }
    bool Contains(const TaskDelegate<V>& handler) const {
        return std::find(_items.begin(), _items.end(), handler) != _items.end();
    }
    void Clear() { _items.clear(); }
    std::size_t Count() const { return _items.size(); }
    bool Empty() const { return _items.empty(); }
    const std::vector<TaskDelegate<V>>& Items() const { return _items; }

private:
    std::vector<TaskDelegate<V>> _items;
};

}  // namespace kelvaro

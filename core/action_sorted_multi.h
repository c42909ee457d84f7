#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "core/action_sorted_base.h"

namespace kelvaro {

// One ordered event per view id, each created on first use.
template <class V>
class ActionSortedMulti : public ActionSortedBase<V> {
public:
    ActionSortedMulti() = default;
    template <class U, class = std::enable_if_t<std::conjunction_v<
                           std::negation<std::is_same<std::decay_t<U>, ActionSortedMulti>>, std::is_convertible<U&&, V>>>>
    explicit ActionSortedMulti(U&& value) : hasBuffer(true), defaultValue(std::forward<U>(value)) {}

    ActionSorted<V>& GetActionSorted(std::string_view viewId) override {
        auto it = actionSortedMulti.find(viewId);
        if (it == actionSortedMulti.end()) it = CreateId(viewId);
        return it->second;
    }
    // Drops every view, handlers and buffers alike; a later use starts a fresh view.
    void ClearAll() override { actionSortedMulti.clear(); }

    std::map<std::string, ActionSorted<V>, std::less<>> actionSortedMulti;
    bool hasBuffer = false;
    V defaultValue{};

private:
    auto CreateId(std::string_view viewId) {
        return hasBuffer ? actionSortedMulti.emplace(std::string(viewId), ActionSorted<V>(defaultValue)).first
                         : actionSortedMulti.emplace(std::string(viewId), ActionSorted<V>()).first;
    }
};

}  // namespace kelvaro

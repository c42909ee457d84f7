/*
 * Holds a single event and ignores the id it is asked for, so a handler registered under one id
 * also runs for an invoke under another.
 */
#pragma once

#include <type_traits>

#include "core/action_sorted_base.h"

namespace kelvaro {

// One ordered event that serves every view id.
template <class V>
class ActionSortedSingle : public ActionSortedBase<V> {
public:
    ActionSortedSingle() = default;
    // Excluding the class's own type keeps this forwarding constructor from competing with the
    // copy constructor when the source is a non-const object.
    template <class U, class = std::enable_if_t<std::conjunction_v<
                           std::negation<std::is_same<std::decay_t<U>, ActionSortedSingle>>, std::is_convertible<U&&, V>>>>
    explicit ActionSortedSingle(U&& defaultValue) : actionSortedSingle(V(std::forward<U>(defaultValue))) {}

    ActionSorted<V>& GetActionSorted(std::string_view) override { return actionSortedSingle; }
    void ClearAll() override { actionSortedSingle.Clear(); }

    ActionSorted<V> actionSortedSingle;
};

}  // namespace kelvaro

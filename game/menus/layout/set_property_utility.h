#pragma once

#include <utility>

namespace hexring {

// Assign-if-changed helpers for property setters that must only react to a real change.
class SetPropertyUtility {
public:
    // False when `current` already equals `value`; else assigns it and answers true.
    template <class T>
    static bool SetStruct(T& current, T value) {
        if (current == value) return false;
        current = std::move(value);
        return true;
    }
};

}  // namespace hexring

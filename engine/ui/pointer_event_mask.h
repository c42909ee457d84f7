/*
 * Holds a set of pointer event kinds as the bits of one unsigned value. A single kind converts
 * implicitly, and joined kinds are tested one at a time with has.
 */
#pragma once

#include "engine/ui/pointer_event_type.h"

namespace engine {

// A set of pointer event kinds: one kind, or kinds joined with `|`.
class PointerEventMask {
public:
    constexpr PointerEventMask() = default;
    constexpr PointerEventMask(PointerEventType type) : _bits(static_cast<unsigned>(type)) {}

    constexpr bool has(PointerEventType type) const { return (_bits & static_cast<unsigned>(type)) != 0; }
    constexpr bool empty() const { return _bits == 0; }
    constexpr bool operator==(const PointerEventMask&) const = default;

    friend constexpr PointerEventMask operator|(PointerEventMask a, PointerEventMask b) {
        PointerEventMask m;
        m._bits = a._bits | b._bits;
        return m;
    }

private:
    unsigned _bits = 0;
};

// A scoped enum has no built-in |, so this lifts both kinds into masks: Down | Click gives 1 | 4 =
// 5.
constexpr PointerEventMask operator|(PointerEventType a, PointerEventType b) {
    return PointerEventMask(a) | PointerEventMask(b);
}

}  // namespace engine

#pragma once

namespace engine {

// The pointer events a handler can take, as bit flags so a handler can name several.
enum class PointerEventType : unsigned {
    Down = 1u << 0,
    Up = 1u << 1,
    Click = 1u << 2,
    BeginDrag = 1u << 3,
    Drag = 1u << 4,
    EndDrag = 1u << 5,
};

constexpr unsigned operator|(PointerEventType a, PointerEventType b) {
    return static_cast<unsigned>(a) | static_cast<unsigned>(b);
}
constexpr unsigned operator|(unsigned a, PointerEventType b) { return a | static_cast<unsigned>(b); }

}  // namespace engine

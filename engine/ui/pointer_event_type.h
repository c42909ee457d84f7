#pragma once

namespace engine {

// The pointer events a handler can take; a PointerEventMask names several.
enum class PointerEventType : unsigned {
    Down = 1u << 0,
    Up = 1u << 1,
    Click = 1u << 2,
    BeginDrag = 1u << 3,
    Drag = 1u << 4,
    EndDrag = 1u << 5,
};

}  // namespace engine

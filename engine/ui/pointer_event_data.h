#pragma once

#include "engine/math/vector2.h"
#include "engine/ref.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class GameObject;

// What one pointer is doing, handed to every handler of its events. Positions are screen points.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    // The movement since this pointer's previous event.
    Vector2 delta;
    Vector2 pressPosition;
    float pressTime = 0.0f;  // unscaled seconds
    bool pressed = false;
    bool dragging = false;
    // Still a tap: it turns false for good once a drag begins.
    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0.0f;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that took the press (its down handler, else its click handler).
    Ref<GameObject> pointerPress;
    // The topmost object hit by the press, handler or not.
    Ref<GameObject> rawPointerPress;
    // The object that takes this press's drags.
    Ref<GameObject> pointerDrag;
};

}  // namespace engine

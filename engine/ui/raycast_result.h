#pragma once

#include "engine/math/vector2.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"

namespace engine {

class Canvas;
class Graphic;

// One element under a pointer, as a raycast lists them (topmost first).
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;  // the canvas that draws it
    int sortingOrder = 0;
    int depth = 0;  // its drawing position within that canvas: higher is drawn later, on top
    Vector2 screenPosition;

    bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine

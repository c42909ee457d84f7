#pragma once

#include "engine/math/vector2.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace kelvaro {

// Scroll-view helpers of the map screens.
class ScrollRectExtensions {
public:
    // The content position that brings `child` to the viewport's origin:
    // -(viewport local position + child local position + offset), in x and y. A scroll view
    // without a viewport uses its own object's position.
    static engine::Vector2 GetSnapToPositionToBringChildIntoView(const engine::ScrollRect& instance,
                                                                  const engine::RectTransform& child,
                                                                  engine::Vector2 offset);
};

}  // namespace kelvaro

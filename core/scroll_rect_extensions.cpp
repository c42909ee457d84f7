/*
 * Computes the content position for a scroll view from the local positions of the viewport and the
 * child; it only returns the value and moves nothing.
 */
#include "core/scroll_rect_extensions.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace kelvaro {

engine::Vector2 ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(const engine::ScrollRect& instance,
                                                                             const engine::RectTransform& child,
                                                                             engine::Vector2 offset) {
    const engine::Vector3 viewport = instance.viewRect().gameObject().transform().localPosition();
    const engine::Vector3 local = child.gameObject().transform().localPosition();
    // With the viewport at x 10, the child at x 200 and an offset of 5, x becomes -215.
    return {-(viewport.x + local.x + offset.x), -(viewport.y + local.y + offset.y)};
}

}  // namespace kelvaro

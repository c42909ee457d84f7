#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/rendering/skinned_mesh_renderer.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class Scrollbar;
class Slider;
class Text;
}  // namespace engine

namespace kelvaro {

// Tweens of UI and mesh values, and the direction and proximity helpers of the UI and map code.
class EUtilities {
public:
    // Value tweens over `duration` seconds from the current value, with the widget as their target
    // so they can be found and killed by it (and die with it).
    static engine::Tween TweenFade(engine::Text& target, float endValue, float duration);
    static engine::Tween TweenColor(engine::Text& target, engine::Color endValue, float duration);
    // Reveals `endValue` from the current text, as the library's string tween does.
    static engine::Tween TweenText(engine::Text& target, std::string endValue, float duration);
    static engine::Tween TweenValue(engine::Slider& target, float endValue, float duration);
    static engine::Tween TweenScrollValue(engine::Scrollbar& target, float endValue, float duration);
    static engine::Tween TweenFillAmount(engine::Image& target, float endValue, float duration);

    // Each component as its sign: -1, 0 or 1.
    static engine::Vector3 ConvertDirection(engine::Vector3 v);
    static engine::Vector2 ConvertDirection(engine::Vector2 v);

    // Tweens the weight of blend shape `index` of `target` from its value when the tween starts to
    // `endValue` over `duration` seconds; the renderer is the tween's target. A shape the mesh does
    // not have is logged and gives an empty tween handle.
    static engine::Tween TweenBlendShape(engine::SkinnedMeshRenderer& target, float endValue, float duration, int index);

    // Whether some point of `others` (integer x and y, as grid cells are) lies within
    // `distanceThreshold` of `source`, tried in list order. False for an empty list.
    template <class Points, class Point>
    static bool HasNearestElement(const Points& others, const Point& source, float distanceThreshold) {
        for (const auto& other : others) {
            // Widened so far-apart cells cannot overflow.
            const double dx = static_cast<double>(static_cast<std::int64_t>(other.x) - source.x);
            const double dy = static_cast<double>(static_cast<std::int64_t>(other.y) - source.y);
            if (std::sqrt(dx * dx + dy * dy) <= distanceThreshold) return true;
        }
        return false;
    }
};

}  // namespace kelvaro

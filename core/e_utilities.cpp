/*
 * Builds tweens for UI widgets and blend shapes, and reduces vectors to their signs. The widget
 * methods supply a getter, a setter and an end value to tweenOf, which adds the weak handle and
 * registers the widget as the tween's target. TweenBlendShape follows the same pattern by hand,
 * after checking its index. The callbacks run after these methods have returned, so they capture
 * by value and look the object up again at each step.
 */
#include "core/e_utilities.h"

#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/ref.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace kelvaro {
namespace {

// Gives the sign of a number as 1, -1 or 0. NaN fails both comparisons and so gives 0.
float direction(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

// A tween of one value of `target`, read and written through a weak handle, so a step after the
// widget is gone touches nothing.
template <class V, class W, class Get, class Set>
engine::Tween tweenOf(W& target, V end, float duration, Get get, Set set) {
    // Both callbacks copy this handle. A plain reference to the widget could dangle, because the
    // tween may outlive it.
    engine::Ref<W> ref(target);
    return engine::Tweens::to<V>(
               [ref, get]() -> V {
                   W* w = ref.get();
                   // The getter has to return something even when the widget is gone, so it gives
                   // an empty value, such as 0 for a float.
                   return w ? get(*w) : V{};
               },
               [ref, set](V v) {
                   if (W* w = ref.get()) set(*w, std::move(v));
               },
               std::move(end), duration)
        .setTarget(target);
}

}  // namespace

// Each component is handled alone, so (0.3, -5, 0) becomes (1, -1, 0). The result is not
// normalized: a diagonal is longer than 1.
engine::Vector3 EUtilities::ConvertDirection(engine::Vector3 v) { return {direction(v.x), direction(v.y), direction(v.z)}; }

engine::Vector2 EUtilities::ConvertDirection(engine::Vector2 v) { return {direction(v.x), direction(v.y)}; }

engine::Tween EUtilities::TweenFade(engine::Text& target, float endValue, float duration) {
    return tweenOf<float>(target, endValue, duration, [](engine::Text& t) { return t.alpha(); },
                          [](engine::Text& t, float v) { t.setAlpha(v); });
}

engine::Tween EUtilities::TweenColor(engine::Text& target, engine::Color endValue, float duration) {
    return tweenOf<engine::Color>(target, endValue, duration, [](engine::Text& t) { return t.color(); },
                                  [](engine::Text& t, engine::Color c) { t.setColor(c); });
}

engine::Tween EUtilities::TweenText(engine::Text& target, std::string endValue, float duration) {
    // The type argument is spelled out because it selects what is tweened and cannot be deduced
    // from the getter and setter. The strings are moved along to avoid copies.
    return tweenOf<std::string>(target, std::move(endValue), duration, [](engine::Text& t) { return t.text(); },
                                [](engine::Text& t, std::string s) { t.setText(std::move(s)); });
}

engine::Tween EUtilities::TweenValue(engine::Slider& target, float endValue, float duration) {
    return tweenOf<float>(target, endValue, duration, [](engine::Slider& s) { return s.value(); },
                          [](engine::Slider& s, float v) { s.setValue(v); });
}

engine::Tween EUtilities::TweenScrollValue(engine::Scrollbar& target, float endValue, float duration) {
    return tweenOf<float>(target, endValue, duration, [](engine::Scrollbar& s) { return s.value(); },
                          [](engine::Scrollbar& s, float v) { s.setValue(v); });
}

engine::Tween EUtilities::TweenFillAmount(engine::Image& target, float endValue, float duration) {
    return tweenOf<float>(target, endValue, duration, [](engine::Image& i) { return i.fillAmount(); },
                          [](engine::Image& i, float v) { i.setFillAmount(v); });
}

engine::Tween EUtilities::TweenBlendShape(engine::SkinnedMeshRenderer& target, float endValue, float duration, int index) {
    // Valid indices run from 0 to blendShapeCount() - 1, so a mesh with 3 shapes accepts 0, 1 and
    // 2. Anything else is logged and yields a default-constructed tween, with no callbacks bound
    // to the mesh.
    if (index < 0 || index >= target.blendShapeCount()) {
        engine::Log::error("TweenBlendShape: the skinned mesh on " + target.name() + " has no blend shape " +
                           std::to_string(index));
        return {};
    }
    // The index is checked just once, above, while the mesh handle is tested at every step: the
    // mesh may go away during the tween, and a step then reads 0 and writes nothing.
    const engine::Ref<engine::SkinnedMeshRenderer> mesh(target);
    auto tween = engine::Tweens::to<float>(
        [mesh, index] { return mesh ? mesh->getBlendShapeWeight(index) : 0.0f; },
        [mesh, index](float weight) {
            if (mesh) mesh->setBlendShapeWeight(index, weight);
        },
        endValue, duration);
    // Sets the mesh as the tween's target, as tweenOf does for widgets.
    tween.setTarget(target);
    return tween;
}

}  // namespace kelvaro

/*
 * Resolves the several size opinions on one object into a single number per axis. The three
 * getters differ only in which LayoutSource value they hand to property(), which does the
 * choosing; the preferred size also consults the minimum.
 */
#include "engine/ui/layout_utility.h"

#include <algorithm>
#include <climits>

#include "engine/scene/game_object.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// With 80 at priority 0 and 50 at priority 1 the result is 50; if the second says -1 it is 80. At
// equal priority, 80 and 50 give 80, whatever the component order.
template <class Get>
float property(const RectTransform& rect, Get get, float fallback) {
    if (!rect.hasGameObject()) return fallback;
    float value = fallback;
    int best = INT_MIN;
    for (const auto& c : rect.gameObject().components()) {
        if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
        auto* source = dynamic_cast<const LayoutSource*>(c.get());
        if (!source) continue;
        const int priority = source->layoutPriority();
        if (priority < best) continue;
        const float v = get(*source);
        // Skipped before `best` is raised, so a high-priority source without a say does not
        // silence lower ones.
        if (v < 0.0f) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::getMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? property(rect, [](const LayoutSource& s) { return s.minWidth(); }, 0.0f)
                     : property(rect, [](const LayoutSource& s) { return s.minHeight(); }, 0.0f);
}

float LayoutUtility::getPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = axis == 0 ? property(rect, [](const LayoutSource& s) { return s.preferredWidth(); }, 0.0f)
                                      : property(rect, [](const LayoutSource& s) { return s.preferredHeight(); }, 0.0f);
    // The two values may come from different components, so a minimum of 100 beside a preferred 60
    // gives 100.
    return std::max(getMinSize(rect, axis), preferred);
}

float LayoutUtility::getFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? property(rect, [](const LayoutSource& s) { return s.flexibleWidth(); }, 0.0f)
                     : property(rect, [](const LayoutSource& s) { return s.flexibleHeight(); }, 0.0f);
}

}  // namespace engine

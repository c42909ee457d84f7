/*
 * Reduces canvas groups to one state of alpha, interactable and raycast blocking. Both combine
 * overloads feed a shared fold, one by searching an object's components and the other from a list
 * already gathered, and stateOf applies the fold from the root of the hierarchy down to the
 * object.
 */
#include "engine/ui/canvas_group.h"

#include <cmath>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_types.h"

namespace engine {

CanvasGroup::CanvasGroup() { UiTypes::ensureRegistered(); }

// A NaN or infinite alpha becomes opaque rather than spreading through the products below.
void CanvasGroup::setAlpha(float alpha) { _alpha = std::isfinite(alpha) ? Mathf::clamp01(alpha) : 1.0f; }

namespace {

// Folds the groups of one object that `forEach` hands over into `inherited`.
template <class ForEach>
CanvasGroup::State fold(ForEach&& forEach, CanvasGroup::State inherited) {
    CanvasGroup::State own;
    bool ignoresParents = false;
    forEach([&](const CanvasGroup& group) {
        if (!group.enabled()) return;
        own.alpha *= group.alpha();
        own.interactable = own.interactable && group.interactable();
        own.blocksRaycasts = own.blocksRaycasts && group.blocksRaycasts();
        ignoresParents = ignoresParents || group.ignoreParentGroups();
    });
    // With 0.5 inherited and own groups of 0.8 and 0.5, the result is 0.2, or 0.4 if either group
    // ignores its parents.
    if (ignoresParents) return own;
    return {inherited.alpha * own.alpha, inherited.interactable && own.interactable,
            inherited.blocksRaycasts && own.blocksRaycasts};
}

}  // namespace

CanvasGroup::State CanvasGroup::combine(const GameObject& object, State inherited) {
    return fold(
        [&](auto&& take) {
            for (const auto& c : object.components()) {
                auto* group = dynamic_cast<const CanvasGroup*>(c.get());
                if (group && !group->isDestroyed()) take(*group);
            }
        },
        inherited);
}

CanvasGroup::State CanvasGroup::combine(std::span<const CanvasGroup* const> groups, State inherited) {
    return fold(
        [&](auto&& take) {
            for (const CanvasGroup* group : groups) take(*group);
        },
        inherited);
}

CanvasGroup::State CanvasGroup::stateOf(const GameObject& object) {
    std::vector<const GameObject*> chain;
    // Collected from the object upwards, then folded in reverse, since each step needs its
    // parent's finished state.
    for (const GameObject* o = &object; o; o = o->parent()) chain.push_back(o);
    State state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = combine(**it, state);
    return state;
}

}  // namespace engine

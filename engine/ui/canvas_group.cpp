#include "engine/ui/canvas_group.h"

#include <cmath>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_types.h"

namespace engine {

CanvasGroup::CanvasGroup() { UiTypes::ensureRegistered(); }

void CanvasGroup::setAlpha(float alpha) { _alpha = std::isfinite(alpha) ? Mathf::clamp01(alpha) : 1.0f; }

CanvasGroup::State CanvasGroup::combine(const GameObject& object, State inherited) {
    State own;
    bool ignoresParents = false;
    for (const auto& c : object.components()) {
        auto* group = dynamic_cast<const CanvasGroup*>(c.get());
        if (!group || group->isDestroyed() || !group->enabled()) continue;
        own.alpha *= group->_alpha;
        own.interactable = own.interactable && group->_interactable;
        own.blocksRaycasts = own.blocksRaycasts && group->_blocksRaycasts;
        ignoresParents = ignoresParents || group->_ignoreParentGroups;
    }
    if (ignoresParents) return own;
    return {inherited.alpha * own.alpha, inherited.interactable && own.interactable,
            inherited.blocksRaycasts && own.blocksRaycasts};
}

CanvasGroup::State CanvasGroup::stateOf(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o; o = o->parent()) chain.push_back(o);
    State state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = combine(**it, state);
    return state;
}

}  // namespace engine

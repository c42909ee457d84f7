#pragma once

#include <span>

#include "engine/scene/component_of.h"

namespace engine {

class GameObject;

// Fades, locks and hides from pointers a UI subtree. What an object gets is the product of the
// alphas and the conjunction of the interactable and blocks-raycasts flags of the enabled groups
// on it and its ancestors, up to and including the first one that ignores its parents. Alpha only
// changes drawing: a group at alpha 0 is still hit.
class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    CanvasGroup();

    float alpha() const { return _alpha; }
    // Kept in [0, 1].
    void setAlpha(float alpha);
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable) { _interactable = interactable; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void setBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void setIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // What the groups of `object` and its ancestors give it.
    static State stateOf(const GameObject& object);
    // Folds the enabled groups of `object` alone into `inherited`, its parent's state.
    static State combine(const GameObject& object, State inherited);
    // The same over the groups of one object found already; the disabled ones count for nothing.
    static State combine(std::span<const CanvasGroup* const> groups, State inherited);

    static constexpr auto fields() {
        return std::make_tuple(field("alpha", &CanvasGroup::_alpha), field("interactable", &CanvasGroup::_interactable),
                               field("blocksRaycasts", &CanvasGroup::_blocksRaycasts),
                               field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups));
    }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine

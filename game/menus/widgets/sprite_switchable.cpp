/*
 * Holds an on/off state and puts the matching one of two sprites on an image.
 */
#include "game/menus/widgets/sprite_switchable.h"

#include "engine/scene/component_types.h"

namespace hexring {
namespace {

const engine::ComponentType<SpriteSwitchable> componentType("SpriteSwitchable");

}  // namespace

void SpriteSwitchable::SetActive(bool isActive, bool includeRaycastTarget) {
    // Stored before the image check, so the state is kept even without an image.
    active = isActive;
    engine::Image* shown = image.get();
    if (!shown) return;
    shown->setSprite(active ? enabledSprite : disabledSprite);
    if (includeRaycastTarget) shown->setRaycastTarget(active);
}

void SpriteSwitchable::Init(std::string enabled, std::string disabled) {
    // The image keeps its present sprite until the next SetActive.
    enabledSprite = std::move(enabled);
    disabledSprite = std::move(disabled);
}

}  // namespace hexring

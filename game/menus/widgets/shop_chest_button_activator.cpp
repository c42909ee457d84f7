/*
 * Hides its object at awake while the saved success count is too low; nothing here shows it again.
 */
#include "game/menus/widgets/shop_chest_button_activator.h"

#include "engine/engine.h"
#include "engine/scene/component_types.h"
#include "game/foundation/data/player_prefs_keys.h"

namespace hexring {
namespace {

const engine::ComponentType<ShopChestButtonActivator> componentType("ShopChestButtonActivator");

}  // namespace

void ShopChestButtonActivator::awake() {
    const int successes = engine::Engine::current().preferences().getInt(PlayerPrefsKeys::SuccessLevelCountInt, 0);
    // Counts of 0 (also an absent key) and 1 hide the button; 2 leaves it.
    if (successes <= HiddenUpToSuccesses) gameObject().setActive(false);
}

}  // namespace hexring

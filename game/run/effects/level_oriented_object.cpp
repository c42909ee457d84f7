/*
 * Decides once, as the object wakes, whether the current level lies in its range. The level comes
 * from saved preferences or from the session's counter, as the level type says. Out of range, an
 * object with a tab button stays active and has the button locked a frame later; anything else is
 * deactivated.
 */
#include "game/run/effects/level_oriented_object.h"

#include <stdexcept>

#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/menus/navbar/i_nav_bar_button.h"
#include "game/run/level_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<LevelOrientedObject> componentType("LevelOrientedObject");

}  // namespace

int LevelOrientedObject::Level(LevelType type) {
    auto& preferences = engine::Engine::current().preferences();
    switch (type) {
        case LevelType::VirtualLevel:
            return preferences.getInt(PlayerPrefsKeys::VirtualLevelInt, PlayerPrefsKeys::VirtualLevelDefault);
        case LevelType::LoopLevel:
            return preferences.getInt(PlayerPrefsKeys::LevelInt, 0);
        case LevelType::SessionLevel:
            return LevelManager::PassedLevelThisSession;
    }
    // Reached only by a value outside the enum, such as a stray number cast to it.
    throw std::out_of_range("levelType");
}

bool LevelOrientedObject::InRange(int level) const {
    const auto at = static_cast<float>(level);
    // Both ends are inclusive: a range of (3, 0) refuses level 2 and accepts 3 and everything
    // above.
    if (minMaxLevel.y > 0.0f && at > minMaxLevel.y) return false;
    if (minMaxLevel.x > 0.0f && at < minMaxLevel.x) return false;
    return true;
}

void LevelOrientedObject::awake() {
    if (InRange(Level(levelType))) return;
    if (getComponent<INavBarButton>()) kelvaro::ExtTask::NoWait(LockTabButton());
    else gameObject().setActive(false);
}

engine::Task<> LevelOrientedObject::LockTabButton() {
    co_await kelvaro::ExtTask::WaitFrames(1);
    // Looked up again after the wait instead of being carried across it, as the button may have
    // gone in that frame.
    if (auto* button = getComponent<INavBarButton>()) button->SetInteractable(false);
}

}  // namespace hexring

/*
 * On each level-created signal, asks the boss manager for the current environment and switches
 * every configured scenery root on or off to match. The subscription lasts from awake to
 * onDestroy, so the object hears the signal even before its first frame.
 */
#include "game/run/cameras/environment_swapper.h"

#include <algorithm>
#include <exception>

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/game_signals.h"
#include "game/run/bosses/boss_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<EnvironmentSwapper> componentType("EnvironmentSwapper");

using Handler = engine::Delegate<void()>;

}  // namespace

void EnvironmentSwapper::awake() {
    GameSignals::LevelCreated.add(Handler::bind<&EnvironmentSwapper::LevelCreated>(*this));
}

void EnvironmentSwapper::onDestroy() {
    GameSignals::LevelCreated.remove(Handler::bind<&EnvironmentSwapper::LevelCreated>(*this));
}

void EnvironmentSwapper::LevelCreated() {
    BossManager* bosses = BossManager::Instance.get();
    if (!bosses) {
        engine::Log::error("No boss manager to choose the scenery by; it stays as it is");
        return;
    }
    const BossEnvironment current = bosses->CurrentBossEnvironment();
    for (const auto& entry : environments) {
        engine::GameObject* root = entry.visualRoot.get();
        // An entry without an object is passed over and the others are still handled.
        if (!root) continue;
        const auto& listed = entry.bossEnvironments;
        // Sets both states, so scenery left from the last level is hidden too. A root named in two
        // entries ends in the state the later one gives it.
        root->setActive(std::find(listed.begin(), listed.end(), current) != listed.end());
    }
}

}  // namespace hexring

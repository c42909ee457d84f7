/*
 * Works out the current and next boss from a saved count and a boss order. The getters go through
 * GetCurrentBossConfig or GetBossConfig into order(), and nothing is cached between calls. awake
 * and onDestroy maintain the static Instance through which the manager can be reached.
 */
#include "game/run/bosses/boss_manager.h"

#include <stdexcept>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "game/foundation/config/first_remote_config.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/data/player_prefs_keys.h"

namespace hexring {
namespace {

const engine::ComponentType<BossManager> componentType("BossManager");

}  // namespace

void BossManager::awake() {
    if (Instance) {
        engine::Log::error("Handle me!");
        return;
    }
    Instance = engine::Ref<BossManager>(*this);
}

void BossManager::onDestroy() {
    // The check matters when a second manager is destroyed: it was never recorded, so the first
    // must stay in Instance.
    if (Instance.get() == this) Instance.reset();
}

// The assigned asset wins over the configuration folder, and the choice is made again on each
// call.
BossOrderRemoteConfig& BossManager::order() const {
    if (auto* set = bossOrderRemoteConfig.get()) return *set;
    BossOrderRemoteConfig* first = FirstRemoteConfig<BossOrderRemoteConfig>();
    if (!first) throw std::runtime_error("BossManager: there is no boss order");
    return *first;
}

// With nothing saved the count is 0, which selects the order's first entry.
int BossManager::bossIndex() const {
    return engine::Engine::current().preferences().getInt(PlayerPrefsKeys::SuccessLevelCountInt, 0);
}

BossConfig BossManager::GetCurrentBossConfig() const { return order().GetBossConfig(bossIndex()); }
BossConfig BossManager::GetBossConfig(int index) const { return order().GetBossConfig(index); }
int BossManager::GetBossCount() const { return order().GetBossCount(); }
std::string BossManager::GetCurrentBossId() const { return GetCurrentBossConfig().bossId; }
BossEnvironment BossManager::CurrentBossEnvironment() const { return GetCurrentBossConfig().bossEnvironment; }
BossEnvironment BossManager::GetSkyboxIndex() const { return CurrentBossEnvironment(); }
// With a saved count of 3 the current index is 3 and this asks for 4; running past the end is left
// to the order.
BossEnvironment BossManager::NextBossEnvironment() const { return GetBossConfig(bossIndex() + 1).bossEnvironment; }
std::string BossManager::NextBossId() const { return GetBossConfig(bossIndex() + 1).bossId; }
std::string BossManager::CurrentBossName() const { return GetCurrentBossConfig().bossName; }

}  // namespace hexring

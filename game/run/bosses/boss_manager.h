#pragma once

#include <string>
#include <tuple>

#include "engine/data/asset_ref.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "game/foundation/config/assets/boss_order_remote_config.h"
#include "game/foundation/config/records/boss_config.h"
#include "game/foundation/config/records/boss_environment.h"

namespace hexring {

// Which boss the current chapter has, and what follows from it. Every answer is read afresh from
// the saved chapter ("success_level_count") and the boss order, so a boss kill changes them all
// at once. One per game scene.
class BossManager : public engine::ComponentOf<BossManager> {
public:
    // The live manager; a second one logs "Handle me!" and stays unrecorded.
    static inline engine::Ref<BossManager> Instance;

    // The boss order; unset, the first of the configuration folder.
    engine::AssetRef<BossOrderRemoteConfig> bossOrderRemoteConfig;

    // Bosses beaten so far: the chapter.
    int bossIndex() const;

    std::string GetCurrentBossId() const;
    BossConfig GetCurrentBossConfig() const;
    BossConfig GetBossConfig(int index) const;
    int GetBossCount() const;
    BossEnvironment CurrentBossEnvironment() const;
    // The skybox follows the arena theme.
    BossEnvironment GetSkyboxIndex() const;
    // Of the next chapter's boss; after the last boss of the order, the first.
    BossEnvironment NextBossEnvironment() const;
    std::string NextBossId() const;
    std::string CurrentBossName() const;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("bossOrderRemoteConfig", &BossManager::bossOrderRemoteConfig));
    }

protected:
    void awake() override;
    void onDestroy() override;

private:
    // Throws std::runtime_error when there is no boss order at all.
    BossOrderRemoteConfig& order() const;
};

}  // namespace hexring

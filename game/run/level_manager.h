#pragma once

#include <tuple>
#include <vector>

#include "core/mono_singleton.h"
#include "engine/data/asset_ref.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"
#include "game/foundation/config/assets/level_order_remote_config.h"
#include "game/foundation/data/level_data.h"

namespace hexring {

// Picks the playable levels in the remote order, builds the saved level before the first frame and
// moves the level counters on at the end of a run. One per game scene.
class LevelManager : public engine::ComponentOf<LevelManager, kelvaro::MonoSingleton<LevelManager>> {
public:
    // The level order; unset, the first of the configuration folder.
    engine::AssetRef<LevelOrderRemoteConfig> remoteConfig;
    // The editor's whole catalogue; before the first frame, the playable list in its place.
    std::vector<engine::AssetRef<LevelData>> allLevels;
    // The current level's object.
    engine::Ref<engine::GameObject> LevelParent;

    // Levels ended since launch.
    static inline int PassedLevelThisSession = 0;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("remoteConfig", &LevelManager::remoteConfig),
                               engine::field("allLevels", &LevelManager::allLevels));
    }

    // The shown level, as analytics report it.
    static int AnalyticsLevel();
    LevelData* CurrentLevelData() const { return _currentLevelData.get(); }

    // The next level of the loop; after the first pass through the list, never below the loop start.
    void LevelUp();
    // Loads the active scene again by its name.
    void RestartLevel();
    // Builds the saved level and announces it.
    void SetLevel();

protected:
    void start() override;

private:
    void BuildPlayableList();

    engine::AssetRef<LevelData> _currentLevelData;
};

}  // namespace hexring

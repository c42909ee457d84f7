/*
 * Turns a level order and a catalogue into the list a run plays from, then instantiates the entry
 * at the saved index. The index and the count of shown levels live in preferences: LevelUp only
 * writes them, and SetLevel, run by start after a scene load, reads the index back. The list must
 * be built before a level is set, since the saved index counts positions in the playable list and
 * not in the catalogue.
 */
#include "game/run/level_manager.h"

#include <algorithm>
#include <string>

#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "game/foundation/config/first_remote_config.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/data/const_values.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/game_signals.h"

namespace hexring {
namespace {

const engine::ComponentType<LevelManager> componentType("LevelManager");

engine::Preferences& prefs() { return engine::Engine::current().preferences(); }

}  // namespace

int LevelManager::AnalyticsLevel() {
    // This count rises by one at each LevelUp and does not wrap, whereas LevelInt cycles within
    // the list.
    return prefs().getInt(PlayerPrefsKeys::VirtualLevelInt, PlayerPrefsKeys::VirtualLevelDefault);
}

void LevelManager::start() {
    BuildPlayableList();
    SetLevel();
}

void LevelManager::BuildPlayableList() {
    const LevelOrderRemoteConfig* order = remoteConfig.get();
    if (!order) order = FirstRemoteConfig<LevelOrderRemoteConfig>();
    if (!order) engine::Log::error("No level order: no level is playable");
    // The order's indexes refer to the catalogue, so it is copied before allLevels is replaced; a
    // second call would index the already reordered list. Catalogue A, B, C with order 2, 0, 2
    // gives C, A, C: repeats are kept.
    const std::vector<engine::AssetRef<LevelData>> catalogue = allLevels;
    std::vector<engine::AssetRef<LevelData>> playable;
    if (order && !catalogue.empty()) {
        for (int index : order->RemoteProperties().levelIndexes) {
            if (index < 0 || index >= static_cast<int>(catalogue.size())) {
                engine::Log::error("The level order names level " + std::to_string(index) + " of a catalogue of " +
                                   std::to_string(catalogue.size()) + "; level 0 plays in its place");
                index = 0;
            }
            playable.push_back(catalogue[static_cast<std::size_t>(index)]);
        }
    }
    allLevels = std::move(playable);
}

void LevelManager::SetLevel() {
    if (allLevels.empty()) {
        engine::Log::error("The playable level list is empty: no level is built");
        return;
    }
    int index = prefs().getInt(PlayerPrefsKeys::LevelInt, 0);
    if (index < 0 || index >= static_cast<int>(allLevels.size())) {
        engine::Log::error("The saved level " + std::to_string(index) + " is outside the " +
                           std::to_string(allLevels.size()) + " playable levels; level 0 plays");
        index = 0;
        // The level that plays is the one the next level follows.
        prefs().setInt(PlayerPrefsKeys::LevelInt, index);
    }
    _currentLevelData = allLevels[static_cast<std::size_t>(index)];
    const LevelData* level = _currentLevelData.get();
    const engine::Template* prefab = level ? level->levelPrefab.get() : nullptr;
    if (!prefab) {
        engine::Log::error("The level " + _currentLevelData.path() + " has no template: no level is built");
        return;
    }
    // LevelParent is set before the signal, so handlers can already reach the new object through
    // it.
    LevelParent = engine::Ref<engine::GameObject>(engine::ObjectDocument::instantiate(prefab->document()));
    GameSignals::LevelCreated.raise();
}

void LevelManager::LevelUp() {
    const int shown = AnalyticsLevel();
    const int level = prefs().getInt(PlayerPrefsKeys::LevelInt, 0);
    const int count = static_cast<int>(allLevels.size());
    int next = 0;
    if (count > 0) {
        // Wraps past the end and keeps a negative saved index in range: with 5 levels, 4 gives 0
        // and -3 gives 3. Once the shown count reaches 5, a loop start of 2 lifts that 0 to 2,
        // while a next of 3 stays 3.
        next = ((level + 1) % count + count) % count;
        if (shown >= count) {
            int loopStart = RemoteConfigContainer::IgnoreLevelCountInLoop;
            if (loopStart < 0 || loopStart >= count) {
                engine::Log::error("The loop start " + std::to_string(loopStart) + " is outside the " +
                                   std::to_string(count) + " playable levels; the loop restarts at 0");
                loopStart = 0;
            }
            next = std::max(next, loopStart);
        }
    } else {
        engine::Log::error("No playable levels to move on through");
    }
    // With no playable levels the index returns to 0, yet the shown count still goes up.
    prefs().setInt(PlayerPrefsKeys::LevelInt, next);
    prefs().setInt(PlayerPrefsKeys::VirtualLevelInt, shown + 1);
    ++PassedLevelThisSession;
}

void LevelManager::RestartLevel() {
    auto& scenes = engine::Engine::current().scenes();
    scenes.loadScene(scenes.activeScene().name());
}

}  // namespace hexring

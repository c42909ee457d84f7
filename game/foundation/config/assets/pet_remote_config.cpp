/*
 * Ties PetRemoteConfig to its asset type name and counts the pets whose offer level the player's
 * saved level has reached.
 */
#include "game/foundation/config/assets/pet_remote_config.h"

#include "engine/data/asset_types.h"
#include "engine/engine.h"
#include "game/foundation/data/player_prefs_keys.h"

namespace hexring {
namespace {

const engine::AssetType<PetRemoteConfig> assetType("PetRemoteConfig");

}  // namespace

int PetRemoteConfig::GetUnlockedPetCount() const {
    const int shownLevel = engine::Engine::current().preferences().getInt(PlayerPrefsKeys::VirtualLevelInt,
                                                                          PlayerPrefsKeys::VirtualLevelDefault);
    int count = 0;
    // Checks the whole list, so pet order does not matter; offer levels 1, 5 and 10 at shown level
    // 5 give 2.
    for (const auto& pet : RemoteProperties().pets) count += pet.offerLevel <= shownLevel ? 1 : 0;
    return count;
}

}  // namespace hexring

/*
 * Ties DoubleHandABRemoteConfig to its asset type name and chooses between the stored variant and
 * the editor's default.
 */
#include "game/foundation/config/assets/double_hand_ab_remote_config.h"

#include "engine/data/asset_types.h"
#include "game/foundation/config/remote_config_container.h"

namespace hexring {
namespace {

const engine::AssetType<DoubleHandABRemoteConfig> assetType("DoubleHandABRemoteConfig");

}  // namespace

int DoubleHandABRemoteConfig::doubleHandAb() const {
    int stored = 0;
    // The override is tested first, which skips the lookup; a stored 0 counts as a value and is
    // returned.
    if (toggleOverride || !RemoteConfigContainer::TryGetValue(remoteConfigKey, stored)) return defaultValue;
    return stored;
}

}  // namespace hexring

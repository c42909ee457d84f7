/*
 * Picks between a remotely configured integer and the config's own default.
 */
#include "game/foundation/double_hand_ab_remote_config.h"

#include "engine/asset_types.h"
#include "game/foundation/remote_config_container.h"

namespace hexring {
namespace {

const engine::AssetType<DoubleHandABRemoteConfig> assetType("DoubleHandABRemoteConfig");

}  // namespace

int DoubleHandABRemoteConfig::doubleHandAb() const {
    int stored = 0;
    // With the override on, the lookup is skipped; otherwise the default covers a failed lookup.
    if (toggleOverride || !RemoteConfigContainer::TryGetValue(remoteConfigKey, stored)) return defaultValue;
    return stored;
}

}  // namespace hexring

/*
 * Pairs FrenzyModeRemoteConfig with its asset type name; its field list is in the header.
 */
#include "game/foundation/config/assets/frenzy_mode_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<FrenzyModeRemoteConfig> assetType("FrenzyModeRemoteConfig");

}  // namespace

}  // namespace hexring

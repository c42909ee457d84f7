/*
 * Ties FrenzyModeRemoteConfig to its asset type name through one file-local constant.
 */
#include "game/foundation/frenzy_mode_remote_config.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<FrenzyModeRemoteConfig> assetType("FrenzyModeRemoteConfig");

}  // namespace

}  // namespace hexring

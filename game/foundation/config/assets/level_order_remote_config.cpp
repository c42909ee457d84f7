/*
 * Pairs LevelOrderRemoteConfig with its asset type name through a constant private to this source.
 */
#include "game/foundation/config/assets/level_order_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<LevelOrderRemoteConfig> assetType("LevelOrderRemoteConfig");

}  // namespace

}  // namespace hexring

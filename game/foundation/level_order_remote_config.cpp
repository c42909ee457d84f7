/*
 * Pairs LevelOrderRemoteConfig with its asset type name through a static object.
 */
#include "game/foundation/level_order_remote_config.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<LevelOrderRemoteConfig> assetType("LevelOrderRemoteConfig");

}  // namespace

}  // namespace hexring

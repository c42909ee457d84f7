/*
 * Ties WandStatsRemoteConfig to its type name with a file-local constant.
 */
#include "game/foundation/config/assets/wand_stats_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<WandStatsRemoteConfig> assetType("WandStatsRemoteConfig");

}  // namespace

}  // namespace hexring

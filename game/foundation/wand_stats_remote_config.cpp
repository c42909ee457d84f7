/*
 * Ties WandStatsRemoteConfig to its asset type name through a constant local to this unit.
 */
#include "game/foundation/wand_stats_remote_config.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<WandStatsRemoteConfig> assetType("WandStatsRemoteConfig");

}  // namespace

}  // namespace hexring

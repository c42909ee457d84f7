/*
 * Pairs LevelEndClaimRemoteConfig with its asset type name through a constant private to this
 * source.
 */
#include "game/foundation/config/assets/level_end_claim_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<LevelEndClaimRemoteConfig> assetType("LevelEndClaimRemoteConfig");

}  // namespace

}  // namespace hexring

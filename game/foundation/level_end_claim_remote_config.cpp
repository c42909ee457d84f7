/*
 * Defines the file-local static object that ties LevelEndClaimRemoteConfig to its asset type name.
 */
#include "game/foundation/level_end_claim_remote_config.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<LevelEndClaimRemoteConfig> assetType("LevelEndClaimRemoteConfig");

}  // namespace

}  // namespace hexring

/*
 * Pairs ChestsRemoteConfig with its asset type name; its field list is in the header.
 */
#include "game/foundation/config/assets/chests_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<ChestsRemoteConfig> assetType("ChestsRemoteConfig");

}  // namespace

}  // namespace hexring

/*
 * Ties the ChestsRemoteConfig class to its asset type name through one constant.
 */
#include "game/foundation/chests_remote_config.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<ChestsRemoteConfig> assetType("ChestsRemoteConfig");

}  // namespace

}  // namespace hexring

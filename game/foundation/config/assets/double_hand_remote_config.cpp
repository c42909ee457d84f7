/*
 * Pairs DoubleHandRemoteConfig with its asset type name; its field list is in the header.
 */
#include "game/foundation/config/assets/double_hand_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<DoubleHandRemoteConfig> assetType("DoubleHandRemoteConfig");

}  // namespace

}  // namespace hexring

/*
 * Ties DoubleHandRemoteConfig to its asset type name through one file-local constant.
 */
#include "game/foundation/double_hand_remote_config.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<DoubleHandRemoteConfig> assetType("DoubleHandRemoteConfig");

}  // namespace

}  // namespace hexring

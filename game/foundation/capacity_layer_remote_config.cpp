/*
 * Binds the CapacityLayerRemoteConfig class to its asset type name with one file-local constant.
 */
#include "game/foundation/capacity_layer_remote_config.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<CapacityLayerRemoteConfig> assetType("CapacityLayerRemoteConfig");

}  // namespace

}  // namespace hexring

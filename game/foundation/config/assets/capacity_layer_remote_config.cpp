/*
 * Pairs CapacityLayerRemoteConfig with its asset type name; the header holds the rest of the
 * class.
 */
#include "game/foundation/config/assets/capacity_layer_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<CapacityLayerRemoteConfig> assetType("CapacityLayerRemoteConfig");

}  // namespace

}  // namespace hexring

/*
 * Ties IAPProductRemoteConfig to its asset type name through one file-local constant.
 */
#include "game/foundation/iap_product_remote_config.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<IAPProductRemoteConfig> assetType("IAPProductRemoteConfig");

}  // namespace

}  // namespace hexring

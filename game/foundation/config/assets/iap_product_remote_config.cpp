/*
 * Pairs IAPProductRemoteConfig with its asset type name through a constant private to this source.
 */
#include "game/foundation/config/assets/iap_product_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<IAPProductRemoteConfig> assetType("IAPProductRemoteConfig");

}  // namespace

}  // namespace hexring

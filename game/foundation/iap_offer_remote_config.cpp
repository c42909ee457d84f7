/*
 * Ties IAPOfferRemoteConfig to its asset type name through one file-local constant.
 */
#include "game/foundation/iap_offer_remote_config.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<IAPOfferRemoteConfig> assetType("IAPOfferRemoteConfig");

}  // namespace

}  // namespace hexring

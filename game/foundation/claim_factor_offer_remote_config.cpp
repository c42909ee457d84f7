/*
 * Binds the ClaimFactorOfferRemoteConfig class to its asset type name with one file-local
 * constant.
 */
#include "game/foundation/claim_factor_offer_remote_config.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<ClaimFactorOfferRemoteConfig> assetType("ClaimFactorOfferRemoteConfig");

}  // namespace

}  // namespace hexring

/*
 * Pairs ClaimFactorOfferRemoteConfig with its asset type name; its field list is in the header.
 */
#include "game/foundation/config/assets/claim_factor_offer_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<ClaimFactorOfferRemoteConfig> assetType("ClaimFactorOfferRemoteConfig");

}  // namespace

}  // namespace hexring

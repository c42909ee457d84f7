/*
 * Pairs NoAdsRemoteConfig with its asset type name; its field list is in the header.
 */
#include "game/foundation/config/assets/no_ads_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<NoAdsRemoteConfig> assetType("NoAdsRemoteConfig");

}  // namespace

}  // namespace hexring

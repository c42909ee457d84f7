/*
 * Names the NoAdsRemoteConfig asset type through one file-local static object.
 */
#include "game/foundation/no_ads_remote_config.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<NoAdsRemoteConfig> assetType("NoAdsRemoteConfig");

}  // namespace

}  // namespace hexring

/*
 * Ties the AdvertisementRemoteConfig class to its asset type name through one file-local constant.
 */
#include "game/foundation/advertisement_remote_config.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<AdvertisementRemoteConfig> assetType("AdvertisementRemoteConfig");

}  // namespace

}  // namespace hexring

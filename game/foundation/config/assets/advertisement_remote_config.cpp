/*
 * Pairs AdvertisementRemoteConfig with its asset type name; the header holds the rest of the
 * class.
 */
#include "game/foundation/config/assets/advertisement_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<AdvertisementRemoteConfig> assetType("AdvertisementRemoteConfig");

}  // namespace

}  // namespace hexring

/*
 * Gives RatePopupRemoteConfig its asset type name through a static object.
 */
#include "game/foundation/rate_popup_remote_config.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<RatePopupRemoteConfig> assetType("RatePopupRemoteConfig");

}  // namespace

}  // namespace hexring

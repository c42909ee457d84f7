/*
 * Pairs RatePopupRemoteConfig with its asset type name through a constant private to this source.
 */
#include "game/foundation/config/assets/rate_popup_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<RatePopupRemoteConfig> assetType("RatePopupRemoteConfig");

}  // namespace

}  // namespace hexring

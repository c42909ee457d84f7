/*
 * Ties GloveOfferRemoteConfig to its asset type name through one file-local constant.
 */
#include "game/foundation/glove_offer_remote_config.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<GloveOfferRemoteConfig> assetType("GloveOfferRemoteConfig");

}  // namespace

}  // namespace hexring

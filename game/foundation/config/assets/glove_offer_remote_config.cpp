/*
 * Pairs GloveOfferRemoteConfig with its asset type name; previews and pictures are declared in the
 * header.
 */
#include "game/foundation/config/assets/glove_offer_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<GloveOfferRemoteConfig> assetType("GloveOfferRemoteConfig");

}  // namespace

}  // namespace hexring

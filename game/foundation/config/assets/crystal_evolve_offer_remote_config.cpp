/*
 * Ties CrystalEvolveOfferRemoteConfig to its asset type name and finds the offer's preview through
 * RenderObjectMap::Pick.
 */
#include "game/foundation/config/assets/crystal_evolve_offer_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<CrystalEvolveOfferRemoteConfig> assetType("CrystalEvolveOfferRemoteConfig");

}  // namespace

engine::AssetRef<engine::Template> CrystalEvolveOfferRemoteConfig::GetRenderObject(BossEnvironment environment,
                                                                                   int level) const {
    // Searches the asset's own renderObjects, not the resolved remote record, so a document cannot
    // change the previews.
    return RenderObjectMap::Pick(renderObjects, environment, level, "This should not happen handle me GetRenderObject");
}

}  // namespace hexring

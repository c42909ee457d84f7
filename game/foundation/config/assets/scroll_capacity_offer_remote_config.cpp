/*
 * Ties the scroll capacity offer asset to its type name and finds a preview by handing the asset's
 * own render-object map to a picker.
 */
#include "game/foundation/config/assets/scroll_capacity_offer_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<ScrollCapacityOfferRemoteConfig> assetType("ScrollCapacityOfferRemoteConfig");

}  // namespace

engine::AssetRef<engine::Template> ScrollCapacityOfferRemoteConfig::GetRenderObject(BossEnvironment environment,
                                                                                    int level) const {
    // The choice rule stays in one place, shared with the stat gate offer.
    return RenderObjectMap::Pick(renderObjectMap, environment, level,
                                 "This should not happen handle me GetRenderObject");
}

}  // namespace hexring

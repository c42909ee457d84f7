/*
 * Ties the stat gate offer asset to its type name and leaves preview look-ups to the picker, which
 * gets the asset's own map.
 */
#include "game/foundation/config/assets/stat_gate_offer_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<StatGateOfferRemoteConfig> assetType("StatGateOfferRemoteConfig");

}  // namespace

engine::AssetRef<engine::Template> StatGateOfferRemoteConfig::GetRenderObject(BossEnvironment environment,
                                                                              int level) const {
    // This text names the class, which sets it apart from the scroll capacity offer's.
    return RenderObjectMap::Pick(renderObjectMap, environment, level,
                                 "This should not happen handle me GetRenderObject StatGateOfferRemoteConfig");
}

}  // namespace hexring

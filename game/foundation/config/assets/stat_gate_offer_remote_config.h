#pragma once

#include "game/foundation/config/records/render_object_map.h"
#include "game/foundation/config/records/stat_gate_offer_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// Steps and ticket price of the stat gate capacity offer, with its previews by arena.
class StatGateOfferRemoteConfig : public RemoteConfigAsset<StatGateOfferRemoteConfig, StatGateOfferProperties> {
public:
    using RenderObjectMap = hexring::RenderObjectMap;

    // Editor data, never in a document.
    std::vector<RenderObjectMap> renderObjectMap;

    // The preview of step `level` (clamped) for the arena `environment`.
    engine::AssetRef<engine::Template> GetRenderObject(BossEnvironment environment, int level) const;

    static constexpr auto fields() {
        using S = StatGateOfferRemoteConfig;
        return engine::fieldsOf(remoteConfigFields(),
                                std::make_tuple(engine::field("renderObjectMap", &S::renderObjectMap)));
    }
};

}  // namespace hexring

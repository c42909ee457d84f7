#pragma once

#include "game/foundation/config/records/crystal_evolve_offer_properties.h"
#include "game/foundation/config/records/render_object_map.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// Steps and ticket price of the crystal evolve offer, with its previews by arena.
class CrystalEvolveOfferRemoteConfig
    : public RemoteConfigAsset<CrystalEvolveOfferRemoteConfig, CrystalEvolveOfferProperties> {
public:
    using RenderObjectMap = hexring::RenderObjectMap;

    // Editor data, never in a document.
    std::vector<RenderObjectMap> renderObjects;

    // The preview of step `level` (clamped) for the arena `environment`.
    engine::AssetRef<engine::Template> GetRenderObject(BossEnvironment environment, int level) const;

    static constexpr auto fields() {
        using S = CrystalEvolveOfferRemoteConfig;
        return engine::fieldsOf(remoteConfigFields(),
                                std::make_tuple(engine::field("renderObjects", &S::renderObjects)));
    }
};

}  // namespace hexring

#pragma once

#include <vector>

#include "engine/data/asset_ref.h"
#include "engine/data/template.h"
#include "game/foundation/config/records/spell_gate_offer_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// Steps and ticket price of the spell gate offer, with one preview per step.
class SpellGateOfferRemoteConfig : public RemoteConfigAsset<SpellGateOfferRemoteConfig, SpellGateOfferProperties> {
public:
    // Editor data, never in a document.
    std::vector<engine::AssetRef<engine::Template>> renderObjects;

    static constexpr auto fields() {
        using S = SpellGateOfferRemoteConfig;
        return engine::fieldsOf(remoteConfigFields(),
                                std::make_tuple(engine::field("renderObjects", &S::renderObjects)));
    }
};

}  // namespace hexring

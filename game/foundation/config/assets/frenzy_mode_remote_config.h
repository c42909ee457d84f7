#pragma once

#include "engine/data/asset_ref.h"
#include "engine/data/template.h"
#include "game/foundation/config/records/frenzy_mode_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// Frenzy mode: fire-rate factor, offer levels and ticket price, with its offer preview.
class FrenzyModeRemoteConfig : public RemoteConfigAsset<FrenzyModeRemoteConfig, FrenzyModeProperties> {
public:
    // Editor data, never in a document.
    engine::AssetRef<engine::Template> renderObject;

    static constexpr auto fields() {
        using S = FrenzyModeRemoteConfig;
        return engine::fieldsOf(remoteConfigFields(), std::make_tuple(engine::field("renderObject", &S::renderObject)));
    }
};

}  // namespace hexring

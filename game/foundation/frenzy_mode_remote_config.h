#pragma once

#include "engine/asset_ref.h"
#include "engine/template.h"
#include "game/foundation/frenzy_mode_properties.h"
#include "game/foundation/remote_config_asset.h"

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

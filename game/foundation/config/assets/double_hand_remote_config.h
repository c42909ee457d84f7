#pragma once

#include "engine/data/asset_ref.h"
#include "engine/data/template.h"
#include "game/foundation/config/records/double_hand_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// Double hand: power factor, offer levels and ticket price, with its offer preview.
class DoubleHandRemoteConfig : public RemoteConfigAsset<DoubleHandRemoteConfig, DoubleHandProperties> {
public:
    // Editor data, never in a document.
    engine::AssetRef<engine::Template> renderObject;

    static constexpr auto fields() {
        using S = DoubleHandRemoteConfig;
        return engine::fieldsOf(remoteConfigFields(), std::make_tuple(engine::field("renderObject", &S::renderObject)));
    }
};

}  // namespace hexring

#pragma once

#include <string>
#include <vector>

#include "engine/data/asset_ref.h"
#include "engine/data/template.h"
#include "game/foundation/config/records/glove_offer_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// Glove offer pacing and each glove's buff, with one preview and one picture per glove.
class GloveOfferRemoteConfig : public RemoteConfigAsset<GloveOfferRemoteConfig, GloveOfferProperties> {
public:
    // Editor data, never in a document.
    std::vector<engine::AssetRef<engine::Template>> renderObjects;
    // Picture resource paths.
    std::vector<std::string> gloveSprites;

    static constexpr auto fields() {
        using S = GloveOfferRemoteConfig;
        return engine::fieldsOf(remoteConfigFields(), std::make_tuple(engine::field("renderObjects", &S::renderObjects),
                                                                      engine::field("gloveSprites", &S::gloveSprites)));
    }
};

}  // namespace hexring

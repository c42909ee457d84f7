#pragma once

#include <vector>

#include "engine/data/asset_ref.h"
#include "engine/data/template.h"
#include "game/foundation/config/records/pet_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// The pets, their power, cooldown, element, price and offer level, with one preview per pet.
class PetRemoteConfig : public RemoteConfigAsset<PetRemoteConfig, PetProperties> {
public:
    // Editor data, never in a document.
    std::vector<engine::AssetRef<engine::Template>> renderObjects;

    // Pets offered by the shown level "VirtualLevel" (default 1).
    int GetUnlockedPetCount() const;

    static constexpr auto fields() {
        using S = PetRemoteConfig;
        return engine::fieldsOf(remoteConfigFields(),
                                std::make_tuple(engine::field("renderObjects", &S::renderObjects)));
    }
};

}  // namespace hexring

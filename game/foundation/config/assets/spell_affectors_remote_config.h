#pragma once

#include <string>
#include <tuple>

#include "engine/data/asset.h"
#include "engine/data/json_field.h"

namespace hexring {

// The key of the spell cards' remote document, whose "remoteSpellAffectors" array pairs with the
// cards by position.
class SpellAffectorsRemoteConfig : public engine::AssetOf<SpellAffectorsRemoteConfig> {
public:
    std::string remoteConfigKey;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("remoteConfigKey", &SpellAffectorsRemoteConfig::remoteConfigKey));
    }
};

}  // namespace hexring

#pragma once

#include <string>
#include <tuple>

#include "engine/data/asset.h"
#include "engine/data/json_field.h"

namespace hexring {

// The double-hand A/B variant, an integer the loader stores under the asset's key.
class DoubleHandABRemoteConfig : public engine::AssetOf<DoubleHandABRemoteConfig> {
public:
    std::string remoteConfigKey;
    // On: the editor's value wins over any remote one.
    bool toggleOverride = false;
    int defaultValue = 0;

    // `defaultValue` when overridden or nothing is stored; else the stored integer.
    int doubleHandAb() const;

    static constexpr auto fields() {
        using S = DoubleHandABRemoteConfig;
        return std::make_tuple(engine::field("remoteConfigKey", &S::remoteConfigKey),
                               engine::field("toggleOverride", &S::toggleOverride),
                               engine::field("defaultValue", &S::defaultValue));
    }
};

}  // namespace hexring

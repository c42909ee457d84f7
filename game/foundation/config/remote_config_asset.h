#pragma once

#include <string>
#include <tuple>

#include "engine/data/asset.h"
#include "engine/data/json_field.h"
#include "game/foundation/config/remote_config_container.h"

namespace hexring {

// What every feature configuration asset has: its remote key and its default record, both
// editor data, and the getter that prefers the resolved record. `Base` is the asset class it
// also serves as, where readers know it by another interface.
template <class Derived, class Properties, class Base = engine::Asset>
class RemoteConfigAsset : public engine::AssetOf<Derived, Base> {
public:
    using PropertiesType = Properties;

    std::string remoteConfigKey;
    Properties defaultProperties = engine::emptyValue<Properties>();

    // The record resolved under the key, else the defaults; a copy, nothing parsed.
    Properties RemoteProperties() const {
        Properties stored;
        if (RemoteConfigContainer::TryGetValue(remoteConfigKey, stored)) return stored;
        return defaultProperties;
    }

protected:
    static constexpr auto remoteConfigFields() {
        using S = RemoteConfigAsset;
        return std::make_tuple(engine::field("remoteConfigKey", &S::remoteConfigKey),
                               engine::field("defaultProperties", &S::defaultProperties));
    }
};

}  // namespace hexring

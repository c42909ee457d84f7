#pragma once

#include <string>
#include <tuple>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/boss_config_list.h"

namespace hexring {

// The boss order's serialised fields: what a remote document is applied over.
struct BossOrderRemoteData {
    std::string remoteConfigKey;
    BossConfigList defaultProperties;

    bool operator==(const BossOrderRemoteData&) const = default;
    static constexpr auto fields() {
        using S = BossOrderRemoteData;
        return std::make_tuple(engine::field("remoteConfigKey", &S::remoteConfigKey),
                               engine::field("defaultProperties", &S::defaultProperties));
    }
};

}  // namespace hexring

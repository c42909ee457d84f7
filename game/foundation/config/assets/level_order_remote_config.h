#pragma once

#include "game/foundation/config/records/level_order_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// The order in which the editor's levels are played.
class LevelOrderRemoteConfig : public RemoteConfigAsset<LevelOrderRemoteConfig, LevelOrderProperties> {
public:
    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

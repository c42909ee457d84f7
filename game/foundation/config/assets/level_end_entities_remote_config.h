#pragma once

#include "game/foundation/config/records/level_end_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// Layout, strength and bonus rewards of the level-end block field.
class LevelEndEntitiesRemoteConfig : public RemoteConfigAsset<LevelEndEntitiesRemoteConfig, LevelEndProperties> {
public:
    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

#pragma once

#include "game/foundation/config/records/wand_stats_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// The stat buffs of each wand and a global factor over them.
class WandStatsRemoteConfig : public RemoteConfigAsset<WandStatsRemoteConfig, WandStatsProperties> {
public:
    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

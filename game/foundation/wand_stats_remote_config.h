#pragma once

#include "game/foundation/remote_config_asset.h"
#include "game/foundation/wand_stats_properties.h"

namespace hexring {

// The stat buffs of each wand and a global factor over them.
class WandStatsRemoteConfig : public RemoteConfigAsset<WandStatsRemoteConfig, WandStatsProperties> {
public:
    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

#pragma once

#include "game/foundation/config/records/gate_stat_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// Stat gates: level steps and hit cap.
class GateStatRemoteConfig : public RemoteConfigAsset<GateStatRemoteConfig, GateStatProperties> {
public:
    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

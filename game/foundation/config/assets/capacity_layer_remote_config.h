#pragma once

#include "game/foundation/config/records/capacity_layer_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// Crystal shards per spell-slot level of the slot layer.
class CapacityLayerRemoteConfig : public RemoteConfigAsset<CapacityLayerRemoteConfig, CapacityLayerProperties> {
public:
    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

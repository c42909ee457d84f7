#pragma once

#include "game/foundation/config/records/level_end_claim_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// The level-end timing needle's multipliers and the claim's ticket price.
class LevelEndClaimRemoteConfig : public RemoteConfigAsset<LevelEndClaimRemoteConfig, LevelEndClaimProperties> {
public:
    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

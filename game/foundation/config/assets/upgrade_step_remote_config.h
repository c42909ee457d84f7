#pragma once

#include "game/foundation/config/records/upgrade_step_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// Step sizes of one stepped upgrade slider; there is one asset per slider.
class UpgradeStepRemoteConfig : public RemoteConfigAsset<UpgradeStepRemoteConfig, UpgradeStepProperties> {
public:
    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

#pragma once

#include "game/foundation/config/records/rate_popup_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// When the rate-us popup shows.
class RatePopupRemoteConfig : public RemoteConfigAsset<RatePopupRemoteConfig, RatePopupProperties> {
public:
    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

#pragma once

#include "game/foundation/config/records/no_ads_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// When the no-ads offer shows.
class NoAdsRemoteConfig : public RemoteConfigAsset<NoAdsRemoteConfig, NoAdsProperties> {
public:
    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

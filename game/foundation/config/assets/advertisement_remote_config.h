#pragma once

#include "game/foundation/config/records/advertisement_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// The interstitial schedule and the rewarded-ad switch.
class AdvertisementRemoteConfig : public RemoteConfigAsset<AdvertisementRemoteConfig, AdvertisementProperties> {
public:
    // Editor switches of the ad policy.
    bool interstitialIsActive = true;
    bool bannerIsActive = true;

    static constexpr auto fields() {
        using S = AdvertisementRemoteConfig;
        return engine::fieldsOf(remoteConfigFields(),
                                std::make_tuple(engine::field("interstitialIsActive", &S::interstitialIsActive),
                                                engine::field("bannerIsActive", &S::bannerIsActive)));
    }
};

}  // namespace hexring

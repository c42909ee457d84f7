#pragma once

#include "game/foundation/config/records/iap_offer_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// The levels at which each scheduled bundle offer pops up.
class IAPOfferRemoteConfig : public RemoteConfigAsset<IAPOfferRemoteConfig, IAPOfferProperties> {
public:
    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

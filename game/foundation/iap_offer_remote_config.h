#pragma once

#include "game/foundation/iap_offer_properties.h"
#include "game/foundation/remote_config_asset.h"

namespace hexring {

// The levels at which each scheduled bundle offer pops up.
class IAPOfferRemoteConfig : public RemoteConfigAsset<IAPOfferRemoteConfig, IAPOfferProperties> {
public:
    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

#pragma once

#include "game/foundation/config/records/claim_factor_offer_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// The schedule of the level-end claim-multiplier purchase offer.
class ClaimFactorOfferRemoteConfig
    : public RemoteConfigAsset<ClaimFactorOfferRemoteConfig, ClaimFactorOfferProperties> {
public:
    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

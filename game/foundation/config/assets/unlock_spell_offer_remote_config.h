#pragma once

#include "game/foundation/config/records/unlock_spell_offer_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// The schedule of the unlock-spell purchase offer.
class UnlockSpellOfferRemoteConfig
    : public RemoteConfigAsset<UnlockSpellOfferRemoteConfig, UnlockSpellOfferProperties> {
public:
    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

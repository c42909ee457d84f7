#pragma once

#include "game/foundation/remote_config_asset.h"
#include "game/foundation/unlock_spell_offer_properties.h"

namespace hexring {

// The schedule of the unlock-spell purchase offer.
class UnlockSpellOfferRemoteConfig
    : public RemoteConfigAsset<UnlockSpellOfferRemoteConfig, UnlockSpellOfferProperties> {
public:
    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

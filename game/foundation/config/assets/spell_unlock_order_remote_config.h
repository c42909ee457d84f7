#pragma once

#include "game/foundation/config/records/spell_unlock_order_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// The order in which spells unlock and appear in the spell book.
class SpellUnlockOrderRemoteConfig
    : public RemoteConfigAsset<SpellUnlockOrderRemoteConfig, SpellUnlockOrderProperties> {
public:
    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

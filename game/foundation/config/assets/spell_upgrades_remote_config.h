#pragma once

#include "game/foundation/config/records/spell_upgrade_properties.h"
#include "game/foundation/config/remote_config_asset.h"
#include "game/foundation/spells/upgrade_card_type.h"

namespace hexring {

// Card, tome and coin costs of upgrading and evolving spells, by card type.
class SpellUpgradesRemoteConfig : public RemoteConfigAsset<SpellUpgradesRemoteConfig, SpellUpgradeProperties> {
public:
    // The first resolved entry for `type`; none is a missing look-up item and throws std::out_of_range.
    SpellUpgradeProperty GetUpgradeProperty(UpgradeCardType type) const;

    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

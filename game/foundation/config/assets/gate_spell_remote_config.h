#pragma once

#include "game/foundation/config/records/gate_spell_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// Spell gates: level steps, cap and decay.
class GateSpellRemoteConfig : public RemoteConfigAsset<GateSpellRemoteConfig, GateSpellProperties> {
public:
    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

#pragma once

#include "game/foundation/config/records/wand_progress_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// Spell scrolls needed per wand level.
class WandProgressRemoteConfig : public RemoteConfigAsset<WandProgressRemoteConfig, WandProgressProperties> {
public:
    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

#pragma once

#include "game/foundation/remote_config_asset.h"
#include "game/foundation/wand_progress_properties.h"

namespace hexring {

// Spell scrolls needed per wand level.
class WandProgressRemoteConfig : public RemoteConfigAsset<WandProgressRemoteConfig, WandProgressProperties> {
public:
    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

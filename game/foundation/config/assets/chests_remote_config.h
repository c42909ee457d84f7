#pragma once

#include "game/foundation/config/records/chests_rc.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// The chest kinds defined remotely, with their prize lines.
class ChestsRemoteConfig : public RemoteConfigAsset<ChestsRemoteConfig, ChestsRC> {
public:
    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

#pragma once

#include "game/foundation/config/records/meteor_like_spell_properties.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// Distance, damage and radius of meteor-like projectiles by their index in the shot.
class MeteorLikeSpellsRC : public RemoteConfigAsset<MeteorLikeSpellsRC, MeteorLikeSpellProperties> {
public:
    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

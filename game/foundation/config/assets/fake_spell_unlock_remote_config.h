#pragma once

#include "game/foundation/config/records/affector_chapter_unlock_pair.h"
#include "game/foundation/config/records/fake_spell_unlock_map.h"
#include "game/foundation/config/remote_config_asset.h"

namespace hexring {

// The spells shown locked until a chapter. Only these defaults seed the locked list; a
// resolved record is stored and nothing more.
class FakeSpellUnlockRemoteConfig : public RemoteConfigAsset<FakeSpellUnlockRemoteConfig, FakeSpellUnlockMap> {
public:
    using FakeSpellUnlockMap = hexring::FakeSpellUnlockMap;
    using AffectorChapterUnlockPair = hexring::AffectorChapterUnlockPair;

    static constexpr auto fields() { return remoteConfigFields(); }
};

}  // namespace hexring

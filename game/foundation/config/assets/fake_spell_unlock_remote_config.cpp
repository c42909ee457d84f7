/*
 * Pairs FakeSpellUnlockRemoteConfig with its asset type name; its field list is in the header.
 */
#include "game/foundation/config/assets/fake_spell_unlock_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<FakeSpellUnlockRemoteConfig> assetType("FakeSpellUnlockRemoteConfig");

}  // namespace

}  // namespace hexring

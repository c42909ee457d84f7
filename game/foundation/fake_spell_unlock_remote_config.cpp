/*
 * Ties FakeSpellUnlockRemoteConfig to the asset type name spelled like the class.
 */
#include "game/foundation/fake_spell_unlock_remote_config.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<FakeSpellUnlockRemoteConfig> assetType("FakeSpellUnlockRemoteConfig");

}  // namespace

}  // namespace hexring

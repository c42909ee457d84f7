/*
 * Ties SpellUnlockOrderRemoteConfig to its type name with a file-local constant.
 */
#include "game/foundation/config/assets/spell_unlock_order_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<SpellUnlockOrderRemoteConfig> assetType("SpellUnlockOrderRemoteConfig");

}  // namespace

}  // namespace hexring

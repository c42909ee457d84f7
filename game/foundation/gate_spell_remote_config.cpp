/*
 * Ties GateSpellRemoteConfig to its asset type name through one file-local constant.
 */
#include "game/foundation/gate_spell_remote_config.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<GateSpellRemoteConfig> assetType("GateSpellRemoteConfig");

}  // namespace

}  // namespace hexring

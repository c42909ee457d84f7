/*
 * Pairs GateSpellRemoteConfig with its asset type name through a constant private to this source.
 */
#include "game/foundation/config/assets/gate_spell_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<GateSpellRemoteConfig> assetType("GateSpellRemoteConfig");

}  // namespace

}  // namespace hexring

/*
 * Ties SpellGateOfferRemoteConfig to its type name with a file-local constant.
 */
#include "game/foundation/config/assets/spell_gate_offer_remote_config.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<SpellGateOfferRemoteConfig> assetType("SpellGateOfferRemoteConfig");

}  // namespace

}  // namespace hexring

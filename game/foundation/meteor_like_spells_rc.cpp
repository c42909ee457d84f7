/*
 * Ties MeteorLikeSpellsRC to its asset type name during static initialization.
 */
#include "game/foundation/meteor_like_spells_rc.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<MeteorLikeSpellsRC> assetType("MeteorLikeSpellsRC");

}  // namespace

}  // namespace hexring

/*
 * Pairs MeteorLikeSpellsRC with its asset type name through a constant private to this source.
 */
#include "game/foundation/config/assets/meteor_like_spells_rc.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<MeteorLikeSpellsRC> assetType("MeteorLikeSpellsRC");

}  // namespace

}  // namespace hexring

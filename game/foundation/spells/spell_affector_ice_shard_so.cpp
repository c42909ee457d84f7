/*
 * Constructs the file-local constant that pairs the ice-shard card class with its asset type name.
 */
#include "game/foundation/spells/spell_affector_ice_shard_so.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<SpellAffectorIceShardSo> assetType("SpellAffectorIceShardSo");

}  // namespace
}  // namespace hexring

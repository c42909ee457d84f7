/*
 * Constructs the file-local constant that pairs the ricochet card class with its asset type name.
 */
#include "game/foundation/spells/spell_affector_ricochet_data_so.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<SpellAffectorRicochetDataSo> assetType("SpellAffectorRicochetDataSo");

}  // namespace
}  // namespace hexring

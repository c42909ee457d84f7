/*
 * Constructs the file-local constant that pairs the evolve card class with its asset type name.
 */
#include "game/foundation/spells/spell_affector_evolve_so.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<SpellAffectorEvolveSo> assetType("SpellAffectorEvolveSo");

}  // namespace
}  // namespace hexring

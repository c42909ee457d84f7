/*
 * Declares the static object that links SpellAffectorEvolveSo with its type name.
 */
#include "game/foundation/spell_affector_evolve_so.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<SpellAffectorEvolveSo> assetType("SpellAffectorEvolveSo");

}  // namespace
}  // namespace hexring

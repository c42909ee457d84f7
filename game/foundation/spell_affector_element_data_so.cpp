/*
 * Binds SpellAffectorElementDataSo to its asset type name as static initialization runs.
 */
#include "game/foundation/spell_affector_element_data_so.h"

#include "engine/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<SpellAffectorElementDataSo> assetType("SpellAffectorElementDataSo");

}  // namespace
}  // namespace hexring

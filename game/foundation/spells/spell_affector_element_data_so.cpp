/*
 * Constructs the file-local constant that pairs the element card class with its asset type name.
 */
#include "game/foundation/spells/spell_affector_element_data_so.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<SpellAffectorElementDataSo> assetType("SpellAffectorElementDataSo");

}  // namespace
}  // namespace hexring

/*
 * Constructs the file-local constant that pairs the shot-pattern card class with its asset type
 * name.
 */
#include "game/foundation/spells/spell_affector_shot_pattern_data_so.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<SpellAffectorShotPatternDataSo> assetType("SpellAffectorShotPatternDataSo");

}  // namespace
}  // namespace hexring

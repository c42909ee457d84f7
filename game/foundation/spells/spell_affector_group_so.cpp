/*
 * Registers the asset type and links each chain under its list index, which its cards later use to
 * find it.
 */
#include "game/foundation/spells/spell_affector_group_so.h"

#include "engine/data/asset_types.h"

namespace hexring {
namespace {

const engine::AssetType<SpellAffectorGroupSo> assetType("SpellAffectorGroupSo");

}  // namespace

void SpellAffectorGroupSo::Init() {
    for (std::size_t i = 0; i < levelAffector.size(); ++i) levelAffector[i].Init(*this, i);
}

}  // namespace hexring

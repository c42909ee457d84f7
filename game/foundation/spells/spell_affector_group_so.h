#pragma once

#include <tuple>
#include <vector>

#include "engine/data/asset.h"
#include "game/foundation/spells/spell_affector_group.h"

namespace hexring {

// Every level chain of the game.
class SpellAffectorGroupSo : public engine::AssetOf<SpellAffectorGroupSo> {
public:
    std::vector<SpellAffectorGroup> levelAffector;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("levelAffector", &SpellAffectorGroupSo::levelAffector));
    }

    // Links every chain, in list order.
    void Init();
};

}  // namespace hexring

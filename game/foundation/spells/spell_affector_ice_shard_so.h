#pragma once

#include <tuple>

#include "game/foundation/spells/spell_affector_of.h"

namespace hexring {

// An ice-shard card: every projectile of the order throws ice shards, which pierce targets.
class SpellAffectorIceShardSo : public SpellAffectorOf<SpellAffectorIceShardSo> {
public:
    int pierceCount = 0;

    static constexpr auto kindFields() {
        return std::make_tuple(engine::field("pierceCount", &SpellAffectorIceShardSo::pierceCount));
    }
};

}  // namespace hexring

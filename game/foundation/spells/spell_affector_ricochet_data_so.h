/*
 * Adds two hop counts to the shared card behaviour; SpellAffectorOf reads, writes and remotely
 * replaces just the members that kindFields lists, so a new count must be listed there too.
 */
#pragma once

#include <tuple>

#include "game/foundation/spells/spell_affector_of.h"

namespace hexring {

// A ricochet card: projectiles hop on to further targets.
class SpellAffectorRicochetDataSo : public SpellAffectorOf<SpellAffectorRicochetDataSo> {
public:
    int ricochetCount = 0;
    int evolvedRicochetCount = 0;

    static constexpr auto kindFields() {
        using S = SpellAffectorRicochetDataSo;
        return std::make_tuple(engine::field("ricochetCount", &S::ricochetCount),
                               engine::field("evolvedRicochetCount", &S::evolvedRicochetCount));
    }
};

}  // namespace hexring

#pragma once

#include <tuple>

#include "game/foundation/spells/spell_affector_of.h"

namespace hexring {

// An evolve card: adds nothing to a shot; the spell-unlock offer shows it.
class SpellAffectorEvolveSo : public SpellAffectorOf<SpellAffectorEvolveSo> {
public:
    static constexpr auto kindFields() { return std::tuple<>(); }
};

}  // namespace hexring

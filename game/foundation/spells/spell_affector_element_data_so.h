#pragma once

#include <tuple>

#include "game/foundation/spells/elements.h"
#include "game/foundation/spells/spell_affector_of.h"

namespace hexring {

// An element card: the element of the order's projectiles. Its spell, once evolved, evolves the
// order. The empty card that fills empty slots is one of these, with no element.
class SpellAffectorElementDataSo : public SpellAffectorOf<SpellAffectorElementDataSo> {
public:
    Elements element = Elements::None;

    static constexpr auto kindFields() {
        return std::make_tuple(engine::field("element", &SpellAffectorElementDataSo::element));
    }
};

}  // namespace hexring

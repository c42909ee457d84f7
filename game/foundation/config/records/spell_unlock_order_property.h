#pragma once

#include <tuple>

#include "engine/data/json_field.h"

namespace hexring {

class SpellAffectorDataBaseSo;

// One spell of the unlock order.
struct SpellUnlockOrderProperty {
    int spellId = 0;  // index into the spell cards

    // The card with that id in the spell data; none when there is no such card.
    SpellAffectorDataBaseSo* GetSpell() const;

    bool operator==(const SpellUnlockOrderProperty&) const = default;
    static constexpr auto fields() {
        using S = SpellUnlockOrderProperty;
        return std::make_tuple(engine::field("spellId", &S::spellId));
    }
};

}  // namespace hexring

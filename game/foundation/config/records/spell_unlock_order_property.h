#pragma once

#include <tuple>

#include "engine/data/json_field.h"

namespace hexring {

// One spell of the unlock order.
struct SpellUnlockOrderProperty {
    int spellId = 0;  // index into the spell cards

    bool operator==(const SpellUnlockOrderProperty&) const = default;
    static constexpr auto fields() {
        using S = SpellUnlockOrderProperty;
        return std::make_tuple(engine::field("spellId", &S::spellId));
    }
};

}  // namespace hexring

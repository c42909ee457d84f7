#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/spell_unlock_order_property.h"

namespace hexring {

// The order in which spells unlock and appear in the spell book.
struct SpellUnlockOrderProperties {
    std::vector<SpellUnlockOrderProperty> spellUnlockOrders;

    bool operator==(const SpellUnlockOrderProperties&) const = default;
    static constexpr auto fields() {
        using S = SpellUnlockOrderProperties;
        return std::make_tuple(engine::field("spellUnlockOrders", &S::spellUnlockOrders));
    }
};

}  // namespace hexring

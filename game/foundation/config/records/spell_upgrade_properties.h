#pragma once

#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/foundation/config/records/spell_upgrade_property.h"

namespace hexring {

// Spell upgrade and evolve costs, at most one entry per card type.
struct SpellUpgradeProperties {
    bool enabledEvolveCoinCost = false;   // evolving costs coins too
    bool enabledUpgradeCoinCost = false;  // upgrading costs coins too
    std::vector<SpellUpgradeProperty> properties;

    bool operator==(const SpellUpgradeProperties&) const = default;
    static constexpr auto fields() {
        using S = SpellUpgradeProperties;
        return std::make_tuple(engine::field("enabledEvolveCoinCost", &S::enabledEvolveCoinCost),
                               engine::field("enabledUpgradeCoinCost", &S::enabledUpgradeCoinCost),
                               engine::field("properties", &S::properties));
    }
};

}  // namespace hexring

#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/data/json_field.h"
#include "game/foundation/spells/upgrade_card_type.h"

namespace hexring {

// The costs of upgrading and evolving the spells of one card type.
struct SpellUpgradeProperty {
    UpgradeCardType upgradeCardType{};
    int evolveTomeCost = 0;
    std::int64_t evolveCoinCost = 0;
    std::vector<int> upgradeCardRequirementPerLevel;           // cards to upgrade from each level
    std::vector<std::int64_t> upgradeCoinRequirementPerLevel;  // coins to upgrade from each level

    bool operator==(const SpellUpgradeProperty&) const = default;
    static constexpr auto fields() {
        using S = SpellUpgradeProperty;
        return std::make_tuple(engine::field("upgradeCardType", &S::upgradeCardType),
                               engine::field("evolveTomeCost", &S::evolveTomeCost),
                               engine::field("evolveCoinCost", &S::evolveCoinCost),
                               engine::field("upgradeCardRequirementPerLevel", &S::upgradeCardRequirementPerLevel),
                               engine::field("upgradeCoinRequirementPerLevel", &S::upgradeCoinRequirementPerLevel));
    }
};

}  // namespace hexring

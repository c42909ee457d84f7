/*
 * Describes a spell card prize as asset data: the card type decides which count is raised and what
 * the prize is called, while the prize kind is read from a field rather than fixed by the class.
 */
#pragma once

#include <tuple>

#include "engine/data/asset.h"
#include "game/foundation/spells/upgrade_card_type.h"
#include "game/progression/chests/chest_reward_base_so.h"

namespace hexring {

// Spell cards of one type: saved and shown at once, so the two counts stay equal.
class ChestRewardSpellCard : public engine::AssetOf<ChestRewardSpellCard, ChestRewardBaseSo> {
public:
    UpgradeCardType upgradeCardType = UpgradeCardType::NONE;
    // An asset that leaves this unset reports the coin kind.
    ChestRewardType rewardType = ChestRewardType::COIN;

    static constexpr auto fields() {
        using S = ChestRewardSpellCard;
        return engine::fieldsOf(ChestRewardBaseSo::fields(),
                                std::make_tuple(engine::field("upgradeCardType", &S::upgradeCardType),
                                                engine::field("rewardType", &S::rewardType)));
    }

    ChestRewardType chestRewardType() const override { return rewardType; }
    std::string RewardName() const override;
    void GiveReward(int count) override;
};

}  // namespace hexring

/*
 * Fills one prize card: picture and name come from the prize kind, the amount from the roll, and a
 * widget that is not set is skipped while the others are still filled.
 */
#include "game/progression/chests/chest_reward_ui.h"

#include "engine/scene/component_types.h"
#include "game/progression/wallets/my_currency.h"

namespace hexring {
namespace {

const engine::ComponentType<ChestRewardUI> componentType("ChestRewardUI");

}  // namespace

std::string ChestRewardUI::CountText(int count) { return "x" + MyCurrency::ConvertCurrency(count); }

void ChestRewardUI::Init(const ChestRewardBaseSo& reward, int count) {
    if (engine::Image* icon = imgIcon.get()) icon->setSprite(reward.Icon);
    if (engine::Text* label = txtCount.get()) label->setText(CountText(count));
    if (engine::Text* label = txtName.get()) label->setText(reward.RewardName());
}

}  // namespace hexring

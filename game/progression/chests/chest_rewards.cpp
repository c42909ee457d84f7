/*
 * Registers the prize asset types and pays each kind into its wallet, under one shared source
 * label. Coins and tomes change just the saved amount here; their shown amount follows when the
 * flying parts land.
 */
#include "engine/data/asset_types.h"
#include "game/progression/chests/chest_reward_coin.h"
#include "game/progression/chests/chest_reward_spell_card.h"
#include "game/progression/chests/chest_reward_tome.h"
#include "game/progression/wallets/card_currency_manager.h"
#include "game/progression/wallets/economy_manager.h"
#include "game/progression/wallets/tome_currency_manager.h"

namespace hexring {
namespace {

constexpr const char* source = "ChestReward";

const engine::AssetType<ChestRewardCoin> coinType("ChestRewardCoin");
const engine::AssetType<ChestRewardTome> tomeType("ChestRewardTome");
const engine::AssetType<ChestRewardSpellCard> cardType("ChestRewardSpellCard");

}  // namespace

void ChestRewardCoin::GiveReward(int count) {
    EconomyManager::SaveReward(count, source);
}

void ChestRewardTome::GiveReward(int count) { TomeCurrencyManager::AddTomeSave(source, count); }

std::string ChestRewardSpellCard::RewardName() const { return std::string(ToString(upgradeCardType)); }

void ChestRewardSpellCard::GiveReward(int count) {
    CardCurrencyManager::AddCardSave(source, upgradeCardType, count);
    // A spell card's flight carries no landing callback, so the shown count is raised here;
    // without this call it would lag behind the saved one.
    CardCurrencyManager::AddCard(upgradeCardType, count);
}

}  // namespace hexring

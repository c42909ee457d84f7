/*
 * Sends a claimed prize card off the chest screen. Start picks the way out from the prize's kind,
 * and both ways fall back on plain tweens of the card, so no state is kept here. For coins and
 * tomes the saved amount has already been paid, and the callbacks handed to the currency signals
 * raise just the shown balance, part by part.
 */
#include "game/progression/chests/chest_prize_flight.h"

#include <algorithm>
#include <vector>

#include "core/e_helper.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "game/foundation/signals/currency_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/progression/chests/chest_reward_spell_card.h"
#include "game/progression/chests/chest_ui.h"
#include "game/progression/wallets/economy_manager.h"
#include "game/progression/wallets/tome_currency_manager.h"

namespace hexring {

void ChestPrizeFlight::Start(const ChestRewardResult& prize, engine::GameObject& card) {
    const ChestRewardBaseSo* reward = prize.reward.get();
    if (!reward) return;
    // The class is tested before the kind because a spell card's rewardType starts as COIN; asked
    // the other way round, such a card would fly off as coins.
    if (const auto* spell = dynamic_cast<const ChestRewardSpellCard*>(reward)) {
        FlyToSlot(spell->upgradeCardType, card);
    } else if (reward->chestRewardType() == ChestRewardType::COIN) {
        FlyInParts(prize.count, card, true);
    } else if (reward->chestRewardType() == ChestRewardType::TOME) {
        FlyInParts(prize.count, card, false);
    }
}

// Grows to 1.3 in 0.15 s, holds for 0.15 s and shrinks to nothing in 0.15 s, 0.45 s in all, which
// fits in the 0.7 s the screen stays after a claim.
void ChestPrizeFlight::Pop(engine::GameObject& card) {
    engine::Tweens::sequence()
        .append(engine::Tweens::scale(card, PopScale, PopSeconds).setEase(engine::Ease::OutBack))
        .appendInterval(PopSeconds)
        .append(engine::Tweens::scale(card, 0.0f, PopSeconds).setEase(engine::Ease::InCubic))
        .setTarget(card);
}

void ChestPrizeFlight::FlyInParts(int amount, engine::GameObject& card, bool coins) {
    Pop(card);
    const engine::Vector3 at = card.transform().position();
    // The cap keeps small prizes from being cut finer than single units: an amount of 3 asks for 3
    // parts, an amount of 12 for 5.
    const std::vector<int> parts = kelvaro::EHelper::GetSeperatedNumberList(amount, std::min(amount, ChestUI::FlyInParts));
    auto& slot = coins ? CurrencySignals::ShowMoneyEffect : CurrencySignals::ShowTomeEffect;
    for (std::size_t j = 0; j < parts.size(); ++j) {
        if (slot.empty()) break;
        const int part = parts[j];
        std::function<void()> land;
        if (coins) {
            // The part is captured by value since the callback can run after this loop has ended,
            // and the manager is looked up at landing because it may be gone by then.
            land = [part] {
                if (EconomyManager* economy = EconomyManager::Instance()) economy->AddMoney(part);
            };
        } else {
            land = [part] { TomeCurrencyManager::AddTome(part); };
        }
        slot.raise({at.x, at.y}, ChestUI::FlyInStep * static_cast<float>(j), {}, land);
    }
}

void ChestPrizeFlight::FlyToSlot(UpgradeCardType type, engine::GameObject& card) {
    engine::GameObject* slot = nullptr;
    for (const SpellInventorySlotInfo& info : SpellSignals::InventorySlots()) {
        // A slot entry of the right type but without a live object is passed over, so a later
        // entry can still match.
        if (info.upgradeCardType == type && info.slot) {
            slot = info.slot.get();
            break;
        }
    }
    if (!slot) {
        Pop(card);
        return;
    }
    // Move and shrink end together at 0.75 s (0.5 s delay plus 0.25 s), the moment the slot's
    // punch begins.
    engine::Tweens::move(card, slot->transform().position(), CardMoveSeconds).setEase(engine::Ease::InSine);
    engine::Tweens::scale(card, 0.0f, CardShrinkSeconds).setDelay(CardShrinkDelay).setEase(engine::Ease::InSine);
    // On the slot, not the card: the screen and its cards may be gone before the card lands.
    engine::Tweens::punchScale(*slot, {SlotPunch, SlotPunch, SlotPunch}, SlotPunchSeconds, 0, 0.0f)
        .setDelay(CardShrinkDelay + CardShrinkSeconds);
}

}  // namespace hexring

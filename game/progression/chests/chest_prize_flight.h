#pragma once

#include "engine/scene/game_object.h"
#include "game/foundation/spells/upgrade_card_type.h"
#include "game/progression/chests/chest_reward_result.h"

namespace hexring {

// How a claimed prize card leaves the chest screen, by its kind: coins and tomes pop and fly into
// their counters in parts, a spell card flies into its spell-book slot (or pops without one).
class ChestPrizeFlight {
public:
    ChestPrizeFlight() = delete;

    static constexpr float PopScale = 1.3f;
    static constexpr float PopSeconds = 0.15f;
    static constexpr float CardMoveSeconds = 0.75f;
    static constexpr float CardShrinkDelay = 0.5f;
    static constexpr float CardShrinkSeconds = 0.25f;
    static constexpr float SlotPunch = 0.25f;
    static constexpr float SlotPunchSeconds = 0.5f;

    // Runs after the prize was paid.
    static void Start(const ChestRewardResult& prize, engine::GameObject& card);
    static void Pop(engine::GameObject& card);

private:
    // The amount in min(amount, parts) equal parts and a last part of the remainder, each landing
    // on its counter j * step seconds after the first.
    static void FlyInParts(int amount, engine::GameObject& card, bool coins);
    static void FlyToSlot(UpgradeCardType type, engine::GameObject& card);
};

}  // namespace hexring

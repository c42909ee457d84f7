/*
 * Checks the full turn a hand makes when a spell slot is unlocked. The tests raise the signal,
 * stop partway to see that the hand has left its starting rotation, then step on to the end. The
 * partway look is needed because a finished turn measures the same as no turn at all.
 */
#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "game/foundation/signals/spell_signals.h"
#include "support/child_named.h"
#include "support/run_fixture.h"

namespace {

using engine::Quaternion;
using hexring::SpellSignals;

// The tilted start tells a return to the starting rotation apart from a reset to no rotation.
constexpr const char* kSpin = R"({"name": "Spin",
  "components": [{"type": "CapacityChangeListenerHand", "fields": {"handParent": "Hand"}}],
  "children": [{"name": "Hand", "rotation": {"x": 10, "y": 30, "z": 0}}]})";

class SlotSpin : public run_testing::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        hand = &testing_support::child(build(kSpin), "Hand");
        start = hand->transform().localRotation();
    }
    float turnedFromStart() const { return Quaternion::angle(hand->transform().localRotation(), start); }

    engine::GameObject* hand = nullptr;
    Quaternion start;
};

TEST_F(SlotSpin, ANewSlotTurnsTheHandOnceAroundInPointEightSeconds) {
    SpellSignals::OnUnlockedNewSlot.raise();
    EXPECT_FALSE(engine::Tweens::isTweeningTarget(*hand)) << "it listens from its first frame on";
    step();
    SpellSignals::OnUnlockedNewSlot.raise();
    step(12);
    EXPECT_GT(turnedFromStart(), 90.0f);
    step(37);
    EXPECT_FALSE(engine::Tweens::isTweeningTarget(*hand));
    EXPECT_LT(turnedFromStart(), 0.01f);
}

// A slot gained mid-spin finishes the spin at once and starts a new one.
TEST_F(SlotSpin, SlotsInARowNeverLeaveTheHandAskew) {
    step();
    SpellSignals::OnUnlockedNewSlot.raise();
    step(20);
    ASSERT_GT(turnedFromStart(), 30.0f);
    SpellSignals::OnUnlockedNewSlot.raise();
    // No step lies between the signal and this check, so the first turn must be completed inside
    // the raise itself. The second then gets its full 20 + 29 = 49 steps.
    EXPECT_LT(turnedFromStart(), 0.01f);
    step(20);
    EXPECT_GT(turnedFromStart(), 30.0f);
    step(29);
    EXPECT_LT(turnedFromStart(), 0.01f);
}

}  // namespace

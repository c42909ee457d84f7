/*
 * Follows the second hand from start-up through switching on and off to the end of a boss fight.
 * Purchases are written to the preferences before the hands are built, and later changes come as
 * signals. Some effects show at once, such as hiding a hand, while others need steps: the player's
 * hand returns after one, and the hands are in place after fifteen.
 */
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "support/child_named.h"
#include "support/run_fixture.h"

namespace {

using hexring::PlayerPrefsKeys;
using hexring::PlayerSignals;
using testing_support::child;

// The clone starts at x -2, away from the 0.7 both hands end at, so the tests can see whether it
// was moved.
constexpr const char* kHands = R"({"name": "Hands",
  "components": [{"type": "DoubleHandController", "fields": {"cloneHandParent": "Clone", "playerHandParent": "Main"}}],
  "children": [{"name": "Main"}, {"name": "Clone", "position": {"x": -2, "y": 0, "z": 0}}]})";

class DoubleHand : public run_testing::RunTest {
protected:
    void buildHands() {
        hands = &build(kHands);
        main = &child(*hands, "Main");
        clone = &child(*hands, "Clone");
    }
    // Past the start: the clone hand's set-up and a bought double hand's sequence.
    void settle() { step(4); }
    bool active() { return PlayerSignals::IsDoubleHandActive(); }

    engine::GameObject* hands = nullptr;
    engine::GameObject* main = nullptr;
    engine::GameObject* clone = nullptr;
};

// The clone hand's components set up while it is there at scale 0; then it is hidden unless a
// double hand is owned.
TEST_F(DoubleHand, TheCloneHandStartsHiddenUnlessADoubleHandIsOwned) {
    struct Case {
        int permanent, chapter;
        bool on;
    };
    // Either purchase alone is enough, and owning both changes nothing further.
    for (const Case& c : {Case{0, 0, false}, Case{1, 0, true}, Case{0, 1, true}, Case{1, 1, true}}) {
        SCOPED_TRACE(testing::Message() << c.permanent << c.chapter);
        e().preferences().setInt(PlayerPrefsKeys::PermanentDoubleHandsInt, c.permanent);
        e().preferences().setInt(PlayerPrefsKeys::ChapterBasedDoubleHandsInt, c.chapter);
        buildHands();
        step();
        // True in all four cases, also when the clone ends up hidden. The zero scale keeps it out
        // of sight meanwhile.
        EXPECT_TRUE(clone->activeSelf());
        EXPECT_EQ(clone->transform().localScale(), engine::Vector3::zero());
        settle();
        EXPECT_EQ(clone->transform().localScale(), engine::Vector3::one());
        EXPECT_EQ(clone->activeSelf(), c.on);
        EXPECT_TRUE(main->activeSelf());
        EXPECT_EQ(active(), c.on);
        step(15);
        EXPECT_FLOAT_EQ(main->transform().localPosition().x, c.on ? 0.7f : 0.0f);
        // With no double hand the clone is never moved, so it keeps the -2 it was built with.
        EXPECT_FLOAT_EQ(clone->transform().localPosition().x, c.on ? 0.7f : -2.0f);
        // The hands are built anew for each case, so the old ones go first, and the step lets that
        // finish before the next start.
        e().destroy(*hands);
        step();
    }
}

TEST_F(DoubleHand, SwitchingOnTwiceShowsTheHandsOnce) {
    buildHands();
    settle();
    PlayerSignals::SetDoublehandActive.raise(true);
    EXPECT_TRUE(active());
    EXPECT_FALSE(main->activeSelf()) << "the player's hand steps out for a frame";
    step();
    EXPECT_TRUE(main->activeSelf());
    EXPECT_TRUE(clone->activeSelf());
    PlayerSignals::SetDoublehandActive.raise(true);
    // A repeated switch-on must not restart the sequence, which would hide the player's hand for
    // another frame.
    EXPECT_TRUE(main->activeSelf());
    step(15);
    EXPECT_FLOAT_EQ(main->transform().localPosition().x, 0.7f);
    EXPECT_FLOAT_EQ(clone->transform().localPosition().x, 0.7f);

    PlayerSignals::SetDoublehandActive.raise(false);
    EXPECT_FALSE(active());
    // Switching off hides the clone within the signal, but the player's hand needs the steps below
    // to get back to x 0.
    EXPECT_FALSE(clone->activeSelf());
    EXPECT_TRUE(main->activeSelf());
    step(15);
    EXPECT_FLOAT_EQ(main->transform().localPosition().x, 0.0f);
    // Switching off twice is harmless too: the clone just stays hidden.
    PlayerSignals::SetDoublehandActive.raise(false);
    EXPECT_FALSE(clone->activeSelf());
}

// A double hand bought for a chapter ends with its boss; the hands stay as they are.
TEST_F(DoubleHand, ABossKillEndsTheChaptersDoubleHand) {
    struct Case {
        bool success;
        int after;
    };
    // A lost fight keeps the purchase at 1, so it still counts for the next try. Only a win sets
    // it to 0.
    for (const Case& c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.success);
        e().preferences().setInt(PlayerPrefsKeys::ChapterBasedDoubleHandsInt, 1);
        buildHands();
        settle();
        hexring::GameSignals::EndGameAction.raise(c.success);
        EXPECT_EQ(e().preferences().getInt(PlayerPrefsKeys::ChapterBasedDoubleHandsInt, 0), c.after);
        // Checked after a win as well: the stored value is gone, yet the hands on screen do not
        // change.
        EXPECT_TRUE(clone->activeSelf());
        EXPECT_TRUE(active());
        e().destroy(*hands);
        step();
    }
}

}  // namespace

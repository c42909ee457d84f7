/*
 * Builds a rig with a hand under Main and another under Clone and checks how both follow the wand
 * level, then how a hand decides whether it belongs to a clone. A level reaches the hands through
 * UnlockNewHand, and a hand that finds a wand answers through OnUnlockedNewHand, which the fixture
 * writes down in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/object_document.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/player_signals.h"
#include "game/run/combat/hand_model.h"
#include "support/child_named.h"
#include "support/hand_rig.h"

namespace {

using hexring::HandModel;
using hexring::PlayerSignals;
using testing_support::child;

class Hands : public run_testing::HandRigTest {
protected:
    void SetUp() override {
        HandRigTest::SetUp();
        // Added before a test builds its rig, so the announcement a hand makes at start is caught
        // too. The listener reads the hand's parent, so an announcing hand needs one; level 2 on
        // the main hand is noted as "Main:2".
        PlayerSignals::OnUnlockedNewHand.add(engine::Delegate<void(HandModel&)>::callable(this, [this](HandModel& h) {
            shown.push_back(h.gameObject().parent()->name() + ":" + std::to_string(h.activeWandIndexData.index));
        }));
    }
    std::vector<std::string> shown;
};

// Each step raises one wand level to both hands, as the scroll controller and the shop do.
TEST_F(Hands, EachHandShowsTheFirstWandOfTheLevelOrVanishesWithoutOne) {
    // Level 2 has two models; the first one counts.
    buildRig({0, 1, 2, 2});
    step();
    ASSERT_EQ(shown, (std::vector<std::string>{"Main:0", "Clone:0"})) << "the saved level at start";
    struct Step {
        int level;
        bool handShown;
        std::vector<std::string> wands;
    };
    // Levels 7 and -1 have no entry and hide the hand; the closing 0 proves that a hidden hand
    // still hears the signal and comes back.
    const Step steps[] = {
        {2, true, {"Wand2"}},
        {1, true, {"Wand1"}},
        {7, false, {}},
        {-1, false, {}},
        {0, true, {"Wand0"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.level);
        // Drops the earlier announcements, so the list holds just what this level caused.
        shown.clear();
        PlayerSignals::UnlockNewHand.raise(s.level);
        for (const char* parent : {"Main", "Clone"}) {
            EXPECT_EQ(handObject(parent).activeSelf(), s.handShown) << parent;
            EXPECT_EQ(animator(parent).enabled(), s.handShown) << parent;
            EXPECT_EQ(shownWands(parent), s.wands) << parent;
        }
        if (s.handShown) {
            const std::string level = std::to_string(s.level);
            EXPECT_EQ(shown, (std::vector<std::string>{"Main:" + level, "Clone:" + level}));
            EXPECT_EQ(hand().CurrentWand(), &child(handObject(), s.wands.front()));
        } else {
            EXPECT_TRUE(shown.empty()) << "a hand without a wand announces nothing";
        }
    }
}

TEST_F(Hands, AHandIsACloneWhenTheNearestShooterAboveItIs) {
    buildRig({0}, true);
    EXPECT_FALSE(hand("Main").isCloneHand);
    EXPECT_TRUE(hand("Clone").isCloneHand);

    // A shooter on the hand's own object is nearer than one further up.
    auto& nested = engine::ObjectDocument::instantiate(engine::Json::parse(R"({"name": "Outer",
      "components": [{"type": "ShootController", "fields": {"isClone": true}}],
      "children": [
        {"name": "Own", "components": [{"type": "ShootController"}, {"type": "HandModel"}]},
        {"name": "Below", "children": [{"name": "Deep", "components": [{"type": "HandModel"}]}]}]})"));
    // Own has a shooter of its own that is no clone, which outweighs the clone on Outer. Deep has
    // none on itself or on Below, so the search climbs two levels to Outer.
    EXPECT_FALSE(child(nested, "Own").getComponent<HandModel>()->isCloneHand);
    EXPECT_TRUE(child(child(nested, "Below"), "Deep").getComponent<HandModel>()->isCloneHand);
    // With no shooter to find, the hand counts as no clone.
    auto& alone = engine::ObjectDocument::instantiate(
        engine::Json::parse(R"({"name": "Alone", "components": [{"type": "HandModel"}]})"));
    EXPECT_FALSE(alone.getComponent<HandModel>()->isCloneHand);
}

}  // namespace

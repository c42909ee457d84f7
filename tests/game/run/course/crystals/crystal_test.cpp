/*
 * Drives an interactable crystal through shots, the player's approach, a skin swap and a remote
 * capacity, and checks what its shard groups do. The crystal is built from JSON text with two
 * skins of five groups each; crystal() instantiates it, runs one step and notes the shards of both
 * skins. Tests then send shots through hit() and read the outcome from the scene itself: a group
 * without children has released its shards, and a shard without a parent is loose. With the
 * default capacity of 10, one group is due for every 2 points of hits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/player_signals.h"
#include "game/run/course/capacity_inter_layer.h"
#include "game/run/course/crystals/collectable_crystal_shard.h"
#include "game/run/course/crystals/interactable_crystal.h"
#include "support/course_object_fixture.h"

namespace {

using hexring::CollectableCrystalShard;
using hexring::InteractableCrystal;

// Must match the z in crystalDocument(), since the tests place the player relative to it.
constexpr float crystalZ = 30.0f;

// Five groups, listed out of their order, of three shards at heights 0, 0.5 and 1.
std::string skin(const std::string& name, bool active) {
    std::string groups;
    // The shuffled list makes child order differ from the order field, so a release by child
    // position would let group 3 go first and fail the tests.
    for (int order : {3, 0, 4, 1, 2}) {
        const std::string group = name + std::to_string(order);
        std::string shards;
        for (int s = 0; s < 3; ++s) {
            if (!shards.empty()) shards += ",";
            shards += R"({"name": ")" + group + "s" + std::to_string(s) + R"(", "position": {"x": 0, "y": )" +
                      std::to_string(0.5 * s) + R"(, "z": 0}, "components": [{"type": "CollectableCrystalShard"}]})";
        }
        if (!groups.empty()) groups += ",";
        groups += R"({"name": ")" + group + R"(", "position": {"x": 0, "y": 1, "z": 0},
          "components": [{"type": "CollectableCrystalParentIdentifier", "fields": {"order": )" +
                  std::to_string(order) + R"(}}],
          "children": [)" +
                  shards + "]}";
    }
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") + R"(, "children": [)" + groups +
           "]}";
}

// Skins A (no crystal offer taken) and B (one taken) for the stone arenas.
std::string crystalDocument(int capacity) {
    return R"({"name": "Crystal", "layer": 6, "position": {"x": 0, "y": 0, "z": 30},
      "components": [
        {"type": "BoxCollider"},
        {"type": "InteractableCrystal", "fields": {"maxHitCount": )" +
           std::to_string(capacity) + R"(, "txtHealth": "Health#Text"}},
        {"type": "CrystalSkinAdjuster", "fields": {"allSkins": [{"gameObjects": ["A", "B"], "environment": [0, 1, 2]}]}}],
      "children": [{"name": "Health", "components": [{"type": "Text"}]}, )" +
           skin("A", true) + ", " + skin("B", false) + "]}";
}

const char* kSlotLayer = R"({"name": "Slots", "position": {"x": 0, "y": 0, "z": 60},
  "components": [{"type": "CapacityInterLayer", "fields": {
    "config": "RemoteConfigs/CapacityLayerRemoteConfig", "elementRefs": ["P0", "P1", "P2", "P3"]}}],
  "children": [{"name": "P0", "position": {"x": 0, "y": 1, "z": 0}}, {"name": "P1", "position": {"x": 0, "y": 2, "z": 1}},
               {"name": "P2", "position": {"x": 0, "y": 3, "z": 2}}, {"name": "P3", "position": {"x": 0, "y": 3, "z": 3}}]})";

class Crystals : public run_testing::CourseObjectTest {
protected:
    InteractableCrystal& crystal(int capacity = 10) {
        auto& object = build(crystalDocument(capacity));
        step();
        // Passing true takes in inactive objects too, so the 15 shards of the hidden skin B are
        // listed beside the 15 of A. The list is taken before any release, because a loose shard
        // is no longer found under the crystal.
        shards = object.getComponentsInChildren<CollectableCrystalShard>(true);
        return *object.getComponent<InteractableCrystal>();
    }
    static bool hit(InteractableCrystal& target, float power) {
        // The answer has to be ready at once, as no step runs between the shot and the reading of
        // its result.
        auto answer = target.InteractWithBullet(shot(power));
        EXPECT_TRUE(answer.isDone());
        return answer.result();
    }
    // The groups of a skin, by order, that have let their shards go.
    static std::vector<int> released(InteractableCrystal& target, const std::string& skinName) {
        // Groups are looked up by a path such as A/A3 and an empty one is taken as released, so
        // the result is in ascending order whatever order the groups went in.
        std::vector<int> out;
        for (int order = 0; order < 5; ++order) {
            if (part(target.gameObject(), skinName + "/" + skinName + std::to_string(order)).children().empty())
                out.push_back(order);
        }
        return out;
    }
    static std::string health(InteractableCrystal& target) { return target.txtHealth->text(); }
    // Shards of every skin that have left their group.
    std::vector<CollectableCrystalShard*> loose() const {
        std::vector<CollectableCrystalShard*> out;
        std::copy_if(shards.begin(), shards.end(), std::back_inserter(out),
                     [](const CollectableCrystalShard* s) { return !s->gameObject().parent(); });
        return out;
    }

    // Filled by crystal(), so loose() finds nothing until that has run.
    std::vector<CollectableCrystalShard*> shards;
};

// Each shot releases a group for every further fifth of the capacity it reaches; the last one
// releases all that are left at once and the crystal shrinks away.
TEST_F(Crystals, ShotsReleaseAGroupPerShareOfTheCapacityInTheGroupsOrder) {
    auto& target = crystal();
    struct Case {
        float power;
        std::vector<int> released;
        std::string health;
    };
    // The totals run 3, 4 and 14 against a share of 2: 3 / 2 covers one group, 4 / 2 covers two,
    // and 14 passes the capacity of 10, so the three groups left go together and the text is
    // emptied.
    for (const Case& c : {Case{3, {0}, "7"}, Case{1, {0, 1}, "6"}, Case{10, {0, 1, 2, 3, 4}, ""}}) {
        SCOPED_TRACE(c.power);
        EXPECT_TRUE(hit(target, c.power));
        EXPECT_EQ(released(target, "A"), c.released);
        EXPECT_EQ(health(target), c.health);
    }
    EXPECT_EQ(loose().size(), 15u);
    step(15);
    EXPECT_EQ(target.transform().localScale(), engine::Vector3::zero());
}

TEST_F(Crystals, AShotShortOfTheNextShareOnlyPulsesTheGroupsLeft) {
    auto& target = crystal();
    // This shot reaches the share of 2 exactly and releases group 0; the next brings the total to
    // 2.5, short of the 4 that group 1 needs.
    hit(target, 2);
    hit(target, 0.5f);
    EXPECT_EQ(released(target, "A"), (std::vector<int>{0}));
    EXPECT_EQ(health(target), "7.5");
    auto& next = part(target.gameObject(), "A/A1");
    step(6);
    EXPECT_GT(next.transform().localScale().x, 1.0f);
    // Quick shots restart the pulse rather than stacking another on the swollen group.
    hit(target, 0.5f);
    // Long enough for the restarted pulse to end. A pulse that took the swollen scale as its base
    // would not come back to exactly one.
    step(30);
    EXPECT_EQ(next.transform().localScale(), engine::Vector3::one());
}

TEST_F(Crystals, TheHealthShowsWhatIsLeftToOneDecimalWithHalvesToEven) {
    auto& target = crystal();
    struct Case {
        float power;
        std::string health;
    };
    // What is left runs 9.5, 7.25, 6.75 and 0. The two middle values are exact ties in binary, so
    // 7.25 goes down to the even 7.2 and 6.75 up to the even 6.8; plain rounding up would show
    // 7.3. At 0 the text is empty rather than "0".
    for (const Case& c : {Case{0.5f, "9.5"}, Case{2.25f, "7.2"}, Case{0.5f, "6.8"}, Case{6.75f, ""}}) {
        SCOPED_TRACE(c.power);
        hit(target, c.power);
        EXPECT_EQ(health(target), c.health);
    }
}

TEST_F(Crystals, AUsedUpCrystalTakesNoMoreShotsAndIsNoRicochetTarget) {
    auto& target = crystal();
    EXPECT_TRUE(target.Interactable());
    EXPECT_TRUE(hit(target, 12));
    EXPECT_FALSE(target.Interactable());
    EXPECT_FALSE(hit(target, 1));
    // The count keeps the 2 points past the capacity, and the refused shot adds nothing to it.
    EXPECT_FLOAT_EQ(target.CurrentHitCount(), 12.0f);
}

TEST_F(Crystals, PassedUnshotItShrinksOnceAndKeepsItsShards) {
    auto& target = crystal();
    placePlayer(crystalZ);
    step(20);
    EXPECT_EQ(target.transform().localScale(), engine::Vector3::zero());
    // A shrink started anew on each physics step would still be tweening here, even with the scale
    // already at zero.
    EXPECT_FALSE(engine::Tweens::isTweeningTarget(target.gameObject())) << "one shrink, not one per physics step";
    EXPECT_TRUE(released(target, "A").empty());
    EXPECT_TRUE(loose().empty());
}

TEST_F(Crystals, TheGroupsSpringOpenOnceThePlayerIsEighteenUnitsAway) {
    auto& target = crystal();
    // Half a unit outside the opening distance first, then exactly on it: a distance of 18 itself
    // is near enough.
    placePlayer(crystalZ - 18.5f);
    step(2);
    EXPECT_FALSE(target.IsOpened());
    placePlayer(crystalZ - 18.0f);
    step();
    EXPECT_TRUE(target.IsOpened());
    auto& first = part(target.gameObject(), "A/A0");
    // One step after opening the group is still close to zero scale, which shows that it grows
    // from nothing instead of standing there at full size.
    EXPECT_LT(first.transform().localScale().x, 0.1f);
    step(70);
    EXPECT_EQ(first.transform().localScale(), engine::Vector3::one());
    EXPECT_NE(target.transform().localScale(), engine::Vector3::zero());
}

TEST_F(Crystals, AfterASkinSwapReleasesComeFromTheNewSkinAndTheCountStays) {
    auto& target = crystal();
    hit(target, 3);
    // The count has to change before the signal is raised, because the swap picks the skin by it.
    hexring::PlayerPrefsKeys::IncrementCrystalOfferAccept();
    hexring::PlayerSignals::EvolveCrystals.raise();
    EXPECT_FALSE(part(target.gameObject(), "A").activeSelf());
    EXPECT_TRUE(part(target.gameObject(), "B").activeSelf());
    step(2);
    ASSERT_EQ(target.crystalShardParents().size(), 5u);
    EXPECT_EQ(target.crystalShardParents()[0].get(), &part(target.gameObject(), "B/B0"));
    EXPECT_EQ(target.ReleasedGroups(), 1);
    // The total goes from 3 to 4, which makes a second group due. Group 1 of B goes, while B0
    // keeps its shards, since the first share was already paid out from A.
    hit(target, 1);
    EXPECT_EQ(released(target, "B"), (std::vector<int>{1}));
    EXPECT_EQ(released(target, "A"), (std::vector<int>{0}));
}

// The lowest shard lands at once, the highest hops for half a second; each then flies into the
// spell-slot layer ahead and counts there.
TEST_F(Crystals, ReleasedShardsHopByTheirHeightThenCountInTheLayerAhead) {
    auto& layer = *build(kSlotLayer).getComponent<hexring::CapacityInterLayer>();
    auto& target = crystal();
    auto& low = *part(target.gameObject(), "A/A0/A0s0").getComponent<CollectableCrystalShard>();
    auto& high = *part(target.gameObject(), "A/A0/A0s2").getComponent<CollectableCrystalShard>();
    hit(target, 2);
    step(22);
    EXPECT_TRUE(low.IsCollected());
    EXPECT_FALSE(high.IsCollected());
    EXPECT_GT(high.transform().position().y, 0.0f);
    step(20);
    EXPECT_TRUE(high.IsCollected());
    // The three shards are elements of the layer once they are collected, while the visual count
    // is read only after the steps that cover their flight.
    EXPECT_EQ(layer.AllElements.size(), 3u);
    step(200);
    EXPECT_EQ(layer.VisualCollectedShardCount(), 3);
    EXPECT_FALSE(high.gameObject().activeSelf());
}

TEST_F(Crystals, WithNoLayerAheadCollectedShardsAreHiddenAndReportedOnce) {
    auto& target = crystal();
    // 4 points are two shares, so two groups of three shards come loose; the six shards must still
    // leave just one error between them.
    hit(target, 4);
    step(60);
    ASSERT_EQ(loose().size(), 6u);
    for (auto* shard : loose()) {
        EXPECT_TRUE(shard->IsCollected());
        EXPECT_FALSE(shard->gameObject().activeSelf());
    }
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "no spell-slot layer ahead"), 1u);
}

// Shards at one height have no spread to map their hops onto: they land as the lowest does.
TEST_F(Crystals, AGroupWithItsShardsAtOneHeightStillLands) {
    auto& target = crystal();
    for (auto* shard : part(target.gameObject(), "A/A0").getComponentsInChildren<CollectableCrystalShard>()) {
        // Equal heights make the span from lowest to highest zero. Dividing by it would give NaN
        // or infinite positions, which the isfinite checks below would catch.
        shard->transform().setLocalPosition({0, 0.5f, 0});
    }
    hit(target, 2);
    step(25);
    ASSERT_EQ(loose().size(), 3u);
    for (auto* shard : loose()) {
        const engine::Vector3 at = shard->transform().position();
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
        EXPECT_TRUE(shard->IsCollected());
    }
}

TEST_F(Crystals, ARemoteOverrideSetsTheCapacity) {
    auto& target = crystal();
    target.AdjustRemoteObject({target.ID(), 4});
    EXPECT_EQ(health(target), "4");
    // With a capacity of 4 a share is 0.8, so 2 points cover two groups (2 / 0.8 = 2.5); at the
    // built capacity of 10 they would cover just one.
    hit(target, 2);
    EXPECT_EQ(released(target, "A"), (std::vector<int>{0, 1}));
}

}  // namespace

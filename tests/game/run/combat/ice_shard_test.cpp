/*
 * Throws ice shards through ItemFactory and follows them frame by frame until they go back to the
 * pool. Targets note when they are hit and when they answer, which may be later, and the tests
 * compare those notes with the shard's position, haptics and counts. The later tests throw again
 * after a shard has gone back, get the same object, and check that its last target, a pending
 * answer or a running hop does not carry over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/math/quaternion.h"
#include "game/run/combat/ice_shard_bullet_controller.h"
#include "game/run/combat/item_factory.h"
#include "support/combat_fixture.h"

namespace {

using combat_testing::Target;
using engine::Quaternion;
using engine::Vector3;
using hexring::IceShardBulletController;
using hexring::ItemFactory;
namespace cards = testing_support::cards;

class IceShards : public combat_testing::CombatFixture {
protected:
    // With pierce n a shard goes back after n + 1 counted hits, so pierce 0 ends it at its first.
    std::shared_ptr<hexring::SpellOrder> shardOrder(int pierce, int ricochets = 0) {
        auto o = derived({cards::Fire0});
        o->pierceCount = pierce;
        o->ricochetCount = ricochets;
        return o;
    }
    // One plain shard from `from`; the shard it spawned.
    IceShardBulletController& shoot(Vector3 from, float range, const hexring::SpellOrder& order,
                                    Quaternion rotation = Quaternion::identity()) {
        ItemFactory::ThrowIceShard(from, rotation, stats(range, 5), order, false, 1.0f);
        auto shards = e().world().findObjectsOfType<IceShardBulletController>();
        EXPECT_FALSE(shards.empty());
        return *shards.back();
    }
};

// Pierce 2: three counted hits on three targets; the one just hit, met again, counts nothing.
TEST_F(IceShards, PierceAsManyTargetsAsTheOrderAllowsAndNeverTheSameTwiceInARow) {
    std::vector<std::string> asked;
    Target& a = target({0, 1, 3}, "a");
    Target& b = target({0, 1, 9}, "b");
    Target& c = target({0, 1, 13}, "c");
    Target& d = target({0, 1, 17}, "d");
    for (Target* t : {&a, &b, &c, &d}) t->journal = &asked;
    IceShardBulletController& shard = shoot({0, 1, 0}, 10, *shardOrder(2));
    ASSERT_TRUE(stepUntil([&] { return a.answers == 1; }, 30));
    step(2);
    // Puts a two units ahead of the shard and still short of b, so the shard meets its last target
    // a second time before it reaches another.
    a.transform().setPosition({0, 1, shard.transform().position().z + 2});  // in its way again
    ASSERT_TRUE(stepUntil([&] { return !out(shard); }, 120));
    EXPECT_EQ(asked, (std::vector<std::string>{"a", "b", "c"}));
    // Range 10 would let it fly 30 units, past d at 17, so it is the third hit that stops it.
    EXPECT_LT(shard.transform().position().z, 17 - 0.5f);
    EXPECT_EQ(mediumHaptics(), 1u + 3u) << "the throw's and each counted hit's";
}

TEST_F(IceShards, ConsecutiveShardsSpinInAlternateDirections) {
    // CloneID is shared by the shards, so its parity here depends on those thrown earlier. The
    // first direction is read from it, and the test holds whatever ran before.
    const float first = IceShardBulletController::CloneID() % 2 == 0 ? 360.0f : -360.0f;
    std::vector<float> spins;
    for (int i = 0; i < 3; ++i) spins.push_back(shoot({0, 1, 0}, 10, *shardOrder(0)).RotationSpeed());
    EXPECT_EQ(spins, (std::vector<float>{first, -first, first}));
}

// It spins about its own flight axis, so a shard fired sideways in the arena keeps its heading,
// and its range is measured along the way it flies.
TEST_F(IceShards, KeepTheirHeadingAndGoBackAfterThreeTimesTheirRangeWhicheverWayTheyFly) {
    struct Case {
        const char* name;
        float yaw;
        Vector3 direction;
    };
    for (const Case& c : {Case{"ahead", 0, {0, 0, 1}}, Case{"along -x", -90, {-1, 0, 0}}}) {
        SCOPED_TRACE(c.name);
        const Vector3 start{0, 1, 0};
        IceShardBulletController& shard = shoot(start, 8, *shardOrder(0), Quaternion::euler(0, c.yaw, 0));
        // The loop measures before it steps, so flown is the last distance seen while the shard
        // was out and before is that of the previous frame. With range 8 the limit is 24: the
        // shard must be short of it in one frame, past it in the next, and gone after that.
        // Measured along z alone, the shot along -x would not get there.
        float before = 0, flown = 0, offCourse = 0;
        for (int frame = 0; frame < 120 && out(shard); ++frame) {
            before = flown;
            const Vector3 at = shard.transform().position();
            flown = Vector3::distance(at, start);
            // Compares the shard with the point equally far along the straight line, so any
            // sideways drift shows up.
            offCourse = std::max(offCourse, Vector3::distance(at, start + c.direction * flown));
            EXPECT_GT(Vector3::dot(shard.transform().forward(), c.direction), 0.999f) << frame;
            step();
        }
        ASSERT_FALSE(out(shard));
        EXPECT_LT(before, 24.0f);
        EXPECT_GE(flown, 24.0f);
        EXPECT_LT(offCourse, 1e-3f);
    }
}

// As the next volley takes the copy back within 0.1 s, nothing of its last life may follow it.
TEST_F(IceShards, AReusedShardHitsTheTargetItsLastLifeHitLast) {
    Target& boss = target({0, 1, 4}, "boss");
    const auto order = shardOrder(0);
    IceShardBulletController& shard = shoot({0, 1, 0}, 10, *order);
    ASSERT_TRUE(stepUntil([&] { return !out(shard); }, 30));
    ASSERT_EQ(boss.answers, 1);
    IceShardBulletController& again = shoot({0, 1, 0}, 10, *order);
    ASSERT_EQ(&again, &shard) << "the pool lends the same copy";
    ASSERT_TRUE(stepUntil([&] { return !out(again); }, 30));
    EXPECT_EQ(boss.answers, 2);
    // Powers grow when a shard asks for a hit and answers when the target replies, so both must
    // have gone up with the second life.
    EXPECT_EQ(boss.powers.size(), 2u);
}

TEST_F(IceShards, ALateAnswerCountsNothingOnTheShardOfTheNextVolley) {
    Target& slow = target({0, 1, 1.5f});
    // Range 1 ends the first life after 3 units, just beyond the target at 1.5 and well before the
    // 2 s answer.
    slow.answerAfter = 2.0f;
    const auto order = shardOrder(0);
    IceShardBulletController& shard = shoot({0, 1, 0}, 1, *order);
    ASSERT_TRUE(stepUntil([&] { return !out(shard); }, 100)) << "its range ends before the answer";
    ASSERT_EQ(slow.powers.size(), 1u);
    ASSERT_EQ(slow.answers, 0);

    // Range 30 keeps this one flying until the old answer arrives, and x = 20 keeps it clear of
    // the target. With pierce 0, an answer wrongly counted would send it back.
    IceShardBulletController& again = shoot({20, 1, 0}, 30, *order);
    ASSERT_EQ(&again, &shard);
    // Taken after the second throw, which plays a haptic of its own.
    const std::size_t haptics = mediumHaptics();
    ASSERT_TRUE(stepUntil([&] { return slow.answers == 1; }, 150));
    step();
    EXPECT_TRUE(out(again)) << "the new shard still has its hit";
    EXPECT_EQ(again.InteractedCount(), 0);
    EXPECT_EQ(mediumHaptics(), haptics);
    EXPECT_EQ(hitEffects(), 0u);
}

// A hop still under way when the shard goes back must not carry its next life off to the target.
TEST_F(IceShards, AHopUnderWayEndsWithTheShard) {
    std::vector<std::string> asked;
    Target& a = target({0, 1, 3}, "a");
    Target& b = target({2, 1, 6}, "b");
    a.journal = b.journal = &asked;
    const auto order = shardOrder(1, 1);
    IceShardBulletController& shard = shoot({0, 1, 0}, 10, *order);
    ASSERT_TRUE(stepUntil([&] { return a.answers == 1; }, 30));
    // Two frames into the hop from a towards b, the shard is given back by hand.
    step(2);
    shard.Destroy();
    IceShardBulletController& again = shoot({-20, 1, 0}, 10, *order);
    ASSERT_EQ(&again, &shard);
    step(20);
    // It flies straight along z, so a change in x would mean that the old hop still pulls it
    // towards b.
    EXPECT_FLOAT_EQ(again.transform().position().x, -20.0f);
    EXPECT_EQ(asked, (std::vector<std::string>{"a"}));
}

}  // namespace

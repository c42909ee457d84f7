/*
 * Follows evolved shots from the throw to their return to the pool. The tests throw through
 * ItemFactory, step the world and read what the targets, sounds and haptics recorded. Shots are
 * pooled copies, so a reference stays usable after a shot is over, but the same object may already
 * be flying again as a later shot. That reuse is the subject of the last test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "engine/math/quaternion.h"
#include "game/foundation/spells/elements.h"
#include "game/run/combat/evolved_bullet_controller.h"
#include "game/run/combat/ice_shard_bullet_controller.h"
#include "game/run/combat/item_factory.h"
#include "support/combat_fixture.h"

namespace {

using combat_testing::Target;
using engine::Quaternion;
using engine::Vector3;
using hexring::Elements;
using hexring::EvolvedBulletController;
using hexring::ItemFactory;
namespace cards = testing_support::cards;

class EvolvedProjectiles : public combat_testing::CombatFixture {
protected:
    // An evolved shot of `element` along +z from `from`; the projectile it spawned.
    EvolvedBulletController& shoot(Vector3 from, Elements element = Elements::Fire, float power = 5) {
        auto fired = derived({cards::Fire0});
        // The order is derived from a Fire card; overwriting its element afterwards picks the
        // evolved template without needing another card.
        fired->elementType = element;
        ItemFactory::ThrowEvolved(from, Quaternion::identity(), stats(4, power), *fired, 1.0f);
        auto shots = e().world().findObjectsOfType<EvolvedBulletController>();
        EXPECT_FALSE(shots.empty());
        return *shots.back();
    }
};

// Its range plays no part: three targets well past 1.7 times it are all hit, each once.
TEST_F(EvolvedProjectiles, HitEveryTargetTheyRunThroughOnceAndGoOn) {
    std::vector<Target*> targets{&target({0, 0.5f, 8}), &target({0.5f, 0.5f, 16}), &target({-0.5f, 0.5f, 24})};
    EvolvedBulletController& shot = shoot({0, 1, 0});
    // Waits for the farthest target, then runs five steps more, so that a second hit on one
    // already passed would still be recorded.
    ASSERT_TRUE(stepUntil([&] { return targets.back()->answers == 1; }, 90));
    step(5);
    for (Target* t : targets) {
        // Comparing the whole list checks two things at once: one hit only, and a shot thrown with
        // power 5 arriving as 15.
        EXPECT_EQ(t->powers, (std::vector<float>{15})) << t->gameObject().name();
    }
    EXPECT_TRUE(out(shot)) << "a hit does not stop it";
    EXPECT_TRUE(shot.IsActive());
    EXPECT_EQ(mediumHaptics(), 1u + 3u) << "the throw's and each hit's";
}

// Unscaled time ends it wherever it is, also while game time stands still and it does not move.
TEST_F(EvolvedProjectiles, GoBackTwoSecondsOfUnscaledTimeAfterTheirStart) {
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        e().setTimeScale(timeScale);
        const Vector3 start{0, 1, 0};
        EvolvedBulletController& shot = shoot(start);
        const float started = e().clock().unscaledTime();
        float last = started;
        // The cap of 3 seconds ends the loop if the shot never goes back; the assertion after it
        // then fails instead of the test hanging.
        while (out(shot) && e().clock().unscaledTime() - started < 3) {
            last = e().clock().unscaledTime();
            step();
        }
        ASSERT_FALSE(out(shot));
        // `last` is the time of the latest frame that still began with the shot out. With the
        // check below it brackets the end: not over before 2 seconds, and over by the first frame
        // that reaches them.
        EXPECT_LT(last - started, 2.0f);
        EXPECT_GE(e().clock().unscaledTime() - started, 2.0f);
        EXPECT_FALSE(shot.IsInit());
        // Measured from the origin although the shot starts at height 1. The 0 expected at time
        // scale 0 therefore also means that the shot sits at height 0.
        const float flown = Vector3::distance(shot.transform().position(), {0, 0, 0});
        if (timeScale == 0) {
            EXPECT_EQ(flown, 0.0f) << "standing still";
        } else {
            EXPECT_GT(flown, 45.0f);
        }
    }
    e().setTimeScale(1);
}

TEST_F(EvolvedProjectiles, AirEvolvedShotsBlowUpWhileAirBasicShotsAndShardsAreThrown) {
    auto air = derived({cards::Air0});
    ASSERT_EQ(air->elementType, Elements::Air);
    ItemFactory::ThrowEvolved({0, 1, 0}, Quaternion::identity(), stats(4, 1), *air, 1);
    EXPECT_EQ(throwSounds("air_explosion"), 1u);
    EXPECT_EQ(throwSounds("throw_air"), 0u);
    ItemFactory::ThrowBullet({0, 1, 0}, Quaternion::identity(), stats(4, 1), *air, 1);
    ItemFactory::ThrowIceShard({0, 1, 0}, Quaternion::identity(), stats(4, 1), *air, false, 1);
    // The counts are running totals: one sound from the bullet and one from the shard, while the
    // explosion stays at the 1 from before.
    EXPECT_EQ(throwSounds("throw_air"), 2u);
    EXPECT_EQ(throwSounds("air_explosion"), 1u);
}

// A target whose answer comes after the shot is over must not play the hit on the copy's next run.
TEST_F(EvolvedProjectiles, ALateAnswerPlaysNothingOnTheCopysNextRun) {
    Target& slow = target({0, 0.5f, 3});
    slow.answerAfter = 0.5f;
    EvolvedBulletController& shot = shoot({0, 1, 0});
    // The hit has been delivered but not answered yet, which is the gap in which the shot has to
    // end.
    ASSERT_TRUE(stepUntil([&] { return slow.powers.size() == 1; }, 30));
    shot.Destroy();
    // Thrown 20 units to the side, so the new run cannot hit the slow target itself.
    EvolvedBulletController& again = shoot({20, 1, 0});
    ASSERT_EQ(&again, &shot) << "the pool lends the same copy";
    // Taken after the second throw, so that throw's own haptic is not mistaken for a late hit.
    const std::size_t haptics = mediumHaptics();
    ASSERT_TRUE(stepUntil([&] { return slow.answers == 1; }, 60));
    step();
    EXPECT_TRUE(out(again));
    EXPECT_EQ(mediumHaptics(), haptics);
    EXPECT_EQ(hitEffects(), 0u);
}

}  // namespace

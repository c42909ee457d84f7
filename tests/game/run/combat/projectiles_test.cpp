/*
 * Fires single shots into a world of placed targets and steps frames to see how a shot flies,
 * hits, hops on and ends. The controller that shoot() hands back belongs to the pool and outlives
 * its shot, so tests go on reading it after out() turns false, and a later throw may give the very
 * same one. Targets stand before the throw; a test then waits for an answer or for the end of the
 * shot and reads the powers dealt and the order in which targets were asked.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/quaternion.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/game_object.h"
#include "game/foundation/fx/sound_type.h"
#include "game/run/combat/bullet_controller.h"
#include "game/run/combat/item_factory.h"
#include "support/combat_fixture.h"

namespace {

using combat_testing::Target;
using engine::Quaternion;
using engine::Vector3;
using hexring::BulletController;
using hexring::Elements;
using hexring::ItemFactory;
using hexring::SoundType;
namespace cards = testing_support::cards;

class Projectiles : public combat_testing::CombatFixture {
protected:
    // One shot straight ahead from `from`; the projectile it spawned.
    BulletController& shoot(Vector3 from, float range, float power, const hexring::SpellOrder& order,
                            Quaternion rotation = Quaternion::identity()) {
        // At multiplier 1 the order's own power is added in full: a pure 90 with the fire order's
        // 10 flies at 100.
        ItemFactory::ThrowBullet(from, rotation, stats(range, power), order, 1.0f);
        BulletController* shot = projectiles().back();
        // An EXPECT, because ASSERT can only stand in a function that returns void.
        EXPECT_NE(shot, nullptr);
        return *shot;
    }
    std::shared_ptr<hexring::SpellOrder> ricocheting(int ricochets) {
        auto o = derived({cards::Fire0});
        o->ricochetCount = ricochets;
        return o;
    }
};

// Measured from where the shot started, so a shot backwards or sideways ends too.
TEST_F(Projectiles, ReturnToThePoolAfterFlyingTheirRangeTimesOnePointSevenWhicheverWayTheyFly) {
    struct Case {
        const char* name;
        float yaw;
        Vector3 direction;
    };
    const Vector3 start{0, 1, 5};
    for (const Case& c : {Case{"ahead", 0, {0, 0, 1}}, Case{"back", 180, {0, 0, -1}}, Case{"sideways", 90, {1, 0, 0}}}) {
        SCOPED_TRACE(c.name);
        BulletController& shot = shoot(start, 10, 1, *derived({cards::Fire0}), Quaternion::euler(0, c.yaw, 0));
        float before = 0, flown = 0;
        Vector3 last = start;
        // Positions are read before each step, so in the end `flown` is the distance at which the
        // last step began and `before` the one a frame earlier. Range 10 gives a limit of 10 x 1.7
        // = 17, and the shot ends in the first step that begins at or beyond it.
        for (int frame = 0; frame < 120 && out(shot); ++frame) {
            before = flown;
            last = shot.transform().position();
            flown = Vector3::distance(last, start);
            step();
        }
        ASSERT_FALSE(out(shot));
        EXPECT_LT(before, 17.0f);
        EXPECT_GE(flown, 17.0f);
        // Nearly the whole way must lie along the expected heading; the distance alone would not
        // tell forwards from backwards.
        EXPECT_GT(Vector3::dot(last - start, c.direction), 16.9f);
        EXPECT_FALSE(shot.IsInit());
    }
}

TEST_F(Projectiles, StartWithTheirOwnPowerAndTheirOwnCopyOfTheOrder) {
    setProgress(cards::Fire0, 0, true);
    struct Case {
        const char* name;
        std::vector<int> cards;
        float cooldown;
        float pure;
        float multiplier;
        float power;
    };
    // Both fire cases start from pure 4 and the order's 10, which make 14. A countdown at 0 adds
    // the evolved part of 5 for 19, while one with 0.5 still to run adds nothing.
    for (const Case& c : {Case{"pure and order power, halved", {cards::IceShard0, cards::Diagonal0}, 1, 4, 0.5f, 5},
                          Case{"the evolved part once the countdown ran out", {cards::Fire0}, 0, 4, 1, 19},
                          Case{"not before", {cards::Fire0}, 0.5f, 4, 1, 14}}) {
        SCOPED_TRACE(c.name);
        auto fired = derived(c.cards);
        fired->cooldownForEvolved = c.cooldown;
        fired->ricochetCount = 2;
        ItemFactory::ThrowBullet({0, 1, 0}, Quaternion::identity(), stats(12, c.pure, 3), *fired, c.multiplier);
        BulletController& shot = *projectiles().back();
        EXPECT_FLOAT_EQ(shot.Args().power, c.power);
        EXPECT_EQ(shot.Args().fireRange, 12);
        EXPECT_EQ(shot.Args().fireRate, 3);
        EXPECT_EQ(shot.Args().transform.get(), &shot.gameObject());
        EXPECT_EQ(shot.PowerMultiplier(), c.multiplier);
        ASSERT_NE(shot.Order(), nullptr);
        // Another pointer with the same ricochet count: the shot holds a copy it can change
        // without touching the thrower's order.
        EXPECT_NE(shot.Order(), fired.get());
        EXPECT_EQ(shot.Order()->ricochetCount, 2);
        shot.Destroy();
    }
}

TEST_F(Projectiles, APooledCopyKeepsItsOrderCopyFromShotToShot) {
    BulletController& first = shoot({0, 1, 0}, 6, 1, *derived({cards::Fire0}));
    // The pointer stays the order of this controller when it flies again, so whoever keeps one
    // past the end of its shot reads the next shot's order.
    const hexring::SpellOrder* copy = first.Order();
    first.Destroy();
    BulletController& second = shoot({0, 1, 0}, 6, 1, *derived({cards::Fire0}));
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(second.Order(), copy);
}

TEST_F(Projectiles, ThrowSoundsFollowTheElement) {
    struct Case {
        Elements element;
        SoundType sound;
    };
    for (const Case& c : {Case{Elements::None, SoundType::ThrowCommon}, Case{Elements::Fire, SoundType::ThrowFire},
                          Case{Elements::Air, SoundType::ThrowAir}, Case{Elements::Lightning, SoundType::ThrowLightning},
                          Case{Elements::Water, SoundType::ThrowWater}, Case{Elements::Steam, SoundType::ThrowSteam},
                          Case{Elements::Ice, SoundType::ThrowIce}, Case{Elements::Earth, SoundType::ThrowEarth},
                          Case{Elements::Volcanic, SoundType::ThrowVolcanic}, Case{Elements::Sand, SoundType::ThrowSand},
                          Case{Elements::Plant, SoundType::ThrowPlant}}) {
        EXPECT_EQ(BulletController::ThrowSound(c.element), c.sound) << static_cast<int>(c.element);
    }
    // A value without a sound of its own is refused, not given the common one.
    EXPECT_THROW(BulletController::ThrowSound(static_cast<Elements>(26)), std::out_of_range);

    shoot({0, 1, 0}, 6, 1, *derived({cards::Fire0}));
    EXPECT_EQ(throwSounds("throw_fire"), 1u);
}

// A contact that is no target, or a target that refuses, leaves the shot flying on to the next.
TEST_F(Projectiles, FlyOnPastWhatDoesNotTakeTheHit) {
    for (bool refuses : {false, true}) {
        SCOPED_TRACE(refuses ? "refused" : "no target");
        auto& first = engine::GameObject::create("first");
        first.setLayer(combat_testing::TargetLayer);
        first.transform().setPosition({0, 1, 3});
        first.addComponent<engine::SphereCollider>();
        Target* refusing = nullptr;
        if (refuses) {
            refusing = &first.addComponent<Target>();
            refusing->accepts = false;
        }
        Target& next = target({0, 1, 8});
        BulletController& shot = shoot({0, 1, 0}, 10, 20, *derived({cards::Fire0}));
        ASSERT_TRUE(stepUntil([&] { return next.answers == 1; }, 60));
        if (refusing) {
            EXPECT_EQ(refusing->answers, 1);
        }
        EXPECT_FALSE(out(shot)) << "no ricochet: back to the pool at the hit";
        EXPECT_EQ(hitEffects(), 1u);
        e().destroy(first);
        e().destroy(next.gameObject());
        // The second pass again expects one effect in all, so the first one's has to be over by
        // then; these frames give it the time.
        step(30);
    }
}

// Each hop goes to the first target the cast finds that is not the last one, can be hit and is
// not behind it, at 0.3 of the power, whether or not the hop before counted.
TEST_F(Projectiles, RicochetsHopToTargetsAheadAtAThirdOfThePower) {
    for (bool middleAccepts : {true, false}) {
        SCOPED_TRACE(middleAccepts ? "every hit counts" : "the middle one refuses");
        std::vector<std::string> asked;
        // From a at z 5 the hop may take b at 8 but not `behind` at 3, and from b it goes on to c
        // at 11. `idle` lies ahead of a too and is passed over because it is not interactable.
        Target& a = target({0, 1, 5}, "a");
        Target& behind = target({3, 1, 3}, "behind");
        Target& idle = target({-3, 1, 7}, "idle");
        idle.interactable = false;
        Target& b = target({2, 1, 8}, "b");
        b.accepts = middleAccepts;
        Target& c = target({-2, 1, 11}, "c");
        for (Target* t : {&a, &behind, &idle, &b, &c}) t->journal = &asked;
        auto fired = ricocheting(2);
        BulletController& shot = shoot({0, 1, 0}, 10, 90, *fired);  // and the order's 10

        ASSERT_TRUE(stepUntil([&] { return !out(shot); }, 120));
        EXPECT_EQ(asked, (std::vector<std::string>{"a", "b", "c"}));
        // a takes the full 90 + 10 = 100, b 100 x 0.3 = 30 and c 30 x 0.3 = 9.
        EXPECT_FLOAT_EQ(b.powers.at(0), 30.0f);
        EXPECT_FLOAT_EQ(c.powers.at(0), 9.0f);
        EXPECT_EQ(fired->ricochetCount, 2) << "the projectile counts down on its own copy";
        // The count runs on through both passes, three sounds in each, so the second pass expects
        // 6.
        EXPECT_EQ(throwSounds("throw_fire"), middleAccepts ? 3u : 6u) << "the throw and each hop";
        for (Target* t : {&a, &behind, &idle, &b, &c}) e().destroy(t->gameObject());
        step();
    }
}

// The order still has a ricochet left, yet when no target is found the shot goes back to the pool
// at once and does not fly out its range.
TEST_F(Projectiles, ARicochetWithNothingToHopToEndsTheShotAtTheHit) {
    Target& a = target({0, 1, 5});
    // Beside the path within range, but not on the target layer.
    Target& elsewhere = target({2, 1, 8});
    elsewhere.gameObject().setLayer(0);
    BulletController& shot = shoot({0, 1, 0}, 10, 10, *ricocheting(1));
    ASSERT_TRUE(stepUntil([&] { return a.answers == 1; }, 60));
    EXPECT_FALSE(out(shot));
    EXPECT_TRUE(elsewhere.powers.empty());
}

// A target whose answer comes late (a shield's move, say) must not touch the copy once the shot is
// over: by then the pool may have lent the copy to a new shot.
TEST_F(Projectiles, ALateAnswerLeavesTheCopyAloneWhenItFliesAgainAsANewShot) {
    Target& slow = target({0, 1, 3});
    slow.answerAfter = 0.5f;
    const auto fired = derived({cards::Fire0});
    BulletController& shot = shoot({0, 1, 0}, 6, 10, *fired);
    const std::uint64_t firstSpawn = e().pool().generation(shot.gameObject());
    // Range 6 is used up after 6 x 1.7 = 10.2, before the half second is over. By then the power
    // has been dealt, as `powers` shows, but not answered.
    ASSERT_TRUE(stepUntil([&] { return !out(shot); }, 60)) << "the range ends before the answer";
    ASSERT_EQ(slow.answers, 0);
    ASSERT_EQ(slow.powers.size(), 1u);

    // Starts 20 to the side, so the new shot does not meet the slow target itself and whatever
    // touches it would come from the late answer.
    const Vector3 start{20, 1, 0};
    BulletController& again = shoot(start, 30, 10, *fired);
    ASSERT_EQ(&again, &shot) << "the pool lends the same copy";
    // Only the generation tells the two shots apart: the object is the same, lent out once more.
    ASSERT_EQ(e().pool().generation(again.gameObject()), firstSpawn + 1);
    const std::size_t haptics = mediumHaptics();

    ASSERT_TRUE(stepUntil([&] { return slow.answers == 1; }, 60));
    step();
    EXPECT_TRUE(out(again));
    EXPECT_TRUE(again.IsActive());
    EXPECT_FALSE(again.IsInteracted());
    EXPECT_EQ(mediumHaptics(), haptics);
    EXPECT_EQ(hitEffects(), 0u);

    float flown = 0;
    // Range 30 ends at 30 x 1.7 = 51; the bound of 100 stops the loop if the shot never ends.
    while (out(again) && flown < 100) {
        flown = Vector3::distance(again.transform().position(), start);
        step();
    }
    EXPECT_GE(flown, 51.0f) << "the new shot flew its whole range";
    // Lent twice, the copy must be idle once: a second entry would let the pool lend it to two
    // shots together.
    EXPECT_EQ(e().pool().idleCount(*e().resources().load<engine::Template>("Factory/Projectiles/Bullet_Fire")), 1u);
}

// The last target went with its own hit; where it stood still bounds the next hop.
TEST_F(Projectiles, ATargetDestroyedByItsHitStillBoundsTheRicochet) {
    std::vector<std::string> asked;
    Target& a = target({0, 1, 5}, "a");
    Target& b = target({2, 1, 9}, "b");
    b.destroyedByHit = true;
    // Ahead of a at z 5 but behind b at 9. If b's place were forgotten when b is destroyed, this
    // one could be taken for the next hop.
    Target& between = target({3, 1, 7}, "between");
    Target& ahead = target({-2, 1, 12}, "ahead");
    for (Target* t : {&a, &b, &between, &ahead}) t->journal = &asked;
    BulletController& shot = shoot({0, 1, 0}, 10, 100, *ricocheting(2));
    ASSERT_TRUE(stepUntil([&] { return !out(shot); }, 120));
    EXPECT_EQ(asked, (std::vector<std::string>{"a", "b", "ahead"}));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception), 0u);
}

TEST_F(Projectiles, AHopToATargetThatIsGoneHitsNothing) {
    std::vector<std::string> asked;
    Target& a = target({0, 1, 5}, "a");
    Target& b = target({2, 1, 8}, "b");
    a.journal = b.journal = &asked;
    BulletController& shot = shoot({0, 1, 0}, 10, 100, *ricocheting(1));
    ASSERT_TRUE(stepUntil([&] { return a.answers == 1; }, 60));
    ASSERT_TRUE(out(shot)) << "on its way to b";
    // b goes while the shot is already flying to it. The hop must then end by itself and return to
    // the pool, without asking a target or raising an exception.
    e().destroy(b.gameObject());
    ASSERT_TRUE(stepUntil([&] { return !out(shot); }, 60));
    EXPECT_EQ(asked, (std::vector<std::string>{"a"}));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception), 0u);
}

}  // namespace

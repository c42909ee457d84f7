#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "game/run/bosses/boss_controller_mage.h"
#include "game/run/bosses/boss_controller_paladin.h"
#include "game/run/bosses/boss_controller_valkyre.h"
#include "game/run/bosses/boss_damage_indicator.h"
#include "game/run/bosses/boss_fixture.h"
#include "game/run/bosses/paladin_shield_controller.h"
#include "support/expect_near.h"

namespace {

using engine::Vector3;
using testing_support::expectNear;

// The shipped boss templates, 10 ahead of the player, their attacks played by their own animators.
class BossKinds : public boss_testing::BossFixture {
protected:
    static constexpr Vector3 BossAt{0, 0, 10};

    template <class Kind>
    Kind& spawn(const char* kind, const char* bossId) {
        auto* boss = shippedBoss(kind, bossId, BossAt).getComponent<Kind>();
        EXPECT_NE(boss, nullptr) << kind;
        step();
        return *boss;
    }
    std::vector<hexring::BossDamageIndicator*> shownIndicators() {
        std::vector<hexring::BossDamageIndicator*> out;
        for (auto* indicator : e().world().findObjectsOfType<hexring::BossDamageIndicator>()) {
            if (indicator->gameObject().activeInHierarchy()) out.push_back(indicator);
        }
        return out;
    }
    // Steps until an indicator shows, at most `limit` seconds.
    bool untilAnIndicatorShows(double limit = 4.0) {
        for (int frame = 0; frame < limit * 60.0; ++frame) {
            if (!shownIndicators().empty()) return true;
            step();
        }
        return false;
    }
    // The player moved around the boss by `degrees`, at the same distance.
    void circlePlayer(float degrees) {
        const Vector3 away = playerObject->transform().position() - BossAt;
        playerObject->transform().setPosition(BossAt + engine::Quaternion::euler(0, degrees, 0) * away);
    }
};

TEST_F(BossKinds, MageStrikesCentreNearThePlayerFromTheSeededSource) {
    auto& mage = spawn<hexring::BossControllerMage>("Mage", "mage_01");
    const Vector3 player{2, 0.5f, -1};
    playerObject->transform().setPosition(player);
    fight();
    for (std::uint64_t seed : {1u, 7u, 2024u}) {
        SCOPED_TRACE(seed);
        e().random().setSeed(seed);
        kelvaro::ExtTask::NoWait(mage.Attack());
        seconds(0.25);
        engine::Random replica(seed);
        ASSERT_EQ(mage.indicators.size(), 3u);
        for (const auto& indicator : mage.indicators) {
            const float x = static_cast<float>(replica.range(-5, 5));
            const float z = static_cast<float>(replica.range(1, 5));
            expectNear(indicator->transform().position(), {player.x + x, 0, player.z + z}, 1e-4f);
            EXPECT_FLOAT_EQ(indicator->transform().localScale().x, mage.attackRadius);
        }
        for (const auto& indicator : mage.indicators) indicator->Hide();
    }
}

// Between attacks the boss turns to the player, one turn at a time, its forward axis away from them.
TEST_F(BossKinds, FollowsThePlayerWithOneTurnAtATime) {
    auto& valkyrie = spawn<hexring::BossControllerValkyre>("Valkyrie", "valkyrie_01");
    fight();
    for (int frame = 0; frame < 40; ++frame) {
        playerObject->transform().setPosition({static_cast<float>(frame) * 0.2f, 0, 0});
        step();
        ASSERT_LE(engine::Tweens::count(), 1) << frame;
    }
    seconds(0.3);
    const Vector3 towards = (playerObject->transform().position() - BossAt).normalized();
    EXPECT_LT(Vector3::dot(valkyrie.rotationObject->transform().forward(), towards), -0.999f);
}

class MageStrikes : public BossKinds, public ::testing::WithParamInterface<bool> {};

// The discs are wide enough to hold the player wherever they fall; a player who runs off during
// the fill is missed.
TEST_P(MageStrikes, HitWhoeverStandsInADiscWhenItHasFilled) {
    const bool leaves = GetParam();
    auto& mage = spawn<hexring::BossControllerMage>("Mage", "mage_01");
    mage.attackRadius = 10.0f;
    fight();
    ASSERT_TRUE(untilAnIndicatorShows());
    // All three are down a fifth of a second after the first.
    seconds(0.25);
    ASSERT_EQ(shownIndicators().size(), 3u);
    if (leaves) playerObject->transform().setPosition({40, 0, -30});
    seconds(1.5);
    EXPECT_EQ(playerHits.size(), leaves ? 0u : 3u);
}

INSTANTIATE_TEST_SUITE_P(Bosses, MageStrikes, ::testing::Values(false, true));

struct ConeCase {
    float movedDegrees;
    float attackAngle;
    bool hit;
};
void PrintTo(const ConeCase& c, std::ostream* os) { *os << c.movedDegrees << " of " << c.attackAngle; }

class ValkyrieCone : public BossKinds, public ::testing::WithParamInterface<ConeCase> {};

// The cone aims at where the player stood when the attack was asked for.
TEST_P(ValkyrieCone, HitsThePlayerStillInsideIt) {
    auto& valkyrie = spawn<hexring::BossControllerValkyre>("Valkyrie", "valkyrie_01");
    valkyrie.attackAngle = GetParam().attackAngle;
    fight();
    ASSERT_TRUE(untilAnIndicatorShows());
    circlePlayer(GetParam().movedDegrees);
    seconds(2.5);
    EXPECT_EQ(playerHits.size(), GetParam().hit ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Bosses, ValkyrieCone,
                         ::testing::Values(ConeCase{0, 40, true}, ConeCase{15, 40, true}, ConeCase{-15, 40, true},
                                           ConeCase{30, 40, false}, ConeCase{30, 90, true}));

struct FanCase {
    std::size_t indicators;
    float movedDegrees;
    std::size_t hits;
};
void PrintTo(const FanCase& c, std::ostream* os) { *os << c.indicators << " cones, " << c.movedDegrees; }

class PaladinFan : public BossKinds, public ::testing::WithParamInterface<FanCase> {};

// Cones 30 wide, spread from -35 to +35 about the aim; a single one points at the target.
TEST_P(PaladinFan, HitsOncePerConeThePlayerIsIn) {
    auto& paladin = spawn<hexring::BossControllerPaladin>("Paladin", "paladin_01");
    paladin.defenceCooldown = 100.0f;
    paladin.attackAngle = 30.0f;
    paladin.indicators.resize(GetParam().indicators);
    fight();
    ASSERT_TRUE(untilAnIndicatorShows());
    circlePlayer(GetParam().movedDegrees);
    seconds(2.0);
    EXPECT_EQ(playerHits.size(), GetParam().hits);
}

INSTANTIATE_TEST_SUITE_P(Bosses, PaladinFan,
                         ::testing::Values(FanCase{1, 0, 1}, FanCase{1, 35, 0}, FanCase{3, 0, 1}, FanCase{3, 35, 1},
                                           FanCase{3, -35, 1}, FanCase{3, 60, 0}));

class ShieldedPaladin : public BossKinds {
protected:
    void SetUp() override {
        BossKinds::SetUp();
        paladin = &spawn<hexring::BossControllerPaladin>("Paladin", "paladin_01");
        // Up from the first frame of the fight, for good.
        paladin->defenceCooldown = 0.0f;
        paladin->defenceDuration = 100.0f;
        fight();
        step();
        content.write("Test/Shot", R"({"name": "Shot"})");
    }
    hexring::PaladinShieldController& shield() { return *paladin->shield; }

    hexring::BossControllerPaladin* paladin = nullptr;
};

TEST_F(ShieldedPaladin, LetsItsAttacksGoAndTakesNoDamage) {
    ASSERT_TRUE(paladin->ShieldUp());
    EXPECT_TRUE(paladin->anim->getBool("SecondaryState"));
    seconds(10);
    EXPECT_TRUE(shownIndicators().empty());
    EXPECT_TRUE(playerHits.empty());

    const float health = paladin->health();
    auto shot = paladin->InteractWithBullet(stats(10, 5));
    EXPECT_TRUE(shot.result());
    paladin->KillInstant();
    EXPECT_FLOAT_EQ(paladin->health(), health);
    EXPECT_TRUE(paladin->IsActive());
    EXPECT_TRUE(notices().empty());
}

class Deflection : public ShieldedPaladin, public ::testing::WithParamInterface<bool> {};

// A caught shot is thrown back behind the shield; one that goes back to its pool meanwhile is left
// alone, even when the pool lends it out again, and the shield says it was not caught.
TEST_P(Deflection, ThrowsTheShotAwayUnlessItWentBackToThePool) {
    const bool despawned = GetParam();
    engine::GameObject* copy = e().pool().spawn("Test/Shot", {0, 1, 5}, engine::Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    hexring::BulletArgs args = stats(10, 5);
    args.transform = *copy;
    const engine::Transform& t = shield().transform();
    const Vector3 back = t.position() - t.forward() * 20.0f + t.up() * 5.0f;
    auto caught = shield().InteractWithBullet(args);
    seconds(0.25);
    if (despawned) {
        e().pool().despawn(*copy);
        ASSERT_EQ(e().pool().spawn("Test/Shot", {7, 7, 7}, engine::Quaternion::identity()), copy);
    }
    seconds(0.5);
    ASSERT_TRUE(caught.isDone());
    EXPECT_EQ(caught.result(), !despawned);
    if (despawned) {
        expectNear(copy->transform().position(), {7, 7, 7}, 1e-4f);
    } else {
        // To one side or the other.
        EXPECT_NEAR(Vector3::distance(copy->transform().position(), back), 5.0f, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Bosses, Deflection, ::testing::Values(false, true));

class DeadBoss : public BossKinds, public ::testing::WithParamInterface<const char*> {};

// Killed while its marks fill, a boss of any kind strikes no more, and shows no new marks.
TEST_P(DeadBoss, StrikesNoMore) {
    const std::string kind = GetParam();
    hexring::BossControllerBase* boss = nullptr;
    if (kind == "Mage") {
        auto& mage = spawn<hexring::BossControllerMage>("Mage", "mage_01");
        mage.attackRadius = 10.0f;
        boss = &mage;
    } else if (kind == "Paladin") {
        auto& paladin = spawn<hexring::BossControllerPaladin>("Paladin", "paladin_01");
        paladin.defenceCooldown = 100.0f;
        boss = &paladin;
    } else {
        boss = &spawn<hexring::BossControllerValkyre>("Valkyrie", "valkyrie_01");
    }
    fight();
    ASSERT_TRUE(untilAnIndicatorShows());
    boss->KillInstant();
    for (int frame = 0; frame < 180; ++frame) {
        step();
        ASSERT_TRUE(shownIndicators().empty()) << frame;
    }
    EXPECT_TRUE(playerHits.empty());
}

INSTANTIATE_TEST_SUITE_P(Bosses, DeadBoss, ::testing::Values("Mage", "Paladin", "Valkyrie"));

}  // namespace

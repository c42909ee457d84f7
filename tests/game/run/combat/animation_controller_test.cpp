/*
 * Tests how a hand's animator is paced. The first fixture raises player signals at a hand rig and
 * reads back the animator parameters that follow, with the fire-rate bounds pinned so that the
 * expected speeds can be worked out by hand. The second plays the "Animators/Hand" controller
 * without the rig, at 64 frames a second, while a journal notes animation events with their frame
 * numbers. A fresh animator has "Disable" set, so the pace tests clear it before they expect a
 * cast.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/data/object_document.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "game/foundation/config/records/wand_stats_properties.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/stats/boundaries_data.h"
#include "game/foundation/stats/bullet_args.h"
#include "game/foundation/stats/float_effect.h"
#include "game/run/combat/animation_controller.h"
#include "support/child_named.h"
#include "support/engine_fixture.h"
#include "support/event_journal.h"
#include "support/hand_rig.h"

namespace {

using hexring::AnimationController;
using hexring::PlayerSignals;

class HandAnimation : public run_testing::HandRigTest {
protected:
    void SetUp() override {
        HandRigTest::SetUp();
        // The rows are changed in place, before the rig is built, so that the hands start with
        // bounds of 1 to 5. The cast speeds expected below hold only for these two numbers.
        for (auto& row : hexring::ScriptableObjectManager::BoundariesData()->boundaries) {
            if (row.gateType != hexring::GateType::FireRate) continue;
            row.min = 1.0f;
            row.max = 5.0f;
        }
        buildRig();
        step();
    }
    void fireRate(float pure) {
        hexring::BulletArgs args;
        args.fireRate = pure;
        PlayerSignals::OnChangedBulletArgs.raise(args);
    }
};

TEST_F(HandAnimation, TheBoundedFireRateMapsOntoOneToFifteenUnclamped) {
    struct Case {
        float bounded;
        float speed;
    };
    // The line through (1, 1) and (5, 15) rises 3.5 per unit, so 3 gives 1 + 2 * 3.5 = 8. The last
    // two inputs lie outside the bounds: 0 gives 1 - 3.5 = -2.5 and 7 gives 1 + 6 * 3.5 = 22.
    for (const Case& c : {Case{1.0f, 1.0f}, Case{3.0f, 8.0f}, Case{5.0f, 15.0f}, Case{0.0f, -2.5f}, Case{7.0f, 22.0f}}) {
        EXPECT_FLOAT_EQ(AnimationController::CastSpeed(c.bounded), c.speed) << c.bounded;
    }
}

// The shooter announces its pure rate; the cast plays at the bounded one, modifiers included.
TEST_F(HandAnimation, TheCastPaceFollowsTheHandsFireRate) {
    struct Case {
        float pure;
        float frenzy;  // 0: no factor
        float castSpeed;
    };
    // A frenzy factor takes the place of the 1 and does not multiply the sum: 1.5 + 2 = 3.5, and 1
    // + 2.5 * 3.5 = 9.75.
    const Case cases[] = {
        {2.0f, 0.0f, 8.0f},    // 1 + 2
        {4.0f, 0.0f, 15.0f},
        {0.0f, 0.0f, 1.0f},
        {10.0f, 0.0f, 15.0f},  // bounded at 5
        {2.0f, 1.5f, 9.75f},   // 1.5 + 2
    };
    hexring::FloatEffect& modifier = *PlayerSignals::GetFireRateEffect()();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pure);
        // The modifier outlives a case, so it is cleared first. It is set before the signal
        // because the speed is read right after the raise, with no step between.
        modifier.ResetEffect();
        if (c.frenzy > 0.0f) modifier.AddOrUpdateEffect("frenzy_mode", c.frenzy);
        fireRate(c.pure);
        for (const char* parent : {"Main", "Clone"}) EXPECT_FLOAT_EQ(animator(parent).getFloat("FireRate"), c.castSpeed) << parent;
    }
}

// A hand hidden and shown again (the double hand brings the clone in that way, and hides the
// player's hand for a frame) has an animator that forgot its parameters.
TEST_F(HandAnimation, AHandShownAgainGetsEveryParameterBack) {
    // Wands without buffs, so the fire rate stays where the shooter put it.
    hexring::RemoteConfigContainer::AddValueOrUpdate("wand_stats", hexring::WandStatsProperties{{{0, {}}}, 1.0f});
    fireRate(2.0f);
    PlayerSignals::OnChangedPlayerSpeed.raise(3.5f);
    PlayerSignals::OnChangedShootingActive.raise(true);
    PlayerSignals::UnlockNewHand.raise(3);
    auto expectParameters = [this](float speed, bool disable) {
        engine::Animator& hand = animator();
        EXPECT_FLOAT_EQ(hand.getFloat("FireRate"), 8.0f);
        EXPECT_FLOAT_EQ(hand.getFloat("MovementSpeed"), speed);
        EXPECT_EQ(hand.getBool("Disable"), disable);
        EXPECT_FLOAT_EQ(hand.getFloat("SpellCastType"), 3.0f);
    };
    expectParameters(3.5f, false);

    auto& main = testing_support::child(*rig, "Main");
    main.setActive(false);
    EXPECT_TRUE(animator().getBool("Disable")) << "the animator starts over";
    // No signal comes between hiding and showing, so the values must have been kept outside the
    // animator. They are due at once, before the next step.
    main.setActive(true);
    expectParameters(3.5f, false);
    step(2);
    EXPECT_TRUE(animator().isInState("Cast")) << "shooting goes on";

    // Both signals arrive while the hand is hidden. If they were missed then, the hand would come
    // back at speed 3.5 and go on casting.
    main.setActive(false);
    PlayerSignals::OnChangedShootingActive.raise(false);
    PlayerSignals::OnChangedPlayerSpeed.raise(0.0f);
    main.setActive(true);
    expectParameters(0.0f, true);
    step();
    EXPECT_TRUE(animator().isInState("Idle"));
}

// ---- the hand's animator as it ships ----

struct PaceCase {
    std::string name;
    float fireRate;
    int frames;  // of 1/64 s
    int casts;
    int firstThrowFrame;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in place of the
// struct's raw bytes.
void PrintTo(const PaceCase& c, std::ostream* out) { *out << c.name; }

class HandAnimatorPace : public testing_support::EngineFixture, public ::testing::WithParamInterface<PaceCase> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& hand = engine::ObjectDocument::instantiate(engine::Json::parse(
            R"({"name": "Hand", "components": [{"type": "Animator", "fields": {"controller": "Animators/Hand"}}]})"));
        journal = &hand.addComponent<testing_support::EventJournal>();
        animator = hand.getComponent<engine::Animator>();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted up before the step, so an event in the very first step is stamped 1. The
            // count runs on from one call to the next.
            ++journal->frame;
            step(1, 1.0 / 64);
        }
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        // A line reads "frame:event". Without a colon, npos + 1 wraps to 0 and the whole line is
        // kept.
        for (const auto& line : journal->lines) out.push_back(line.substr(line.find(':') + 1));
        return out;
    }

    testing_support::EventJournal* journal = nullptr;
    engine::Animator* animator = nullptr;
};

// A cast a second at "FireRate" 1: each previews, then throws.
TEST_P(HandAnimatorPace, EachCastPreviewsThenThrowsAtTheFireRate) {
    const PaceCase& c = GetParam();
    animator->setBool("Disable", false);
    animator->setFloat("FireRate", c.fireRate);
    frames(c.frames);
    std::vector<std::string> expected;
    for (int i = 0; i < c.casts; ++i) {
        expected.push_back("PreviewBullet");
        expected.push_back("ThrowBullet");
    }
    EXPECT_EQ(names(), expected);
    ASSERT_GE(journal->lines.size(), 2u);
    EXPECT_EQ(journal->lines[1], std::to_string(c.firstThrowFrame) + ":ThrowBullet");
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Rates, HandAnimatorPace,
                         ::testing::Values(PaceCase{"Slowest", 1.0f, 128, 2, 32}, PaceCase{"TwoAndAHalf", 2.5f, 128, 5, 13},
                                           PaceCase{"Fastest", 15.0f, 64, 15, 3}),
                         [](const auto& info) { return info.param.name; });

// A plain TEST_F has no parameter, so GetParam must not be called here.
TEST_F(HandAnimatorPace, ADisabledHandStandsIdleAndStopsMidCast) {
    frames(64);
    EXPECT_TRUE(animator->isInState("Idle")) << "shooting starts off";
    EXPECT_TRUE(journal->lines.empty());

    animator->setBool("Disable", false);
    frames(20);  // past the preview, short of the throw
    // The 64 disabled frames count too: 64 + 7 = 71.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"71:PreviewBullet"}));
    animator->setBool("Disable", true);
    frames(64);
    EXPECT_TRUE(animator->isInState("Idle"));
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"71:PreviewBullet"}));
}

}  // namespace

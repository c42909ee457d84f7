/*
 * Checks how the damage overlay of the boss HUD reacts to hits: each one raises its alpha, which
 * then fades, until the player's health is low enough for a lasting pulse to take over. The tests
 * hurt the fixture's player or raise the hub's signals directly, step frames at 60 a second and
 * read the alpha back. A fight has to have begun before hits count, so SetUp starts one, and tests
 * that need a fresh fight leave the boss state and enter it again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/data/json_value.h"
#include "engine/data/object_document.h"
#include "engine/scene/game_object.h"
#include "game/foundation/signals/boss_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "boss_hud_fixture.h"

namespace {

using boss_hud_testing::BossHudTest;
using hexring::BossFightHitEffectUI;
using hexring::StateEnum;

// The overlay with its tuning set here: 0.2 alpha a point of damage, 0.5 alpha lost a second, the
// pulse below 30 % of max health up to 0.7.
class HitOverlay : public BossHudTest {
protected:
    // The base SetUp has to run first, as effect() looks inside the HUD it makes. The template's
    // own tuning is then overwritten, so the expected alphas do not hang on it.
    void SetUp() override {
        BossHudTest::SetUp();
        effect().damageEffectIncrementMultiplier = 0.2f;
        effect().damageEffectReductionTimeMultiplier = 0.5f;
        effect().damageEffectPermanentRatio = 0.3f;
        effect().damageEffectPermanentAlpha = 0.7f;
        fight();
    }
    bool shown() { return overlayObject().activeInHierarchy(); }
    // The alphas of the next `frames` frames.
    std::vector<float> watch(int frames) {
        std::vector<float> alphas;
        for (int i = 0; i < frames; ++i) {
            step();
            alphas.push_back(overlayAlpha());
        }
        return alphas;
    }
};

TEST_F(HitOverlay, AHitRaisesItByTheDamageCappedAtOneAndItFadesBackToNothing) {
    EXPECT_TRUE(shown());
    ASSERT_FLOAT_EQ(overlayAlpha(), 0.0f);

    fighter->Damage(1.0f);
    EXPECT_FLOAT_EQ(overlayAlpha(), 0.2f);
    // No frame passes between the hits, so nothing fades: 0.2 + 1.5 * 0.2 = 0.5.
    fighter->Damage(1.5f);
    EXPECT_FLOAT_EQ(overlayAlpha(), 0.5f);
    // Straight from the hub: the player, at 7.5 of 10, stays above the ratio.
    hexring::BossSignals::OnPlayerTakeDamage.raise(4.0f);
    // 0.5 + 4 * 0.2 would be 1.3, so the cap decides.
    EXPECT_FLOAT_EQ(overlayAlpha(), 1.0f);

    step(30);
    EXPECT_NEAR(overlayAlpha(), 1.0f - 0.5f * 0.5f, 1e-4f);
    // The last 0.75 takes 1.5 s; a few frames more, and it rests at 0.
    step(95);
    EXPECT_FLOAT_EQ(overlayAlpha(), 0.0f);
    // Half a second more at rest shows that the fade stops at 0 and does not run below it.
    step(30);
    EXPECT_FLOAT_EQ(overlayAlpha(), 0.0f);
    EXPECT_FALSE(effect().PermanentEffectApplied());
}

TEST_F(HitOverlay, AHitThatLeavesThePlayerBelowTheRatioStartsAPulseForGood) {
    struct Case {
        float damage;  // of 10 health
        bool pulses;
    };
    // Of 10 health, 7.5 damage leaves 2.5, below the 3 that the ratio marks, and 6.5 leaves 3.5.
    // Damage of 7 leaves exactly 3 and must not pulse: the comparison is strict.
    for (const Case c : {Case{7.5f, true}, Case{6.5f, false}, Case{7.0f, false}}) {
        SCOPED_TRACE(std::to_string(c.damage));
        // A fight of its own each time.
        changeState(StateEnum::EmptyState, StateEnum::BossState);
        engine::GameObject& copy = engine::ObjectDocument::instantiate(engine::Json::parse(
            R"({"name": "Overlay", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"color": {"r": 1, "g": 0, "b": 0, "a": 0}}},
                {"type": "BossFightHitEffectUI", "fields": {"damageEffect": "#Image", "damageEffectIncrementMultiplier": 0.1,
                 "damageEffectReductionTimeMultiplier": 0.5, "damageEffectPermanentRatio": 0.3, "damageEffectPermanentAlpha": 0.7}}]})"));
        auto& overlay = *copy.getComponent<BossFightHitEffectUI>();
        // The fight begins after the copy is made, so the copy hears it. It also gives the player
        // full health again; otherwise the hits of the earlier cases would add up.
        fight();

        fighter->Damage(c.damage);
        EXPECT_EQ(overlay.PermanentEffectApplied(), c.pulses);
        // A pulse drives the alpha itself, so the sum is checked for plain flashes alone. The
        // copy's smaller multiplier keeps them under the cap: 0.1 * 7 = 0.7, where 0.2 would reach
        // 1.
        if (!c.pulses) {
            EXPECT_FLOAT_EQ(overlay.damageEffect->alpha(), 0.1f * c.damage);
        }
        e().destroy(copy);
        step();
    }
}

TEST_F(HitOverlay, ThePulseSwingsBetweenItsAlphasAndNothingElseMovesIt) {
    fighter->Damage(8.0f);
    ASSERT_TRUE(effect().PermanentEffectApplied());

    // Two seconds: up to the pulse's alpha and back; hits between frames change nothing.
    std::vector<float> alphas = watch(30);
    const float before = overlayAlpha();
    fighter->Damage(1.0f);
    hexring::BossSignals::OnPlayerTakeDamage.raise(3.0f);
    EXPECT_FLOAT_EQ(overlayAlpha(), before);
    const std::vector<float> more = watch(90);
    alphas.insert(alphas.end(), more.begin(), more.end());

    // Each extreme is held from both sides: the swing must not leave its range, and it must come
    // within 0.03 of both ends, as a frame need not fall exactly on the turn.
    const auto [low, high] = std::minmax_element(alphas.begin(), alphas.end());
    EXPECT_GE(*low, BossFightHitEffectUI::PulseLowAlpha - 1e-4f);
    EXPECT_LT(*low, BossFightHitEffectUI::PulseLowAlpha + 0.03f);
    EXPECT_LE(*high, 0.7f + 1e-4f);
    EXPECT_GT(*high, 0.7f - 0.03f);
    // A sample is taken after its step, so index 59 is one second in, at the top, and index 119 is
    // two seconds in, back at the bottom.
    EXPECT_NEAR(alphas[59], 0.7f, 0.03f);
    EXPECT_NEAR(alphas[119], BossFightHitEffectUI::PulseLowAlpha, 0.03f);

    // Still swinging as wide four seconds on.
    step(240);
    // One second is a whole sweep from one end to the other, enough to see the full width.
    const std::vector<float> later = watch(60);
    const auto [laterLow, laterHigh] = std::minmax_element(later.begin(), later.end());
    EXPECT_GT(*laterHigh - *laterLow, 0.5f);
}

TEST_F(HitOverlay, WithoutTheFightsPlayerItFlashesButNeverPulses) {
    // The player goes first and the boss state is entered anew, so the overlay starts this fight
    // with no player to ask for health.
    e().destroy(fighter->gameObject());
    step();
    changeState(StateEnum::EmptyState, StateEnum::BossState);
    fight();

    // Twelve points are more than the 10 health a player would have had. A frame fades under 0.01
    // while a hit adds 0.2, so the alpha stays near 1.
    for (int hit = 0; hit < 12; ++hit) {
        hexring::BossSignals::OnPlayerTakeDamage.raise(1.0f);
        step();
    }
    EXPECT_FALSE(effect().PermanentEffectApplied());
    EXPECT_GT(overlayAlpha(), 0.9f);
    // Fading from 1 takes two seconds; this waits two and a half.
    step(150);
    EXPECT_FLOAT_EQ(overlayAlpha(), 0.0f);
}

TEST_F(HitOverlay, TheBossesDeathOrTheLevelsEndHidesItAtOnceAndStopsThePulse) {
    for (const char* ending : {"boss killed", "level won", "level lost"}) {
        SCOPED_TRACE(ending);
        fighter->Damage(9.0f);
        ASSERT_TRUE(effect().PermanentEffectApplied());
        step(20);
        ASSERT_TRUE(shown());

        // A string, so that the comparisons below look at the text and not at pointers.
        const std::string how = ending;
        if (how == "boss killed") hexring::BossSignals::OnBossKilled.raise(0);
        else hexring::GameSignals::EndGameAction.raise(how == "level won");
        EXPECT_FALSE(shown());
        // The alpha is left wherever the pulse had it, and an unchanged value half a second later
        // shows that the pulse has stopped.
        const float left = overlayAlpha();
        step(30);
        EXPECT_FLOAT_EQ(overlayAlpha(), left);

        // Other state changes leave it hidden; the next fight shows it again.
        changeState(StateEnum::EmptyState, StateEnum::BossState);
        EXPECT_FALSE(shown());
        fight();
        EXPECT_TRUE(shown());
    }
}

}  // namespace

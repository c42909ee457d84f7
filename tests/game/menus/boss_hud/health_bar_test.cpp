/*
 * Checks how a boss health bar reacts to SetBossHealthBar, reading back its two fill layers and
 * its percent text. The damage layer takes the new fraction at once, while the health layer and
 * the percent slide to it over frames, so the tests set a value, step time and sample. BossBar
 * first brings the bar to rest at full health; the last test calls PercentText directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menus/boss_hud/health_bar.h"
#include "boss_hud_fixture.h"

namespace {

using boss_hud_testing::BossHudTest;
using hexring::HealthBar;

class BossBar : public BossHudTest {
protected:
    void SetUp() override {
        BossHudTest::SetUp();
        fight();
        ui().SetBossHealthBar(100.0f, 100.0f);
        // Waits out the opening slide, so both layers rest at 1.0 before a test's first hit.
        seconds(HealthBar::SlideSeconds + 0.1);
    }
};

TEST_F(BossBar, AHitJumpsTheDamageLayerAndSlidesTheHealthLayerWhileThePercentCountsDown) {
    ASSERT_FLOAT_EQ(healthFill("Boss"), 1.0f);
    ASSERT_EQ(percent("Boss"), "100.0%");

    ui().SetBossHealthBar(60.0f, 100.0f);
    EXPECT_FLOAT_EQ(damageFill("Boss"), 0.6f);

    // Linear over 0.3 s: sampled every frame, the health layer only falls, and half-way it is half-way.
    std::vector<float> fills;
    for (int frame = 0; frame < 18; ++frame) {
        step();
        fills.push_back(healthFill("Boss"));
        EXPECT_FLOAT_EQ(damageFill("Boss"), 0.6f) << frame;
        EXPECT_EQ(percent("Boss"), HealthBar::PercentText(fills.back())) << frame;
    }
    for (std::size_t i = 1; i < fills.size(); ++i) EXPECT_LE(fills[i], fills[i - 1]) << i;
    EXPECT_GT(fills.front(), 0.95f);
    // fills[8] is the ninth of 18 frames: 1.0 - 0.4 x 9/18 = 0.8.
    EXPECT_NEAR(fills[8], 0.8f, 0.03f);

    step(2);
    EXPECT_FLOAT_EQ(healthFill("Boss"), 0.6f);
    EXPECT_EQ(percent("Boss"), "60.0%");
}

TEST_F(BossBar, AHitDuringASlideGoesOnFromWhereTheSlideGotTo) {
    ui().SetBossHealthBar(60.0f, 100.0f);
    seconds(HealthBar::SlideSeconds / 2);
    const float reached = healthFill("Boss");
    ASSERT_LT(reached, 1.0f);
    ASSERT_GT(reached, 0.6f);

    ui().SetBossHealthBar(20.0f, 100.0f);
    EXPECT_FLOAT_EQ(damageFill("Boss"), 0.2f);
    step();
    // The new slide starts at about 0.8; a restart from 1.0 would show here as a rise.
    EXPECT_LE(healthFill("Boss"), reached);
    seconds(HealthBar::SlideSeconds);
    EXPECT_FLOAT_EQ(healthFill("Boss"), 0.2f);
    EXPECT_EQ(percent("Boss"), "20.0%");
}

TEST_F(BossBar, NoMaxHealthToDivideByDrawsAnEmptyBar) {
    struct Case {
        float health, maxHealth;
    };
    for (const Case c : {Case{5.0f, 0.0f}, Case{0.0f, 0.0f}, Case{5.0f, -10.0f}}) {
        SCOPED_TRACE(std::to_string(c.health) + " of " + std::to_string(c.maxHealth));
        // Refilled for every case, so the empty bar comes from this case and not from the one
        // before.
        ui().SetBossHealthBar(100.0f, 100.0f);
        seconds(HealthBar::SlideSeconds + 0.1);
        engine::Log::clear();

        ui().SetBossHealthBar(c.health, c.maxHealth);
        seconds(HealthBar::SlideSeconds + 0.1);
        EXPECT_FLOAT_EQ(damageFill("Boss"), 0.0f);
        EXPECT_FLOAT_EQ(healthFill("Boss"), 0.0f);
        EXPECT_EQ(percent("Boss"), "0.0%");
        EXPECT_FALSE(loggedError());
    }
}

TEST(HealthBarPercent, OneDecimalWithAPoint) {
    struct Case {
        float fraction;
        const char* text;
    };
    // The last two cases pin rounding: 0.04% goes down to 0.0%, 99.96% up to 100.0%.
    for (const Case c : {Case{1.0f, "100.0%"}, Case{0.6f, "60.0%"}, Case{0.123f, "12.3%"}, Case{0.0f, "0.0%"},
                         Case{0.0004f, "0.0%"}, Case{0.9996f, "100.0%"}}) {
        EXPECT_EQ(HealthBar::PercentText(c.fraction), c.text) << c.fraction;
    }
}

}  // namespace

/*
 * Checks the player's forward speed in each phase of a level and the sideways movement that
 * follows drags. The fixture records the speeds announced through the player signals, while the
 * tests read speed, target and position straight from the scene. Game signals such as StartGame
 * and EndGame drive the phases, and frames of a sixtieth of a second turn speeds into distances.
 * Sideways, a drag changes a target at once and the position catches up over later frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/signals/delegate.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "support/run_fixture.h"

namespace {

using hexring::GameSignals;
using hexring::PlayerSignals;
using hexring::StateEnum;

class Movement : public run_testing::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        // Added before the scene is built, so speeds announced during building are recorded too.
        PlayerSignals::OnChangedPlayerSpeed.add(
            engine::Delegate<void(float)>::callable(this, [this](float v) { reported.push_back(v); }));
        buildRunScene();
    }

    engine::Vector3 position() { return playerObject->transform().position(); }
    // Steps `seconds` of game time and returns how far forward the player went.
    float runFor(float seconds) {
        const float from = position().z;
        // Rounds to the nearest frame, so a small float error cannot drop one: 0.25 seconds is 15
        // frames.
        step(static_cast<int>(std::lround(seconds * 60.0f)));
        return position().z - from;
    }

    std::vector<float> reported;
};

// 0 before the run, 3.5 in the run, 2.5 in the finish state without a stop, backwards while
// knocked back, and 0 again after the end.
TEST_F(Movement, TheSpeedThroughALevel) {
    step();
    EXPECT_EQ(movement().Speed(), 0.0f);
    EXPECT_FLOAT_EQ(runFor(0.5f), 0.0f);

    GameSignals::StartGame();
    EXPECT_EQ(movement().Speed(), 3.5f);
    EXPECT_NEAR(runFor(1.0f), 3.5f, 1e-3f);

    player().Repulse();
    EXPECT_FLOAT_EQ(movement().Speed(), -14.0f);
    // 15 frames at -14 units a second give -3.5, so the knock-back must last at least this long.
    // The 20 frames after it must see it end.
    EXPECT_NEAR(runFor(0.25f), -3.5f, 1e-3f);
    step(20);
    EXPECT_EQ(movement().Speed(), 3.5f);

    reported.clear();
    input().SetState(StateEnum::FinishState);
    EXPECT_EQ(movement().Speed(), 2.5f);
    // The change from 3.5 to 2.5 may not pass through 0 on the way, which the final speed alone
    // would not reveal.
    EXPECT_TRUE(std::none_of(reported.begin(), reported.end(), [](float v) { return v == 0.0f; }));
    EXPECT_NEAR(runFor(1.0f), 2.5f, 1e-3f);

    GameSignals::EndGame(false, 3);
    EXPECT_EQ(movement().Speed(), 0.0f);
    EXPECT_FLOAT_EQ(runFor(0.5f), 0.0f);
}

// Drags move the target within the limits; the player eases towards it and never past it.
TEST_F(Movement, TheLateralLimit) {
    struct Case {
        bool ownLimits;
        float drag;
        float target;
    };
    for (const Case& c : {Case{false, 5.0f, 3.5f}, Case{false, -9.0f, -3.5f}, Case{true, 5.0f, 2.0f}, Case{true, -5.0f, -1.0f}}) {
        SCOPED_TRACE(c.drag);
        movement()._clampedHorizontalActive = c.ownLimits;
        // Set in all cases, so the first two also show that these limits are ignored while the
        // flag is off.
        movement()._clampedHorizontalMinMax = {-1.0f, 2.0f};
        step();
        GameSignals::StartGame();
        PlayerSignals::MovePlayerHorizontal.raise(c.drag);
        EXPECT_FLOAT_EQ(movement().TargetPosition(), c.target);

        float farthest = 0.0f;
        for (int frame = 0; frame < 60; ++frame) {
            step();
            // Keeps the largest distance from the middle, because an overshoot that swings back
            // would not show in the final position.
            farthest = std::max(farthest, std::fabs(position().x));
        }
        EXPECT_NEAR(position().x, c.target, 1e-3f);
        EXPECT_LE(farthest, std::fabs(c.target) + 1e-4f);

        GameSignals::EndGame(false, 0);
        // A drag is an offset to the target, so its opposite, such as -3.5 after 3.5, brings the
        // target back to 0 for the next case.
        PlayerSignals::MovePlayerHorizontal.raise(-movement().TargetPosition());
        playerObject->transform().setPosition({0, 0, 0});
    }
}

TEST_F(Movement, TheEaseTakesAFewTenthsOfASecond) {
    step();
    GameSignals::StartGame();
    PlayerSignals::MovePlayerHorizontal.raise(3.5f);
    step(6);  // a tenth of a second
    EXPECT_GT(position().x, 1.0f);
    EXPECT_LT(position().x, 3.0f);
    step(30);
    EXPECT_NEAR(position().x, 3.5f, 0.01f);
}

}  // namespace

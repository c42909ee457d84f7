/*
 * Checks the run's state machine: which changes it announces, what a repeated or unknown state
 * does, and in which states a drag reaches the player's target. Tests switch states through the
 * input manager or a game signal and compare the recorded changes with the expected pairs of old
 * and new state. The scene begins in EmptyState after its first frame, and the record is cleared
 * before a step whose changes are to be judged alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/ui/pointer_driver.h"
#include "game/foundation/signals/game_signals.h"
#include "game/run/states/run_state.h"
#include "support/run_fixture.h"

namespace {

using hexring::GameSignals;
using hexring::RunState;
using hexring::StateEnum;
using run_testing::StateChange;

class StateMachine : public run_testing::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        buildRunScene();
        step();
    }
};

TEST_F(StateMachine, TheFirstChangeOfASceneComesFromNone) {
    EXPECT_EQ(changes, (std::vector<StateChange>{{StateEnum::None, StateEnum::EmptyState}}));
    EXPECT_EQ(state(), StateEnum::EmptyState);
}

// A repeat of the current state only exits it, unless forced; the run state then loses its speed
// factor while it stays current.
struct RepeatCase {
    const char* name;
    StateEnum current;
    bool force;
    std::vector<StateChange> raised;
    // Whether the run's speed factor is in effect after the repeat. RunAgain loses it through the
    // exit, while RunForced gets it back through the new start.
    bool runFactorAfter;
};

class StateRepeats : public StateMachine, public testing::WithParamInterface<RepeatCase> {};

TEST_P(StateRepeats, ExitAlwaysAndStartOnlyWhenForced) {
    const RepeatCase& c = GetParam();
    // EmptyState is already current after SetUp; setting it here would itself be a repeat and exit
    // it before the one under test.
    if (c.current != StateEnum::EmptyState) input().SetState(c.current);
    changes.clear();
    input().SetState(c.current, c.force);
    EXPECT_EQ(changes, c.raised);
    EXPECT_EQ(state(), c.current);
    EXPECT_EQ(speed().HasEffect(RunState::SpeedFactor), c.runFactorAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StateRepeats,
    testing::Values(RepeatCase{"EmptyAgain", StateEnum::EmptyState, false, {}, false},
                    RepeatCase{"RunAgain", StateEnum::RunState, false, {}, false},
                    RepeatCase{"RunForced", StateEnum::RunState, true, {{StateEnum::RunState, StateEnum::RunState}}, true},
                    RepeatCase{"EmptyForced", StateEnum::EmptyState, true,
                               {{StateEnum::EmptyState, StateEnum::EmptyState}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateMachine, TheBossDeathThenTheLevelEndSwitchToEmptyOnce) {
    input().SetState(StateEnum::RunState);
    input().SetState(StateEnum::BossState);
    changes.clear();
    input().SetState("EmptyState");
    // The state is already EmptyState by now, so the level end must not announce a second change.
    GameSignals::EndGame(true, -1);
    EXPECT_EQ(changes, (std::vector<StateChange>{{StateEnum::BossState, StateEnum::EmptyState}}));
}

TEST_F(StateMachine, StatesByNameIgnoreCaseAndUnknownOnesChangeNothing) {
    input().SetState("bossSTATE");
    EXPECT_EQ(state(), StateEnum::BossState);

    struct Unknown {
        StateEnum value;
        const char* logged;
    };
    // An unknown name becomes None and so logs the same text as None itself; a number outside the
    // enum is logged as that number.
    for (const Unknown& u : {Unknown{hexring::InputManager::StringToEnum("Flying"), "None - State Not Exist!"},
                             Unknown{StateEnum::None, "None - State Not Exist!"},
                             Unknown{static_cast<StateEnum>(9), "9 - State Not Exist!"}}) {
        SCOPED_TRACE(u.logged);
        // The first two cases log the same text, so without this the second would count 2.
        engine::Log::clear();
        changes.clear();
        input().SetState(u.value);
        EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, u.logged), 1u);
        EXPECT_TRUE(changes.empty());
        EXPECT_EQ(state(), StateEnum::BossState);
    }
}

// The drag goes through the input surface as the window sends it.
TEST_F(StateMachine, ADragOfAHundredPixelsMovesTheTargetOneUnitInTheRunOnly) {
    engine::PointerDriver pointer(e());
    pointer.drag({300, 900}, {400, 900}, 5);
    EXPECT_FLOAT_EQ(movement().TargetPosition(), 0.0f);

    input().SetState(StateEnum::RunState);
    pointer.drag({300, 900}, {400, 900}, 5);
    // 100 pixels make one unit, so a pixel is worth 0.01. The same drag in EmptyState left the
    // target at 0.
    EXPECT_NEAR(movement().TargetPosition(), 1.0f, 1e-5f);
    input().SetState(StateEnum::FinishState);
    pointer.drag({400, 900}, {250, 900}, 5);
    // The finish state takes drags too and keeps the target from the run: 150 pixels to the left
    // take it from 1 to -0.5.
    EXPECT_NEAR(movement().TargetPosition(), -0.5f, 1e-5f);
}

}  // namespace

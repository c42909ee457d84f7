/*
 * Drives animators frame by frame and compares the events they call, the states they reach and
 * their state times with values worked out beforehand. A test describes its controller as JSON,
 * rig() builds an object with a journal and an animator, and frames() steps the engine while
 * numbering the frames, so a line such as "20:Cast(0)" names the frame, the event and its
 * parameter. Frame lengths are usually binary fractions, which floats hold exactly, so state times
 * can be compared closely. The journal pointer has to be set before frames() or lines() is used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/data/object_document.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "support/content_folder.h"
#include "support/engine_fixture.h"
#include "support/event_journal.h"

namespace {

using engine::Animator;
using engine::AnimatorController;
using engine::GameObject;
using engine::Json;
using engine::LogLevel;
using testing_support::EventJournal;

// Reads the fields straight from the JSON, with no resource folder involved. Mistakes in the
// document are not reported here but when an animator first uses the controller.
std::shared_ptr<AnimatorController> controllerOf(const Json& document) {
    auto controller = std::make_shared<AnimatorController>();
    controller->readFields(document);
    return controller;
}

// Gives each event its index as the string parameter, so that events sharing the name Cast can be
// told apart in the journal: {0.25, 0.75} yields Cast(0) and Cast(1).
Json eventsAt(const std::vector<float>& times) {
    Json events = Json::array();
    for (std::size_t i = 0; i < times.size(); ++i) {
        events.push_back({{"time", times[i]}, {"functionName", "Cast"}, {"stringParameter", std::to_string(i)}});
    }
    return events;
}

class AnimatorTest : public testing_support::EngineFixture {
protected:
    // An animated object with a journal of its events.
    Animator& rig(const Json& controller) {
        auto& object = GameObject::create("Hand");
        journal = &object.addComponent<EventJournal>();
        auto& animator = object.addComponent<Animator>();
        animator.setController(controllerOf(controller));
        return animator;
    }
    void frames(int count, double dt = frame) {
        for (int i = 0; i < count; ++i) {
            // Counted before the step, so events of the first step are written under frame 1.
            ++journal->frame;
            step(1, dt);
        }
    }
    std::vector<std::string>& lines() { return journal->lines; }

    // Belongs to the animated object and goes when that is destroyed; null until rig() or the test
    // itself sets it.
    EventJournal* journal = nullptr;
};

// ---- event timing ----

struct TimingCase {
    std::string name;
    float length;
    bool loop;
    std::vector<float> events;
    float stateSpeed;
    float fireRate;  // the float parameter that multiplies the state's speed
    double dt;
    int frames;
};

// GoogleTest calls this to print a parameter in its output; without it a struct like this is shown
// as raw bytes.
void PrintTo(const TimingCase& c, std::ostream* out) { *out << c.name; }

class EventTiming : public AnimatorTest, public ::testing::WithParamInterface<TimingCase> {};

// Each passing of an event time calls once, in the first frame whose end reaches it (the very
// start of the clip in the first frame).
TEST_P(EventTiming, EveryPassingCallsOnceInTheFrameThatReachesIt) {
    const TimingCase& c = GetParam();
    auto& animator = rig({{"parameters", {{{"name", "FireRate"}, {"type", 0}, {"defaultFloat", 1.0}}}},
                          {"layers",
                           {{{"states",
                              {{{"name", "Cast"},
                                {"speed", c.stateSpeed},
                                {"speedParameter", "FireRate"},
                                {"clip", {{"name", "cast"}, {"length", c.length}, {"loop", c.loop}, {"events", eventsAt(c.events)}}}}}}}}}});
    animator.setFloat("FireRate", c.fireRate);
    frames(c.frames, c.dt);

    // The clock hands out frame times as floats.
    const double dt = static_cast<float>(c.dt);
    const double rate = static_cast<double>(c.stateSpeed) * c.fireRate;
    const double played = c.frames * dt * rate;
    // (frame, time, loop): the end of one loop calls before the start of the next.
    std::vector<std::tuple<int, double, int, std::string>> expected;
    // The first loop is counted for clips that do not loop as well; later ones count if their
    // start has been reached. A clip of length 1 with 3.125 played has loops 0 to 3.
    for (int loop = 0; loop == 0 || (c.loop && loop * c.length <= played); ++loop) {
        for (std::size_t i = 0; i < c.events.size(); ++i) {
            const double at = loop * static_cast<double>(c.length) + c.events[i];
            if (at > played) continue;
            // 0.1 at 1/64 a frame is 6.4 frames in, so it is called in frame 7, while 0.25 is
            // called in frame 16. The small subtraction keeps a quotient that lands a hair above a
            // whole number from being rounded up to the next frame. Time 0 would give frame 0,
            // which does not exist, so it is mapped to the first.
            const int frame = at == 0.0 ? 1 : static_cast<int>(std::ceil(at / (dt * rate) - 1e-9));
            expected.emplace_back(frame, at, loop, std::to_string(frame) + ":Cast(" + std::to_string(i) + ")");
        }
    }
    // Sorts by frame, then time, then loop. At time 1.0 of a one second loop, the end event of
    // loop 0 and the start event of loop 1 share both frame 64 and the time, so the loop number
    // decides.
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> want;
    for (const auto& e : expected) want.push_back(std::get<3>(e));
    EXPECT_EQ(lines(), want);
    EXPECT_EQ(engine::Log::count(LogLevel::Error), 0u);
}

// In SeveralLoopsAFrame one frame covers 15 / 16 = 0.9375 s of a 0.1 s clip, so nine loops end
// inside the first. In NoLoopCallsOnce the run lasts 1.875 s, well past the 0.5 s clip, yet its
// three events are called once each. The case name becomes part of the test name, so it has to be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventTiming,
    ::testing::Values(
        // Times that fall exactly on frame ends: called in that frame, not the next, never twice.
        TimingCase{"OnFrameEnds", 1.0f, true, {0.0f, 0.25f, 0.5f, 1.0f}, 1.0f, 1.0f, 1.0 / 64, 200},
        TimingCase{"BetweenFrameEnds", 0.8f, true, {0.1f, 0.3f, 0.65f}, 1.0f, 1.0f, 1.0 / 64, 300},
        TimingCase{"TwiceAsFast", 1.0f, true, {0.25f, 0.75f}, 2.0f, 1.0f, 1.0 / 64, 160},
        TimingCase{"ParameterDrivenPace", 1.0f, true, {0.3f, 0.6f}, 1.0f, 3.0f, 1.0 / 64, 100},
        TimingCase{"SlowerThanRealTime", 0.5f, true, {0.125f}, 0.5f, 0.5f, 1.0 / 32, 100},
        // Frames longer than the clip pass several loops at once; each loop still calls.
        TimingCase{"SeveralLoopsAFrame", 0.1f, true, {0.0f, 0.05f}, 1.0f, 15.0f, 1.0 / 16, 6},
        TimingCase{"NoLoopCallsOnce", 0.5f, false, {0.0f, 0.2f, 0.5f}, 1.0f, 1.0f, 1.0 / 32, 60},
        TimingCase{"SixtyFramesASecond", 0.9f, true, {0.3f, 0.45f}, 1.0f, 1.0f, 1.0 / 60, 240}),
    [](const auto& info) { return info.param.name; });

TEST_F(AnimatorTest, APaceChangedMidLoopCountsFromThatFrameOn) {
    auto& animator = rig({{"parameters", {{{"name", "FireRate"}, {"type", 0}, {"defaultFloat", 1.0}}}},
                          {"layers",
                           {{{"states",
                              {{{"name", "Cast"},
                                {"speedParameter", "FireRate"},
                                {"clip", {{"length", 1.0}, {"loop", true}, {"events", eventsAt({0.5f})}}}}}}}}}});
    frames(16, 1.0 / 64);  // a quarter of the clip
    // Takes effect from frame 17 on; the quarter already played is kept as it is and not rescaled.
    animator.setFloat("FireRate", 4.0f);
    // Four times as fast: the next quarter in 4 frames, then a whole loop in 16 more.
    frames(20, 1.0 / 64);
    EXPECT_EQ(lines(), (std::vector<std::string>{"20:Cast(0)", "36:Cast(0)"}));
    // The state time is not wrapped at the loop end: 0.25 + 1.25 = 1.5 on a clip of length 1.
    EXPECT_DOUBLE_EQ(animator.stateTime(), 0.25 + 20 * 4.0 / 64);
}

// ---- transitions ----

TEST_F(AnimatorTest, AnExitHandsTheRestOfTheFrameToTheNextState) {
    auto& animator = rig({{"layers",
                           {{{"states",
                              {{{"name", "Attack"},
                                {"clip", {{"length", 1.0}, {"events", {{{"time", 1.0}, {"functionName", "Hit"}}}}}},
                                {"transitions", {{{"to", "Idle"}, {"hasExitTime", true}, {"exitTime", 1.0}}}}},
                               {{"name", "Idle"},
                                {"clip",
                                 {{"length", 0.5},
                                  {"loop", true},
                                  {"events", {{{"time", 0.0}, {"functionName", "Start"}}, {{"time", 0.25}, {"functionName", "Mid"}}}}}}}}}}}}});
    frames(2, 0.375);
    EXPECT_TRUE(animator.isInState("Attack"));
    frames(1, 0.375);  // Attack ends a quarter of a second in; Idle has an eighth
    EXPECT_TRUE(animator.isInState("Idle"));
    EXPECT_DOUBLE_EQ(animator.stateTime(), 0.125);
    // Idle goes from 0.125 to 0.5, passing Mid at 0.25 and landing exactly on the loop end, where
    // the start event of the next loop is already called.
    frames(1, 0.375);
    EXPECT_DOUBLE_EQ(animator.stateTime(), 0.5);
    EXPECT_EQ(lines(), (std::vector<std::string>{"3:Hit", "3:Start", "4:Mid", "4:Start"}));
}

TEST_F(AnimatorTest, ExitTimesBelowOneComeEveryLoopAndWaitForTheirConditions) {
    auto& animator = rig({{"parameters", {{{"name", "Done"}, {"type", 2}}}},
                          {"layers",
                           {{{"states",
                              {{{"name", "Spin"},
                                {"clip", {{"length", 1.0}, {"loop", true}}},
                                {"transitions",
                                 {{{"to", "Rest"},
                                   {"hasExitTime", true},
                                   {"exitTime", 0.5},
                                   {"conditions", {{{"parameter", "Done"}, {"mode", 0}}}}}}}},
                               {{"name", "Rest"}, {"clip", {{"length", 1.0}}}}}}}}}});
    frames(40, 1.0 / 32);  // 1.25 loops: the exit at 0.5 passed with Done false
    EXPECT_TRUE(animator.isInState("Spin"));
    // Setting the condition does not make up for the exit point missed at 0.5. The next one is at
    // 1.5, which is 0.25 s or 8 frames away.
    animator.setBool("Done", true);
    frames(8, 1.0 / 32);  // to 1.5 exactly: taken there, with no time left over
    EXPECT_TRUE(animator.isInState("Rest"));
    EXPECT_DOUBLE_EQ(animator.stateTime(), 0.0);
    frames(1, 1.0 / 32);
    EXPECT_DOUBLE_EQ(animator.stateTime(), 1.0 / 32);
}

// One condition on a single parameter. The threshold plays no part in the bool cases, where the
// mode decides by itself.
struct ConditionCase {
    std::string name;
    int type;  // float 0, int 1, bool 2
    int mode;  // If 0, IfNot 1, Greater 2, Less 3, Equals 4, NotEqual 5
    float threshold;
    float value;
    bool taken;
};

void PrintTo(const ConditionCase& c, std::ostream* out) { *out << c.name; }

class Conditions : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

// Neither state has a clip and the transition has no exit time, so the condition alone decides,
// and a true one is acted on in the first frame.
TEST_P(Conditions, DecideTheTransition) {
    const ConditionCase& c = GetParam();
    auto& animator = rig({{"parameters", {{{"name", "P"}, {"type", c.type}}}},
                          {"layers",
                           {{{"states",
                              {{{"name", "A"},
                                {"transitions",
                                 {{{"to", "B"}, {"conditions", {{{"parameter", "P"}, {"mode", c.mode}, {"threshold", c.threshold}}}}}}}},
                               {{"name", "B"}}}}}}}});
    // The setter has to match the parameter's type; a mismatch is logged as an error, which the
    // last check would catch.
    if (c.type == 0) animator.setFloat("P", c.value);
    if (c.type == 1) animator.setInteger("P", static_cast<int>(c.value));
    if (c.type == 2) animator.setBool("P", c.value != 0.0f);
    frames(1);
    EXPECT_EQ(animator.currentStateName(), c.taken ? "B" : "A");
    EXPECT_EQ(engine::Log::count(LogLevel::Error), 0u);
}

// Greater and Less are strict: 1.5 against a threshold of 1.5 does not pass, nor does 0 against 0
// or the int 2 against 2.
INSTANTIATE_TEST_SUITE_P(Cases, Conditions,
                         ::testing::Values(ConditionCase{"FloatGreater", 0, 2, 1.5f, 2.0f, true},
                                           ConditionCase{"FloatGreaterIsStrict", 0, 2, 1.5f, 1.5f, false},
                                           ConditionCase{"FloatLess", 0, 3, 0.1f, 0.0f, true},
                                           ConditionCase{"FloatLessIsStrict", 0, 3, 0.0f, 0.0f, false},
                                           ConditionCase{"IntEquals", 1, 4, 3.0f, 3.0f, true},
                                           ConditionCase{"IntEqualsOther", 1, 4, 3.0f, 4.0f, false},
                                           ConditionCase{"IntNotEqual", 1, 5, 3.0f, 4.0f, true},
                                           ConditionCase{"IntGreater", 1, 2, 2.0f, 2.0f, false},
                                           ConditionCase{"BoolIf", 2, 0, 0.0f, 1.0f, true},
                                           ConditionCase{"BoolIfUnset", 2, 0, 0.0f, 0.0f, false},
                                           ConditionCase{"BoolIfNot", 2, 1, 0.0f, 0.0f, true}),
                         [](const auto& info) { return info.param.name; });

// Idle -GetReady-> Ready -Attack-> Strike -(exit)-> Idle: the boss's cycle.
const Json bossCycle = {
    {"parameters", {{{"name", "GetReady"}, {"type", 3}}, {{"name", "Attack"}, {"type", 3}}}},
    {"layers",
     {{{"states",
        {{{"name", "Idle"},
          {"clip", {{"length", 1.0}, {"loop", true}}},
          {"transitions", {{{"to", "Ready"}, {"conditions", {{{"parameter", "GetReady"}, {"mode", 0}}}}}}}},
         {{"name", "Ready"},
          {"clip", {{"length", 1.0}, {"loop", true}}},
          {"transitions", {{{"to", "Strike"}, {"conditions", {{{"parameter", "Attack"}, {"mode", 0}}}}}}}},
         {{"name", "Strike"},
          {"clip", {{"length", 0.25}, {"events", {{{"time", 0.125}, {"functionName", "Attack"}}}}}},
          {"transitions", {{{"to", "Idle"}, {"hasExitTime", true}, {"exitTime", 1.0}}}}}}}}}}};

TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionConsumesIt) {
    constexpr double dt = 1.0 / 64;
    auto& animator = rig(bossCycle);
    animator.setTrigger("Attack");  // nothing out of Idle uses it
    frames(30, dt);
    EXPECT_TRUE(animator.isInState("Idle"));
    EXPECT_TRUE(animator.getBool("Attack"));

    // Attack is still waiting, so after this the way is open from Idle to Ready and on to Strike.
    // It must take two frames, not one.
    animator.setTrigger("GetReady");
    frames(1, dt);
    EXPECT_TRUE(animator.isInState("Ready")) << "one transition a frame";
    EXPECT_FALSE(animator.getBool("GetReady")) << "consumed";
    EXPECT_TRUE(animator.getBool("Attack"));
    // The entering frame counts for the new state: Strike has played 1/64 s at the end of frame
    // 32. Its event at 0.125 s, eight frames in, therefore falls in frame 39, and its end at 0.25
    // s, sixteen frames in, falls in frame 47.
    frames(1, dt);  // frame 32: Strike, one frame in
    EXPECT_TRUE(animator.isInState("Strike"));
    EXPECT_FALSE(animator.getBool("Attack"));

    frames(14, dt);
    EXPECT_TRUE(animator.isInState("Strike"));
    frames(1, dt);  // its quarter of a second is up
    EXPECT_TRUE(animator.isInState("Idle"));
    EXPECT_EQ(lines(), (std::vector<std::string>{"39:Attack"}));
    frames(60, dt);
    EXPECT_TRUE(animator.isInState("Idle")) << "nothing left set to leave it again";
}

TEST_F(AnimatorTest, AResetTriggerIsNoLongerWaiting) {
    auto& animator = rig(bossCycle);
    animator.setTrigger("GetReady");
    animator.resetTrigger("GetReady");
    frames(3);
    EXPECT_TRUE(animator.isInState("Idle"));
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndMayRestartTheirTarget) {
    auto& animator = rig({{"parameters", {{{"name", "Hit"}, {"type", 3}}, {{"name", "Go"}, {"type", 2}}}},
                          {"layers",
                           {{{"anyStateTransitions", {{{"to", "Flinch"}, {"conditions", {{{"parameter", "Hit"}, {"mode", 0}}}}}}},
                             {"states",
                              {{{"name", "Run"},
                                {"clip", {{"length", 1.0}, {"loop", true}}},
                                {"transitions", {{{"to", "Jump"}, {"conditions", {{{"parameter", "Go"}, {"mode", 0}}}}}}}},
                               {{"name", "Jump"}},
                               {{"name", "Flinch"}, {"clip", {{"length", 1.0}}}}}}}}}});
    // Two transitions are ready in the same frame: Run's own to Jump, on Go, and the any-state one
    // to Flinch, on Hit. Ending in Flinch shows which is tried first.
    animator.setBool("Go", true);
    animator.setTrigger("Hit");
    frames(1, 0.25);
    EXPECT_TRUE(animator.isInState("Flinch"));
    animator.setTrigger("Hit");
    frames(1, 0.25);
    EXPECT_TRUE(animator.isInState("Flinch"));
    // Going on without a restart would have given 0.5.
    EXPECT_DOUBLE_EQ(animator.stateTime(), 0.25) << "entered again";
}

// ---- layers, pausing ----

TEST_F(AnimatorTest, LayersPlayTheirOwnStatesAndOnlyWeightedOnesCall) {
    // Arms starts in Wave because defaultState names it; Base names none and starts in its first
    // state. Neither sets a weight, yet both call their events, so a layer has weight unless told
    // otherwise.
    auto& animator = rig({{"layers",
                           {{{"name", "Base"},
                             {"states", {{{"name", "Run"}, {"clip", {{"length", 0.5}, {"loop", true}, {"events", {{{"time", 0.25}, {"functionName", "Step"}}}}}}}}}},
                            {{"name", "Arms"},
                             {"defaultState", "Wave"},
                             {"states",
                              {{{"name", "Rest"}},
                               {{"name", "Wave"},
                                {"speed", 2.0},
                                {"clip", {{"length", 1.0}, {"loop", true}, {"events", {{{"time", 0.5}, {"functionName", "Wave"}}}}}}}}}}}}});
    frames(16, 1.0 / 32);  // half a second
    EXPECT_EQ(animator.layerCount(), 2);
    EXPECT_EQ(animator.currentStateName(1), "Wave");
    // Half a second at speed 2 gives 1.0. Wave's event at 0.5 therefore falls in frame 8 together
    // with Step, and the layers call in their order.
    EXPECT_DOUBLE_EQ(animator.stateTime(1), 1.0);
    EXPECT_EQ(lines(), (std::vector<std::string>{"8:Step", "8:Wave"}));

    // From here the second layer passes its event at 1.5 without calling it, while Step comes at
    // 0.75, in frame 24. Clearing the lines does not reset the frame number.
    animator.setLayerWeight(1, 0.0f);
    lines().clear();
    frames(16, 1.0 / 32);
    EXPECT_EQ(lines(), (std::vector<std::string>{"24:Step"}));
    EXPECT_DOUBLE_EQ(animator.stateTime(1), 2.0) << "a layer of weight 0 still plays";
}

// Ways to stop an animator. The first three switch it off and on again; the last leaves it enabled
// with no time passing, which is why its case keeps its place without keepState.
enum class Pause { InactiveObject, InactiveParent, DisabledAnimator, TimeScaleZero };

struct PauseCase {
    std::string name;
    Pause how;
    bool keepState;
    bool keepsPlace;  // state time and parameters survive the pause
};

void PrintTo(const PauseCase& c, std::ostream* out) { *out << c.name; }

class Pausing : public AnimatorTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(Pausing, NothingAdvancesWhilePaused) {
    const PauseCase& c = GetParam();
    auto& parent = GameObject::create("Rig");
    auto& animator = rig({{"parameters", {{{"name", "Speed"}, {"type", 0}, {"defaultFloat", 1.0}}}},
                          {"layers",
                           {{{"states",
                              {{{"name", "Cast"},
                                {"speedParameter", "Speed"},
                                {"clip", {{"length", 1.0}, {"loop", true}, {"events", eventsAt({0.75f})}}}}}}}}}});
    animator.gameObject().setParent(&parent);
    animator.keepStateOnDisable = c.keepState;
    animator.setFloat("Speed", 2.0f);
    frames(8, 1.0 / 32);  // half a clip
    auto pause = [&](bool paused) {
        switch (c.how) {
            case Pause::InactiveObject: animator.gameObject().setActive(!paused); break;
            case Pause::InactiveParent: parent.setActive(!paused); break;
            case Pause::DisabledAnimator: animator.setEnabled(!paused); break;
            case Pause::TimeScaleZero: e().setTimeScale(paused ? 0.0f : 1.0f); break;
        }
    };
    pause(true);
    // If it ran on, the animator would cover 2.5 loops in these 40 frames and pass the event at
    // 0.75, so an empty journal proves the halt.
    frames(40, 1.0 / 32);
    EXPECT_TRUE(lines().empty());
    pause(false);
    // An animator that kept its place goes from 0.5 to 0.625, still short of the event. One that
    // started over is at 0.0625, because its speed is back at 1.
    frames(2, 1.0 / 32);
    if (c.keepsPlace) {
        EXPECT_DOUBLE_EQ(animator.stateTime(), 0.5 + 2 * 2.0 / 32);
        EXPECT_FLOAT_EQ(animator.getFloat("Speed"), 2.0f);
    } else {
        EXPECT_DOUBLE_EQ(animator.stateTime(), 2 * 1.0 / 32) << "started over, at the default speed";
        EXPECT_FLOAT_EQ(animator.getFloat("Speed"), 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Pausing,
                         ::testing::Values(PauseCase{"InactiveObject", Pause::InactiveObject, false, false},
                                           PauseCase{"InactiveObjectKeepingState", Pause::InactiveObject, true, true},
                                           PauseCase{"InactiveParent", Pause::InactiveParent, false, false},
                                           PauseCase{"DisabledAnimator", Pause::DisabledAnimator, false, false},
                                           PauseCase{"DisabledAnimatorKeepingState", Pause::DisabledAnimator, true, true},
                                           PauseCase{"TimeScaleZero", Pause::TimeScaleZero, false, true}),
                         [](const auto& info) { return info.param.name; });

// ---- what event handlers may do ----

const Json threeEvents = Json::parse(R"({"layers": [{"states": [
  {"name": "Cast", "clip": {"length": 1.0, "loop": true, "events": [
    {"time": 0.25, "functionName": "A"}, {"time": 0.5, "functionName": "B"}, {"time": 0.75, "functionName": "C"}]}},
  {"name": "Other", "clip": {"length": 1.0, "loop": true, "events": [{"time": 0.0, "functionName": "O"}]}}]}]})");

TEST_F(AnimatorTest, AStatePlayedByAHandlerTakesTheRestOfTheFrame) {
    auto& animator = rig(threeEvents);
    journal->onEvent = [&](std::string_view name, std::string_view) {
        // play() is called while the animator is in the middle of a frame. B, due at 0.5 and so at
        // the end of this same frame, is dropped because Cast is no longer playing.
        if (name == "A") animator.play("Other");
    };
    frames(1, 0.5);  // A at 0.25 plays Other, which has the other 0.25 s
    EXPECT_TRUE(animator.isInState("Other"));
    EXPECT_DOUBLE_EQ(animator.stateTime(), 0.25);
    EXPECT_EQ(lines(), (std::vector<std::string>{"1:A", "1:O"}));
}

TEST_F(AnimatorTest, AHandlerThatDisablesTheAnimatorStopsItThereAndItGoesOnFromThere) {
    auto& animator = rig(threeEvents);
    // Needed for the resume: otherwise disabling would send the animator back to the start of its
    // state.
    animator.keepStateOnDisable = true;
    journal->onEvent = [&](std::string_view name, std::string_view) {
        if (name == "A") animator.setEnabled(false);
    };
    frames(1, 1.0);
    EXPECT_EQ(lines(), (std::vector<std::string>{"1:A"}));
    journal->onEvent = nullptr;
    animator.setEnabled(true);
    // Goes from 0.25 to 0.75, so it passes B at 0.5 and ends exactly on C. A is already behind and
    // is not repeated.
    frames(1, 0.5);
    EXPECT_EQ(lines(), (std::vector<std::string>{"1:A", "2:B", "2:C"}));
    EXPECT_DOUBLE_EQ(animator.stateTime(), 0.75);
}

TEST_F(AnimatorTest, AHandlerMayDestroyTheAnimatedObject) {
    auto& animator = rig(threeEvents);
    std::vector<std::string> seen;  // the journal goes with the object
    journal->onEvent = [&](std::string_view name, std::string_view) {
        seen.emplace_back(name);
        // Destroys the animator while it is calling events, so it has to notice this before going
        // on to B and C in the same frame.
        if (name == "A") e().destroyImmediate(animator.gameObject());
    };
    frames(1, 1.0);
    EXPECT_EQ(seen, (std::vector<std::string>{"A"}));
    // Uses step() and not frames(), which would write to the journal that is gone.
    step(3);
    EXPECT_EQ(engine::Log::count(LogLevel::Exception), 0u);
}

TEST_F(AnimatorTest, EventsNobodyTakesAreLoggedAndAFailingHandlerDoesNotStopTheOthers) {
    auto& animator = rig({{"layers",
                           {{{"states",
                              {{{"name", "S"},
                                {"clip",
                                 {{"name", "swing"},
                                  {"length", 1.0},
                                  {"events", {{{"time", 0.25}, {"functionName", "Nobody"}}, {{"time", 0.5}, {"functionName", "Boom"}}}}}}}}}}}}});
    journal->onEvent = [](std::string_view name, std::string_view) {
        // The exception must be contained per receiver, since the second journal on the same
        // object still has to get Boom.
        if (name == "Boom") throw std::runtime_error("boom");
    };
    // frames() numbers the journal of the fixture, so this one writes its lines under frame 0.
    auto& second = animator.gameObject().addComponent<EventJournal>();
    frames(1, 1.0);
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "'Nobody' of clip 'swing' on Hand has no receiver"), 1u);
    EXPECT_EQ(engine::Log::count(LogLevel::Exception, "boom"), 1u);
    EXPECT_EQ(second.lines, (std::vector<std::string>{"0:Boom"}));
    EXPECT_EQ(engine::Log::count(LogLevel::Error), 1u) << "a handler that fails still had the method";
}

// ---- content ----

TEST_F(AnimatorTest, AControllerFromContentDrivesAnAnimatorOfADocument) {
    testing_support::ContentFolder content;
    // The root is set and the controller written before the document is instantiated, because the
    // path in its controller field has to lead to a controller by then.
    e().resources().setRoot(content.root());
    content.write("Animators/Hand", Json{{"$type", "AnimatorController"},
                                         {"parameters", {{{"name", "Disable"}, {"type", 2}}}},
                                         {"layers",
                                          {{{"states",
                                             {{{"name", "Cast"},
                                               {"clip", {{"length", 0.5}, {"loop", true}, {"events", {{{"time", 0.25}, {"functionName", "Throw"}, {"stringParameter", "fire"}}}}}},
                                               {"transitions", {{{"to", "Idle"}, {"conditions", {{{"parameter", "Disable"}, {"mode", 0}}}}}}}},
                                              {{"name", "Idle"}}}}}}}}
                                        .dump());
    auto& hand = engine::ObjectDocument::instantiate(Json::parse(R"({
      "name": "Hand", "components": [{"type": "Animator", "fields": {"controller": "Animators/Hand"}}]})"));
    // rig() is not used here, so the journal has to be set by hand for frames() and lines().
    journal = &hand.addComponent<EventJournal>();
    auto* animator = hand.getComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->runtimeController(), nullptr);
    // One second is two loops of the 0.5 s clip, so Throw comes at 0.25 and 0.75 s, in frames 8
    // and 24.
    frames(32, 1.0 / 32);
    EXPECT_EQ(lines(), (std::vector<std::string>{"8:Throw(fire)", "24:Throw(fire)"}));
    animator->setBool(Animator::stringToHash("Disable"), true);
    frames(1, 1.0 / 32);
    EXPECT_TRUE(animator->isInState("Idle"));
}

TEST_F(AnimatorTest, BrokenContentIsLoggedOnceAndTheRestPlays) {
    // Collects six mistakes, each with its own message: a default state and a target that do not
    // exist, an event past the clip's end, an If condition on an int, an unknown parameter, and a
    // transition with nothing to set it off. In spite of them the animator starts in A, the first
    // state.
    auto& animator = rig({{"parameters", {{{"name", "Count"}, {"type", 1}}}},
                          {"layers",
                           {{{"defaultState", "Missing"},
                             {"states",
                              {{{"name", "A"},
                                {"clip", {{"length", 1.0}, {"events", {{{"time", 5.0}, {"functionName", "Late"}}}}}},
                                {"transitions",
                                 {{{"to", "Nowhere"}, {"hasExitTime", true}, {"exitTime", 0.5}},
                                  {{"to", "A"}, {"conditions", {{{"parameter", "Count"}, {"mode", 0}}}}},
                                  {{"to", "A"}, {"conditions", {{{"parameter", "Ghost"}, {"mode", 2}}}}},
                                  {{"to", "A"}}}}}}}}}}});
    EXPECT_EQ(engine::Log::count(LogLevel::Error), 0u) << "checked when first used";
    // Runs 2 s over a 1 s clip that does not loop, so its end is reached. The event at 5.0 is
    // treated as if it were at 1.0 and is called once.
    frames(1, 2.0);
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "leads to no state"), 1u);
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "in a way its type does not allow"), 1u);
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "'Ghost', which does not exist"), 1u);
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "neither conditions nor an exit time"), 1u);
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "starts in 'Missing'"), 1u);
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "lies outside the clip"), 1u);
    EXPECT_TRUE(animator.isInState("A"));
    EXPECT_EQ(lines(), (std::vector<std::string>{"1:Late"})) << "held to the clip's end";

    engine::Log::clear();
    // Count is an int, so the float is refused and the value stays 0.
    animator.setFloat("Count", 1.0f);
    animator.setInteger("Nothing", 1);
    EXPECT_EQ(animator.getInteger("Count"), 0);
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "is of type int, not float"), 1u);
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "has no parameter 'Nothing'"), 1u);
    animator.play("Nowhere");
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "has no state 'Nowhere'"), 1u);
}

TEST_F(AnimatorTest, WithoutAControllerItSaysSoOnceAndDoesNothing) {
    auto& object = GameObject::create("Bare");
    auto& animator = object.addComponent<Animator>();
    animator.setTrigger("Attack");
    animator.setFloat("FireRate", 2.0f);
    // Two setters and three frames meet the missing controller, yet one message is logged. The
    // object was made without rig(), so the journal is null and frames() cannot be used.
    step(3);
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "has no controller"), 1u);
    EXPECT_EQ(animator.currentStateName(), "");
}

TEST_F(AnimatorTest, ClipCurvesPoseTheAnimatedObjectAndItsChildren) {
    auto& animator = rig({{"layers",
                           {{{"states",
                              {{{"name", "Bob"},
                                {"clip",
                                 {{"length", 1.0},
                                  {"loop", true},
                                  {"curves",
                                   {{{"path", "Wand"},
                                     {"property", 0},
                                     {"keys", {{{"time", 0.0}, {"value", {{"x", 0}, {"y", 0}, {"z", 0}}}}, {{"time", 1.0}, {"value", {{"x", 0}, {"y", 4}, {"z", 0}}}}}}}}}}}}}}}}}});
    // The curve finds its target through the path, relative to the animated object, so the child's
    // name has to match it. The child is in place before the first frame.
    auto& wand = GameObject::create("Wand");
    wand.setParent(&animator.gameObject());
    // Values between keys are interpolated linearly: a quarter of the way from 0 to 4 is 1.
    frames(1, 0.25);
    EXPECT_FLOAT_EQ(wand.transform().localPosition().y, 1.0f);
    frames(4, 0.25);  // 1.25: wrapped to a quarter
    EXPECT_FLOAT_EQ(wand.transform().localPosition().y, 1.0f);
}

}  // namespace

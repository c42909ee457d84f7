/*
 * Checks the request objects that carry parameters and callbacks to the ad service, and the Init
 * methods that connect default handlers to the signals. The value types are tested without an
 * engine; the rest use a fixture that empties the static slots first. A request is raised on a
 * slot, a handler acting as the service calls its callback, and the outcome is read from captured
 * variables. After Init, the advertisement signals stop and restart game time, and the claim
 * signals are passed on as player signals, which a journal records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/startup_hooks.h"
#include "engine/signals/signal_registry.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/iap_signals.h"
#include "game/foundation/signals/interstitial_params.h"
#include "game/foundation/signals/osprel_ad_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/signals/rewarded_params.h"
#include "support/engine_fixture.h"

namespace {

using namespace hexring;
using Params = std::vector<CustomParams>;

class Requests : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SignalRegistry::resetAll();
    }
};

TEST(CustomParamsTest, EachConstructorKeepsItsKindAndValue) {
    const CustomParams text("rw_name", std::string("double_hand"));
    // A string literal converts to bool more readily than to std::string under C++ overload rules,
    // so it gets its own check beside the std::string case.
    const CustomParams literal("from", "Store");
    const CustomParams count("passed_block_count", -1);
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: the cast gives 9007199254740992.
    // The test therefore checks the kind of the parameter and not its exact value.
    const CustomParams money("earned_money", static_cast<double>(9007199254740993LL));

    EXPECT_EQ(text.Type, CustomParams::ParamType::String);
    EXPECT_EQ(std::get<std::string>(text.Value), "double_hand");
    EXPECT_EQ(literal.Type, CustomParams::ParamType::String);
    EXPECT_EQ(std::get<std::string>(literal.Value), "Store");
    EXPECT_EQ(count.Type, CustomParams::ParamType::Int);
    EXPECT_EQ(std::get<int>(count.Value), -1);
    // An income is an integer but travels as a floating-point parameter.
    EXPECT_EQ(money.Type, CustomParams::ParamType::Double);
    EXPECT_TRUE(std::holds_alternative<double>(money.Value));
    EXPECT_EQ(money.Name, "earned_money");
}

TEST(RewardedParamsTest, ShortFormGivesThreeListsOfTheirOwnNameParameter) {
    // The short form takes a name and a callback, which may be null. Each of the three lists
    // starts out with the name as its one "rw_name" parameter.
    RewardedParams request("level_end_multiplier", nullptr);
    const Params expected{CustomParams("rw_name", "level_end_multiplier")};
    EXPECT_EQ(request.TappedParams, expected);
    EXPECT_EQ(request.StartedParams, expected);
    EXPECT_EQ(request.CompletedParams, expected);

    // The lists are separate: changing one leaves the others as built.
    request.TappedParams.push_back(CustomParams("extra", 1));
    EXPECT_EQ(request.StartedParams, expected);
    EXPECT_EQ(request.CompletedParams, expected);
}

TEST(RewardedParamsTest, LongFormPutsTheNameFirstThenEachListInOrder) {
    // With three empty lists the long form must equal the short one, so the name is added by the
    // constructor and callers must not pass it themselves.
    const RewardedParams empty("pet_3", Params{}, Params{}, Params{}, nullptr);
    const RewardedParams shortForm("pet_3", nullptr);
    EXPECT_EQ(empty.TappedParams, shortForm.TappedParams);
    EXPECT_EQ(empty.StartedParams, shortForm.StartedParams);
    EXPECT_EQ(empty.CompletedParams, shortForm.CompletedParams);

    // The values "3x" and "4x" differ so that swapped lists would show, and the middle list has
    // two entries so that its order is checked too.
    const RewardedParams full("level_end_multiplier", {CustomParams("multiplier_value", "3x")},
                              {CustomParams("a", 1), CustomParams("b", 2.5)}, {CustomParams("multiplier_value", "4x")},
                              nullptr);
    const CustomParams name("rw_name", "level_end_multiplier");
    EXPECT_EQ(full.TappedParams, (Params{name, CustomParams("multiplier_value", "3x")}));
    EXPECT_EQ(full.StartedParams, (Params{name, CustomParams("a", 1), CustomParams("b", 2.5)}));
    EXPECT_EQ(full.CompletedParams, (Params{name, CustomParams("multiplier_value", "4x")}));
}

TEST_F(Requests, CallbacksTravelWithTheRequestAndAreCalledByTheService) {
    std::vector<std::string> outcomes;
    // Answers true only for "double_hand", so the two raises below must record "yes" and then
    // "no". The callback still reaches outcomes through the copied request.
    OsprelAdSignals::TryShowRewarded.add([](const RewardedParams& request) {
        const RewardedParams kept = request;  // the service holds its own copy until the ad ends
        kept.OnCompleted(kept.Name == "double_hand");
    });
    OsprelAdSignals::TryShowRewarded(RewardedParams("double_hand", [&](bool ok) { outcomes.push_back(ok ? "yes" : "no"); }));
    OsprelAdSignals::TryShowRewarded(RewardedParams("other", [&](bool ok) { outcomes.push_back(ok ? "yes" : "no"); }));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"yes", "no"}));

    bool closed = false;
    // The callback is optional and is tested before the call. The second request below carries
    // none and must pass without harm.
    OsprelAdSignals::TryShowInterstitial.add([](const InterstitialParams& request) {
        if (request.OnClosed) request.OnClosed();
    });
    OsprelAdSignals::TryShowInterstitial(InterstitialParams("level_end", [&] { closed = true; }));
    OsprelAdSignals::TryShowInterstitial(InterstitialParams("no_callback", nullptr));
    EXPECT_TRUE(closed);
}

TEST_F(Requests, RewardedRequestWithNoAdServiceCompletesNothing) {
    bool called = false;
    // With no handler the raise does nothing, and the callback is not called even with false. A
    // caller cannot count on hearing an answer.
    OsprelAdSignals::TryShowRewarded(RewardedParams("double_hand", [&](bool) { called = true; }));
    step(3);
    EXPECT_FALSE(called);
}

TEST_F(Requests, BothInitHooksRunAfterTheFirstSceneLoads) {
    std::vector<std::string> names;
    // Looks the hooks up by name in the list for this phase without running them. Renaming a hook
    // or moving it to another phase breaks the test.
    for (const auto& entry : engine::StartupHooks::inPhase(engine::StartupPhase::AfterSceneLoad)) names.push_back(entry.name);
    EXPECT_NE(std::find(names.begin(), names.end(), "OsprelAdSignals.Init"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "IAPSignals.Init"), names.end());
}

// Counts physics steps, to see that none runs while an ad shows.
class FixedStepCounter : public engine::Component {
public:
    int steps = 0;

protected:
    void fixedUpdate() override { ++steps; }
};

TEST_F(Requests, AdvertisementStopsGameTimeAndRestoresTheFixedValues) {
    auto& counter = engine::GameObject::create("counter").addComponent<FixedStepCounter>();
    OsprelAdSignals::Init();
    OsprelAdSignals::Init();  // a second start-up keeps a single pair of handlers
    EXPECT_EQ(OsprelAdSignals::OnAdvertisementBegan.count(), 1u);
    EXPECT_EQ(OsprelAdSignals::OnAdvertisementEnded.count(), 1u);

    // Neither value is the one restored later. That way the test shows that the end of an ad
    // writes 1.0 and 0.02 and does not bring back the 0.5 and 0.05 from before it.
    e().setTimeScale(0.5f);
    e().setFixedDeltaTime(0.05f);
    OsprelAdSignals::OnAdvertisementBegan();
    EXPECT_EQ(e().timeScale(), 0.0f);
    EXPECT_EQ(e().fixedDeltaTime(), 0.0f);

    // Taken while time is stopped. After 30 more frames both the clock and the physics count must
    // be unchanged.
    const float gameTime = e().clock().time();
    const int stepsBefore = counter.steps;
    step(30);
    EXPECT_EQ(counter.steps, stepsBefore);
    EXPECT_EQ(e().clock().time(), gameTime);

    OsprelAdSignals::OnAdvertisementEnded();
    EXPECT_EQ(e().timeScale(), 1.0f);
    EXPECT_EQ(e().fixedDeltaTime(), 0.02f);
    // A few frames are enough to fill at least one physics step of 0.02 s, so the count has to
    // move again.
    step(6);
    EXPECT_GT(counter.steps, stepsBefore);
}

TEST_F(Requests, AdvertisementSignalsDoNothingBeforeInit) {
    e().setTimeScale(0.5f);
    // The fixture emptied the slots and Init has not run, so the signal finds no handler and the
    // time scale stays at 0.5.
    OsprelAdSignals::OnAdvertisementBegan();
    EXPECT_EQ(e().timeScale(), 0.5f);
}

// A stand-in for the double-hand controller: what the rig hears from the claim slots.
struct RigJournal {
    std::vector<std::string> lines;
    // The handlers keep a pointer to this object, so it has to outlive every raise that follows.
    // Each signal becomes a line such as "doubleHand:on".
    void listen() {
        PlayerSignals::SetDoublehandActive.add(engine::Delegate<void(bool)>::callable(
            this, [this](bool on) { lines.push_back(std::string("doubleHand:") + (on ? "on" : "off")); }));
        PlayerSignals::SetFrenzyModeActive.add(engine::Delegate<void(bool)>::callable(
            &lines, [this](bool on) { lines.push_back(std::string("frenzy:") + (on ? "on" : "off")); }));
    }
};

TEST_F(Requests, ClaimSlotsBecomeRigSignalsOncePerGrant) {
    RigJournal rig;
    rig.listen();
    bool stale = false;
    // Registered before Init on purpose: Init assigns its handler instead of adding it, so this
    // one is dropped and the flag stays false.
    IAPSignals::PermanentDoubleHandsClaimed.add([&stale] { stale = true; });
    IAPSignals::Init();
    IAPSignals::Init();  // assigning again still leaves one handler per slot

    IAPSignals::PermanentDoubleHandsClaimed();
    EXPECT_FALSE(stale);  // Init replaced what was there
    IAPSignals::PermanentDoubleHandsClaimed();
    IAPSignals::PermanentFrenzyModeClaimed();
    IAPSignals::ChapterBasedDoubleHandsClaimed();
    // Four claims give four lines in the order they were raised. If the second Init had added its
    // handlers beside the first ones, each claim would appear twice.
    EXPECT_EQ(rig.lines, (std::vector<std::string>{"doubleHand:on", "doubleHand:on", "frenzy:on", "doubleHand:on"}));
}

TEST_F(Requests, SceneHandlerAddedAfterInitRunsBesideTheAssignedOne) {
    RigJournal rig;
    rig.listen();
    IAPSignals::Init();
    int sceneCalls = 0;
    // The order matters: a handler added after Init stays beside the assigned one, while one added
    // before it would be replaced.
    IAPSignals::ChapterBasedDoubleHandsClaimed.add([&sceneCalls] { ++sceneCalls; });
    IAPSignals::ChapterBasedDoubleHandsClaimed();
    EXPECT_EQ(sceneCalls, 1);
    EXPECT_EQ(rig.lines, (std::vector<std::string>{"doubleHand:on"}));
}

}  // namespace

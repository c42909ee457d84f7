#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/services/ad_outcome.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "game/foundation/config/records/advertisement_properties.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/game_signals.h"
#include "support/ad_fixture.h"

namespace {

using engine::AdOutcome;
using hexring::CustomAdController;
using hexring::CustomParams;
using hexring::GameSignals;
using hexring::InterstitialParams;
using hexring::OsprelAdSignals;
using hexring::PlayerPrefsKeys;
using hexring::RewardedParams;
using Names = std::vector<std::string>;

constexpr const char* NotInitialized = "[Custom-Ads] Mediation is not initialized.";

class CustomAdControllerTest : public ads_testing::AdFixture {
protected:
    // A rewarded request as a button makes it, its completions recorded.
    void requestRewarded(const std::string& name = "double_hand") {
        OsprelAdSignals::TryShowRewarded.raise(RewardedParams(name, {CustomParams("tap", 1)}, {CustomParams("start", 2)},
                                                              {CustomParams("done", 3)},
                                                              [this](bool ok) { completions.push_back(ok); }));
    }
    // As the level-end screen asks: no name; `closed` counts the closed actions that ran.
    void requestInterstitial() {
        OsprelAdSignals::TryShowInterstitial.raise(InterstitialParams("", [this] { ++closed; }));
    }

    // The notices floating on the screen with that text.
    std::vector<engine::Text*> notices(const std::string& text) {
        std::vector<engine::Text*> out;
        for (auto* shown : e().world().findObjectsOfType<engine::Text>()) {
            if (shown->text() == text && shown->gameObject().activeInHierarchy()) out.push_back(shown);
        }
        return out;
    }

    void setRemoteRewardedActive(bool active) {
        hexring::AdvertisementProperties remote = CustomAdController::RemoteConfig()->defaultProperties;
        remote.rewardedIsActive = active;
        hexring::RemoteConfigContainer::AddValueOrUpdate(CustomAdController::RemoteConfig()->remoteConfigKey, remote);
    }

    // A fresh engine for the next row of a table, the ad manager up.
    void restartWithAds() {
        TearDown();
        SetUp();
        completions.clear();
        closed = 0;
        startAds();
    }

    std::vector<bool> completions;
    int closed = 0;
};

// Before the ad manager is up the request slots are empty: nothing is sent, nothing completes.
TEST_F(CustomAdControllerTest, UntilTheSdkIsUpRequestsReachNobody) {
    ads().setInitWithheld(true);
    CustomAdController::Init();
    step(3);
    EXPECT_FALSE(OsprelAdSignals::IsSdkInitialized);
    requestRewarded();
    requestInterstitial();
    OsprelAdSignals::TryShowBanner.raise();
    OsprelAdSignals::BannerSetActive.raise(true);
    runPastAnAd();
    EXPECT_FALSE(OsprelAdSignals::RewardedIsAvailable());
    EXPECT_EQ(events(), Names{});
    EXPECT_TRUE(completions.empty());
    EXPECT_EQ(ads().banner(), nullptr);
    EXPECT_TRUE(gameTimeRuns());
}

// Start-up: the slots are served and the banner is asked for and shown once it has loaded.
TEST_F(CustomAdControllerTest, OnceUpItServesTheSlotsAndShowsTheBanner) {
    std::vector<bool> bannerChanges;
    OsprelAdSignals::BannerActivateChanged.add(
        engine::Delegate<void(bool)>::callable(this, [&](bool visible) { bannerChanges.push_back(visible); }));
    startAds();
    ASSERT_NE(CustomAdController::RemoteConfig(), nullptr);
    EXPECT_TRUE(OsprelAdSignals::RewardedIsAvailable());
    EXPECT_FALSE(OsprelAdSignals::BannerIsLoaded);
    step();
    EXPECT_TRUE(OsprelAdSignals::BannerIsLoaded);
    EXPECT_TRUE(CustomAdController::BannerIsLoaded);
    runFor(0.2);
    EXPECT_TRUE(ads().isBannerShowing());
    EXPECT_EQ(bannerChanges, std::vector<bool>{true});

    OsprelAdSignals::BannerSetActive.raise(false);
    EXPECT_FALSE(ads().isBannerShowing());
    OsprelAdSignals::BannerSetActive.raise(true);
    EXPECT_TRUE(ads().isBannerShowing());
    EXPECT_EQ(bannerChanges, (std::vector<bool>{true, false, true}));
}

// The banner switch off, a mediation that is not up, or no fill: it is asked for but never shown.
TEST_F(CustomAdControllerTest, ABannerThatMayNotOrCannotShowStaysOff) {
    struct Case {
        const char* name;
        bool bannerIsActive;
        bool mediationOff;
        bool fill;
        const char* line;
    };
    for (const Case& c : {Case{"switched off", false, false, true, "[Custom-Ads] Banner active : false"},
                          Case{"no mediation", true, true, true, NotInitialized}, Case{"no fill", true, false, false, nullptr}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        int changes = 0;
        OsprelAdSignals::BannerActivateChanged.add(engine::Delegate<void(bool)>::callable(this, [&](bool) { ++changes; }));
        ads().setMediationOff(c.mediationOff);
        ads().setBannerFill(c.fill);
        CustomAdController::Init();
        CustomAdController::RemoteConfig()->bannerIsActive = c.bannerIsActive;
        step();
        ASSERT_TRUE(OsprelAdSignals::IsSdkInitialized);
        runFor(1.0);
        EXPECT_FALSE(ads().isBannerShowing());
        // The tab bar's requests change nothing either.
        OsprelAdSignals::BannerSetActive.raise(true);
        EXPECT_FALSE(ads().isBannerShowing());
        EXPECT_EQ(changes, 0);
        if (c.line) {
            EXPECT_EQ(logged(c.line), 1u);
        }
        EXPECT_EQ(logged(engine::AdService::bannerShownLine), 0u);
    }
}

// Each ad manager outcome and each switch: the events sent, the requester's completions and game
// time, while the ad runs and after it.
TEST_F(CustomAdControllerTest, ARewardedRequestPerOutcomeAndSwitch) {
    enum class Setup { None, RemoteOff, DebugOff, MediationOff };
    struct Case {
        const char* name;
        AdOutcome outcome;
        Setup setup;
        Names events;
        std::vector<bool> completions;
        bool stopsTime;
        const char* line;
    };
    const std::string inactive = "[Custom-Ads] Rewarded Active : false - double_hand";
    const Case cases[] = {
        {"watched", AdOutcome::Shown, Setup::None, {"rw_tapped", "rw_started", "rw_completed"}, {true}, true, nullptr},
        {"skipped", AdOutcome::ClosedEarly, Setup::None, {"rw_tapped", "rw_started"}, {false}, true, nullptr},
        {"fails to show", AdOutcome::FailsToShow, Setup::None, {"rw_tapped", "rw_started"}, {false}, true, nullptr},
        {"none to load", AdOutcome::FailedToLoad, Setup::None, {"rw_tapped", "rw_ad_is_not_ready"}, {}, false, nullptr},
        {"remote switch off", AdOutcome::Shown, Setup::RemoteOff, {"rw_tapped"}, {true}, false, inactive.c_str()},
        {"debug switch on", AdOutcome::Shown, Setup::DebugOff, {"rw_tapped"}, {true}, false, inactive.c_str()},
        {"no mediation", AdOutcome::Shown, Setup::MediationOff, {"rw_tapped"}, {}, false, NotInitialized},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(restartWithAds());
        ads().setOutcome(c.outcome);
        if (c.setup == Setup::RemoteOff) setRemoteRewardedActive(false);
        if (c.setup == Setup::DebugOff) hexring::SrOptions::s_disableRewarded = true;
        if (c.setup == Setup::MediationOff) ads().setMediationOff(true);

        requestRewarded();
        // A refusal answers at once; an ad asked for only when it has ended.
        if (c.stopsTime) {
            EXPECT_TRUE(completions.empty());
        }
        EXPECT_EQ(gameTimeStopped(), c.stopsTime);
        EXPECT_EQ(CustomAdController::InterstitialIgnore(), c.stopsTime);
        runPastAnAd();
        EXPECT_EQ(events(), c.events);
        EXPECT_EQ(completions, c.completions);
        EXPECT_TRUE(gameTimeRuns());
        if (c.line) {
            EXPECT_EQ(logged(c.line), 1u);
        }
    }
}

// Each list goes with its own event, "rw_name" first and "chapter" last.
TEST_F(CustomAdControllerTest, AWatchedAdSendsEachListWithItsEvent) {
    startAds();
    requestRewarded("frenzy");
    runPastAnAd();
    EXPECT_EQ(paramsOf("rw_tapped"), engine::Json::parse(R"({"rw_name": "frenzy", "tap": 1, "chapter": 1})"));
    EXPECT_EQ(paramsOf("rw_started"), engine::Json::parse(R"({"rw_name": "frenzy", "start": 2, "chapter": 1})"));
    EXPECT_EQ(paramsOf("rw_completed"), engine::Json::parse(R"({"rw_name": "frenzy", "done": 3, "chapter": 1})"));
}

// No ad to show: the player reads the red notice in the middle of the screen, the event names the
// placement, and the requester hears nothing.
TEST_F(CustomAdControllerTest, NoAdReadyShowsTheNoticeAndNeverCompletes) {
    startAds();
    ads().setOutcome(AdOutcome::FailedToLoad);
    requestRewarded("skip_level");
    const auto shown = notices(CustomAdController::NotReadyNotice);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(shown[0]->fontSize(), 64);
    const engine::Vector3 at = shown[0]->transform().position();
    EXPECT_FLOAT_EQ(at.x, static_cast<float>(static_cast<int>(engine::Screen::width()) / 2));
    EXPECT_FLOAT_EQ(at.y, static_cast<float>(static_cast<int>(engine::Screen::height()) / 2));
    EXPECT_EQ(paramsOf("rw_ad_is_not_ready"), engine::Json::parse(R"({"rw_name": "skip_level", "chapter": 1})"));
    runPastAnAd();
    EXPECT_TRUE(completions.empty());
    EXPECT_FALSE(CustomAdController::InterstitialIgnore());
}

// Each ad manager outcome and switch for the interstitial: the count grows when the show is asked
// for, a failed show included, and never for a refusal; game time always comes back.
TEST_F(CustomAdControllerTest, AnInterstitialPerOutcomeAndSwitch) {
    enum class Setup { None, EditorOff, DebugOff, MediationOff, AfterRewarded };
    struct Case {
        const char* name;
        AdOutcome outcome;
        Setup setup;
        Names events;
        int closed;
        int counted;
        const char* line;
    };
    const Case cases[] = {
        {"shown", AdOutcome::Shown, Setup::None, {"interstitial_started", "interstitial_completed"}, 1, 1, nullptr},
        {"closed early", AdOutcome::ClosedEarly, Setup::None, {"interstitial_started", "interstitial_completed"}, 1, 1, nullptr},
        {"fails to show", AdOutcome::FailsToShow, Setup::None, {"interstitial_started"}, 0, 1, nullptr},
        {"none ready", AdOutcome::FailedToLoad, Setup::None, {}, 0, 0, "[Custom-Ads] IsInterstitialReady:false"},
        {"editor switch off", AdOutcome::Shown, Setup::EditorOff, {}, 0, 0, "[Custom-Ads] Interstitial active : false"},
        {"debug switch on", AdOutcome::Shown, Setup::DebugOff, {}, 0, 0, "[Custom-Ads] Interstitial active : false"},
        {"no mediation", AdOutcome::Shown, Setup::MediationOff, {}, 0, 0, NotInitialized},
        {"after a rewarded ad", AdOutcome::Shown, Setup::AfterRewarded, {}, 0, 0, "[Custom-Ads] InterIgnore:true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(restartWithAds());
        e().preferences().setInt(PlayerPrefsKeys::ShowedInterstitialCountInt, 4);
        if (c.setup == Setup::AfterRewarded) {
            requestRewarded();
            runPastAnAd();
            ASSERT_EQ(completions, std::vector<bool>{true});
            e().analytics().clearMemory();
        }
        ads().setOutcome(c.outcome);
        if (c.setup == Setup::EditorOff) CustomAdController::RemoteConfig()->interstitialIsActive = false;
        if (c.setup == Setup::DebugOff) hexring::SrOptions::s_disableInter = true;
        if (c.setup == Setup::MediationOff) ads().setMediationOff(true);

        requestInterstitial();
        EXPECT_EQ(preference(PlayerPrefsKeys::ShowedInterstitialCountInt), 4 + c.counted) << "counted as it is asked for";
        EXPECT_EQ(gameTimeStopped(), c.counted == 1);
        runPastAnAd();
        EXPECT_EQ(events(), c.events);
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(preference(PlayerPrefsKeys::ShowedInterstitialCountInt), 4 + c.counted);
        EXPECT_TRUE(gameTimeRuns());
        if (c.line) {
            EXPECT_EQ(logged(c.line), 1u);
        }
    }
}

// A rewarded ad shuts interstitials out for the rest of its level, whatever it came to; the next
// level lets them in again. A rewarded request that shows nothing shuts nothing out.
TEST_F(CustomAdControllerTest, ARewardedAdHoldsInterstitialsOffUntilTheNextLevel) {
    startAds();
    ads().setOutcome(AdOutcome::FailedToLoad);
    requestRewarded();
    ads().setOutcome(AdOutcome::ClosedEarly);
    requestRewarded();
    runPastAnAd();
    ads().setOutcome(AdOutcome::Shown);
    requestInterstitial();
    runPastAnAd();
    EXPECT_EQ(logged("[Custom-Ads] InterIgnore:true"), 1u);
    EXPECT_EQ(preference(PlayerPrefsKeys::ShowedInterstitialCountInt), 0);

    GameSignals::LevelCreated.raise();
    requestInterstitial();
    runPastAnAd();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(preference(PlayerPrefsKeys::ShowedInterstitialCountInt), 1);
    EXPECT_EQ(logged("[Custom-Ads] InterIgnore:true"), 1u);
}

// The requester's own action throws: the ad still ends as ads end, with game time back and the
// end raised, and a watched ad is still recorded as completed.
TEST_F(CustomAdControllerTest, ARequesterThatThrowsStillGetsGameTimeBack) {
    startAds();
    int ended = 0;
    OsprelAdSignals::OnAdvertisementEnded.add(engine::Delegate<void()>::callable(this, [&] { ++ended; }));

    OsprelAdSignals::TryShowRewarded.raise(RewardedParams("double_hand", [](bool) { throw std::runtime_error("reward broke"); }));
    runPastAnAd();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(gameTimeRuns());
    EXPECT_EQ(events(), (Names{"rw_tapped", "rw_started", "rw_completed"}));

    GameSignals::LevelCreated.raise();
    OsprelAdSignals::TryShowInterstitial.raise(InterstitialParams("", [] { throw std::runtime_error("closing broke"); }));
    runPastAnAd();
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(gameTimeRuns());
    EXPECT_EQ(paramsOf("interstitial_completed"), engine::Json::parse(R"({"chapter": 1})"));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Exception, "broke"), 2u);
}

// A later request replaces the actions of the one before.
TEST_F(CustomAdControllerTest, EachRequestKeepsItsOwnActions) {
    startAds();
    std::vector<std::string> heard;
    OsprelAdSignals::TryShowRewarded.raise(RewardedParams("a", [&](bool ok) { heard.push_back(std::string("a ") + (ok ? "yes" : "no")); }));
    runPastAnAd();
    ads().setOutcome(AdOutcome::ClosedEarly);
    OsprelAdSignals::TryShowRewarded.raise(RewardedParams("b", [&](bool ok) { heard.push_back(std::string("b ") + (ok ? "yes" : "no")); }));
    runPastAnAd();
    EXPECT_EQ(heard, (std::vector<std::string>{"a yes", "b no"}));
}

}  // namespace

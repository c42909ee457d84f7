#pragma once

#include <string>
#include <vector>

#include "engine/data/json_value.h"
#include "engine/log.h"
#include "engine/services/ad_service.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/debug/sr_options.h"
#include "game/foundation/signals/osprel_ad_signals.h"
#include "game/monetisation/ads/custom_ad_controller.h"
#include "game/monetisation/publisher/osprel_wrapper.h"
#include "support/run_fixture.h"

namespace ads_testing {

// The ad policy over the stand-in ad manager, with the publisher bridge writing the analytics
// journal and the hub stopping game time during ads, as start-up leaves them.
class AdFixture : public run_testing::RunTest {
protected:
    static constexpr float PlayingTimeScale = 1.0f;
    static constexpr float PlayingFixedStep = 0.02f;

    void SetUp() override {
        RunTest::SetUp();
        // Headless, a shown ad closes itself at the end of its countdown.
        e().setBatchMode(true);
        hexring::SrOptions::s_disableInter = false;
        hexring::SrOptions::s_disableRewarded = false;
        hexring::RemoteConfigContainer::RemoteKeyValuePairs.clear();
        wireHubs();
    }

    void wireHubs() {
        hexring::OsprelWrapper::Init();
        hexring::OsprelAdSignals::Init();
    }

    // Start-up, and the frame in which the ad manager reports that it is up.
    void startAds() {
        hexring::CustomAdController::Init();
        step();
        ASSERT_TRUE(hexring::OsprelAdSignals::IsSdkInitialized);
    }

    engine::AdService& ads() { return e().ads(); }

    // The names of the analytics events sent so far, in order.
    std::vector<std::string> events() {
        std::vector<std::string> names;
        for (const auto& record : engine->analytics().recordsOf("event")) names.push_back(record.at("name").get<std::string>());
        return names;
    }
    // The parameters of the last event of that name; null when none was sent.
    engine::Json paramsOf(const std::string& name) {
        engine::Json found;
        for (const auto& record : engine->analytics().recordsOf("event")) {
            if (record.at("name") == name) found = record.at("params");
        }
        return found;
    }

    static std::size_t logged(const char* text) { return engine::Log::count(engine::LogLevel::Info, text); }

    int preference(const char* key) { return e().preferences().getInt(key, 0); }

    // Runs the game for that many seconds of frames.
    void runFor(double seconds) { step(static_cast<int>(seconds / frame + 0.5)); }
    // Long enough for any ad to have ended and its result to have come.
    void runPastAnAd() { runFor(engine::AdService::rewardedSeconds + 0.5); }

    bool gameTimeRuns() { return e().timeScale() == PlayingTimeScale && e().fixedDeltaTime() == PlayingFixedStep; }
    bool gameTimeStopped() { return e().timeScale() == 0.0f && e().fixedDeltaTime() == 0.0f; }
};

}  // namespace ads_testing

#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "engine/data/json_value.h"
#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "engine/signals/signal_registry.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/osprel_ad_signals.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/menus/level_end/level_completed_ui.h"
#include "game/menus/level_end/tap_timing_arc.h"
#include "game/progression/wallets/economy_manager.h"
#include "support/child_named.h"
#include "support/engine_fixture.h"

namespace level_end_testing {

// One coin transaction as the wallet reports it.
struct Transaction {
    std::string currency;
    std::int64_t amount;
    std::string source;
    bool operator==(const Transaction&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Transaction& t) {
    return out << t.currency << " " << t.amount << " from " << t.source;
}

// No hub, end flag or resolved remote record of an earlier test is heard by the next.
inline void forgetTheLastGame() {
    engine::SignalRegistry::resetAll();
    hexring::GameSignals::_isEnded = false;
    hexring::RemoteConfigContainer::RemoteKeyValuePairs.clear();
}

// The shipped level-end screen over a coin wallet, with the wallet's and the ad hub's traffic
// recorded. Rewarded requests wait for the test to answer them.
class LevelEndScreen : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        forgetTheLastGame();
        useDataFolder();
        economy = &engine::GameObject::create("Managers").addComponent<hexring::EconomyManager>();
        const auto* screenTemplate = e().resources().load<engine::Template>("UI/LevelEnd");
        ASSERT_NE(screenTemplate, nullptr);
        root = &engine::ObjectDocument::instantiate(screenTemplate->document());
        screen = root->getComponent<hexring::LevelCompletedUI>();
        ASSERT_NE(screen, nullptr);
        needle = dynamic_cast<hexring::TapTimingArc*>(screen->multiplierTapTiming.get());
        ASSERT_NE(needle, nullptr);

        using hexring::OsprelSignals;
        OsprelSignals::Transaction.add(OsprelSignals::TransactionDel::callable(
            this, [this](const std::string& currency, std::int64_t amount, std::int64_t, const std::string& source) {
                transactions.push_back({currency, amount, source});
            }));
        hexring::OsprelAdSignals::TryShowRewarded.add(engine::Delegate<void(const hexring::RewardedParams&)>::callable(
            this, [this](const hexring::RewardedParams& request) { rewarded.push_back(request); }));
        hexring::OsprelAdSignals::TryShowInterstitial.add(engine::Delegate<void(const hexring::InterstitialParams&)>::callable(
            this, [this](const hexring::InterstitialParams& request) { interstitials.push_back(request.Name); }));
        hexring::GameSignals::NextLevel.add(engine::Delegate<void()>::callable(this, [this] { ++nextLevels; }));
        step();
    }
    // The requests kept here outlive the engine on purpose: their handles must let go of the
    // screen cleanly after it has gone.

    engine::Preferences& prefs() { return e().preferences(); }
    engine::GameObject& part(const std::string& path) { return testing_support::descendant(*root, path); }
    engine::Text& text(const std::string& path) { return *part(path).getComponent<engine::Text>(); }
    engine::Button& button(const std::string& path) { return *part(path).getComponent<engine::Button>(); }
    void click(const std::string& path) { button(path).onClick().invoke(); }

    // The run ends at a standing row with `income` coins earned (the income upgrade's value is 1
    // at its first level); the shown level moves on as the level manager would move it.
    void stopRun(std::int64_t income, int shownLevel = 4) {
        economy->incomeForLevel = income;
        ASSERT_EQ(economy->IncomeForLevel(), income);
        prefs().setInt(hexring::PlayerPrefsKeys::VirtualLevelInt, shownLevel);
        hexring::GameSignals::EndGame(false, 2);
        prefs().setInt(hexring::PlayerPrefsKeys::VirtualLevelInt, shownLevel + 1);
    }
    // Stopped and opened a second later.
    void openWith(std::int64_t income, int shownLevel = 4) {
        stopRun(income, shownLevel);
        stepSeconds(1.05);
        ASSERT_TRUE(root->activeSelf());
    }
    void stepSeconds(double seconds) { step(static_cast<int>(std::ceil(seconds * 60.0))); }

    // Holds the needle's target where the needle points `angle` degrees from straight up.
    void aimAt(float angle) {
        engine::GameObject& target = *needle->targetObj;
        engine::Tweens::killTarget(target);
        const engine::Vector3 pivot = needle->rotationObj->transform().position();
        const float rise = 160.0f;
        target.transform().setPosition(
            {pivot.x + rise * std::tan(angle * std::numbers::pi_v<float> / 180.0f), pivot.y + rise, pivot.z});
    }

    hexring::EconomyManager* economy = nullptr;
    engine::GameObject* root = nullptr;
    hexring::LevelCompletedUI* screen = nullptr;
    hexring::TapTimingArc* needle = nullptr;
    std::vector<Transaction> transactions;
    std::vector<hexring::RewardedParams> rewarded;
    std::vector<std::string> interstitials;
    int nextLevels = 0;
};

// The shipped slots' centres, slot 0 first: 2x, 3x, 5x, 3x, 2x from the right.
inline constexpr float kSlotCentre[] = {48.0f, 24.0f, 0.0f, -24.0f, -48.0f};

}  // namespace level_end_testing

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/services/ad_outcome.h"
#include "engine/signals/signal_registry.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/iap_signals.h"
#include "game/monetisation/purchases/iap_action_no_ads.h"
#include "support/ad_fixture.h"

namespace {

using hexring::CustomAdController;
using hexring::InterstitialParams;
using hexring::OsprelAdSignals;
using hexring::PlayerPrefsKeys;
using hexring::RewardedParams;

// The no-ads purchase over a running ad policy, and the start-up after it.
class NoAdsTest : public ads_testing::AdFixture {
protected:
    void SetUp() override {
        AdFixture::SetUp();
        listen();
    }

    void listen() {
        OsprelAdSignals::BannerActivateChanged.add(
            engine::Delegate<void(bool)>::callable(this, [this](bool visible) { bannerChanges.push_back(visible); }));
    }

    // The purchase's grant, as the store's answer runs it.
    void grantNoAds() { hexring::IAPActionNoAds().Invoke(); }

    // Steps frame by frame, noting whether the banner was ever on screen.
    void runWatchingTheBanner(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frame); ++i) {
            step();
            bannerEverShown = bannerEverShown || ads().isBannerShowing();
        }
    }

    // The interstitial is refused as switched off, and a rewarded ad is still shown and watched.
    void expectOnlyRewardedAds() {
        hexring::GameSignals::LevelCreated.raise();
        OsprelAdSignals::TryShowInterstitial.raise(InterstitialParams("", {}));
        EXPECT_EQ(logged("[Custom-Ads] Interstitial active : false"), 1u);
        EXPECT_EQ(preference(PlayerPrefsKeys::ShowedInterstitialCountInt), 0);
        std::vector<bool> completions;
        OsprelAdSignals::TryShowRewarded.raise(RewardedParams("double_hand", [&](bool ok) { completions.push_back(ok); }));
        runPastAnAd();
        EXPECT_EQ(completions, std::vector<bool>{true});
    }

    std::vector<bool> bannerChanges;
    bool bannerEverShown = false;
};

// Bought while the banner shows: the banner goes at once, then only rewarded ads are left.
TEST_F(NoAdsTest, BoughtWhileTheBannerShows) {
    startAds();
    runWatchingTheBanner(0.5);
    ASSERT_TRUE(ads().isBannerShowing());
    grantNoAds();
    EXPECT_EQ(preference(PlayerPrefsKeys::NoAdsInt), 1);
    EXPECT_EQ(ads().banner(), nullptr);
    EXPECT_FALSE(CustomAdController::RemoteConfig()->bannerIsActive);
    EXPECT_FALSE(CustomAdController::RemoteConfig()->interstitialIsActive);
    EXPECT_EQ(bannerChanges, (std::vector<bool>{true, false}));
    // The tab bar asking for it again brings nothing back.
    OsprelAdSignals::BannerSetActive.raise(true);
    EXPECT_EQ(ads().banner(), nullptr);
    expectOnlyRewardedAds();
}

// Bought before the banner has loaded: it is removed as soon as it loads, and the backdrop is
// told last that it is hidden.
TEST_F(NoAdsTest, BoughtBeforeTheBannerHasLoaded) {
    ads().setBannerFill(false);
    startAds();
    grantNoAds();
    runFor(1.0);
    EXPECT_TRUE(bannerChanges.empty()) << "no banner yet, nothing to hide";
    ads().setBannerFill(true);
    ads().loadBanner();
    step();
    ASSERT_TRUE(CustomAdController::BannerIsLoaded);
    runWatchingTheBanner(0.5);
    EXPECT_FALSE(bannerEverShown);
    EXPECT_EQ(ads().banner(), nullptr);
    EXPECT_EQ(bannerChanges, std::vector<bool>{false});
}

// The next start-up reads the saved flag: interstitials and the banner are off before any banner
// shows, and rewarded ads still work.
TEST_F(NoAdsTest, AtTheNextStartUp) {
    startAds();
    grantNoAds();
    ASSERT_TRUE(e().preferences().save());
    const std::filesystem::path data = e().persistentDataPath();

    engine.reset();
    engine.emplace();
    e().resources().setRoot(HEXRING_CONTENT_DIR);
    e().setPersistentDataPath(data);
    e().setBatchMode(true);
    engine::SignalRegistry::resetAll();
    engine::Log::clear();
    bannerChanges.clear();
    listen();
    wireHubs();
    ASSERT_EQ(preference(PlayerPrefsKeys::NoAdsInt), 1);

    CustomAdController::Init();
    runWatchingTheBanner(2.0);
    ASSERT_TRUE(OsprelAdSignals::IsSdkInitialized);
    EXPECT_FALSE(bannerEverShown);
    EXPECT_EQ(logged("[Custom-Ads] Banner active : false"), 1u);
    EXPECT_EQ(logged(engine::AdService::bannerShownLine), 0u);
    EXPECT_EQ(ads().banner(), nullptr) << "loaded, then removed unseen";
    EXPECT_EQ(bannerChanges, std::vector<bool>{false});
    expectOnlyRewardedAds();
}

}  // namespace

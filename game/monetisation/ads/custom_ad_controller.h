#pragma once

#include <functional>

#include "engine/ref.h"
#include "engine/tasks/task.h"
#include "game/foundation/config/assets/advertisement_remote_config.h"
#include "game/foundation/signals/interstitial_params.h"
#include "game/foundation/signals/rewarded_params.h"

namespace hexring {

// The ad policy between the game's ad requests (OsprelAdSignals) and the ad manager: starts the
// SDK once the first scene has loaded and, once it is up, serves rewarded ads, interstitials and
// the banner, and takes the banner and interstitials away after the no-ads purchase.
class CustomAdController {
public:
    CustomAdController() = delete;

    static constexpr int PollMs = 100;
    static constexpr const char* NotReadyNotice = "Ad is not ready";

    // Start-up hook: loads the configuration and asks the ad manager to start.
    static void Init();
    // When the ad manager says it is up: fills the request slots.
    static void OnSdkInit();

    static bool RewardedIsAvailable();
    static void TryShowRewarded(const RewardedParams& param);
    static void TryShowInterstitial(const InterstitialParams& param);
    static void TryShowBanner();
    static void BannerSetActive(bool active);
    static void LevelCreated();
    static void BannerOnOnAdLoadedEvent();
    static void OnRewardedEnd(bool watched);
    static void OnInterstitialEnd();
    static void NoAdsClaimed();

    // The configuration asset read at start-up; null when the content has none.
    static AdvertisementRemoteConfig* RemoteConfig() { return _remoteConfig.get(); }
    static bool InterstitialIgnore() { return _interstitialIgnore; }

    // The last request's actions, kept until the next request of their kind.
    static inline std::function<void()> OnInterstitialClosed;
    static inline std::function<void(bool)> OnRewardedCompleted;
    static inline bool BannerIsLoaded = false;

private:
    static bool RewardedActive();
    static bool InterstitialActive();
    static bool BannerActive();
    static void OnInterstitialFailedToShow();
    static engine::Task<> ShowBannerOnceLoaded();
    static engine::Task<> RemoveBannerOnceLoaded();

    static inline engine::Ref<AdvertisementRemoteConfig> _remoteConfig;
    static inline bool _interstitialIgnore = false;
};

}  // namespace hexring

/*
 * Decides whether each ad request is served and reports its course through signals and events.
 * Init resets the static state, reads the configuration and starts the ad service; OnSdkInit then
 * connects the request handlers and begins the banner. Rewarded ads and interstitials pass a row
 * of checks, store their completion action and raise a began signal that their result handler
 * closes with an ended one. Banner work runs in tasks that wait for BannerIsLoaded, and the no-ads
 * purchase switches off the configuration flags those tasks and the interstitial check read.
 */
#include "game/monetisation/ads/custom_ad_controller.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/startup_hooks.h"
#include "engine/services/ad_service.h"
#include "game/foundation/config/first_remote_config.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/debug/sr_options.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/iap_signals.h"
#include "game/foundation/signals/osprel_ad_signals.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/progression/wallets/centre_notice.h"

namespace hexring {
namespace {

constexpr const char* adSource = "other";
constexpr const char* notInitialized = "[Custom-Ads] Mediation is not initialized.";

const engine::StartupHook initHook(engine::StartupPhase::AfterSceneLoad, "CustomAdController.Init",
                                   &CustomAdController::Init);

engine::AdService& ads() { return engine::Engine::current().ads(); }

void send(const std::string& type, const std::vector<CustomParams>& parameters = {}) {
    OsprelSignals::OsprelEvent.raise(type, parameters);
}

// A requester's action that throws must not keep game time stopped after its ad.
template <class F>
void runGuarded(F&& action) {
    try {
        action();
    } catch (...) {
        engine::Log::exception(std::current_exception());
    }
}

}  // namespace

void CustomAdController::Init() {
    // A fresh start: nothing is left of an earlier engine in this process.
    _interstitialIgnore = false;
    // Statics outlive the engine, so a flag left true would let the new engine's banner tasks go
    // on before its banner had loaded.
    BannerIsLoaded = false;
    OnInterstitialClosed = {};
    OnRewardedCompleted = {};
    OsprelAdSignals::IsSdkInitialized = false;
    OsprelAdSignals::BannerIsLoaded = false;

    _remoteConfig = FirstRemoteConfig<AdvertisementRemoteConfig>();
    if (!_remoteConfig) {
        engine::Log::error(
            "CustomAdController: no AdvertisementRemoteConfig in RemoteConfigs; interstitials and the banner stay off "
            "and rewards come without ads");
    }
    // Registered before initialize, so that a start which completes at once is still heard.
    ads().addInitializedHandler(&CustomAdController::OnSdkInit);
    ads().initialize();
}

void CustomAdController::OnSdkInit() {
    OsprelAdSignals::RewardedIsAvailable.add(&CustomAdController::RewardedIsAvailable);
    OsprelAdSignals::TryShowRewarded.add(&CustomAdController::TryShowRewarded);
    OsprelAdSignals::TryShowInterstitial.add(&CustomAdController::TryShowInterstitial);
    OsprelAdSignals::TryShowBanner.add(&CustomAdController::TryShowBanner);

    GameSignals::LevelCreated.add(&CustomAdController::LevelCreated);
    IAPSignals::NoAdsClaimed.add(&CustomAdController::NoAdsClaimed);
    OsprelAdSignals::BannerSetActive.add(&CustomAdController::BannerSetActive);

    // Rewarded and interstitial results come per show, with the show's own handler.
    ads().addBannerLoadedHandler(&CustomAdController::BannerOnOnAdLoadedEvent);

    // Raised only after the handlers are added, so code that sees it true finds the requests
    // connected.
    OsprelAdSignals::IsSdkInitialized = true;
    // Comes before TryShowBanner so that a saved purchase has the banner flag switched off before
    // the banner is tried.
    if (engine::Engine::current().preferences().getInt(PlayerPrefsKeys::NoAdsInt, 0) == 1) NoAdsClaimed();
    TryShowBanner();
}

// A missing configuration reads as false here and in the two checks below. For rewarded ads false
// means the reward is given without an ad, while for the other two it means no ad.
bool CustomAdController::RewardedActive() {
    const AdvertisementRemoteConfig* config = RemoteConfig();
    return config && config->RemoteProperties().rewardedIsActive;
}

bool CustomAdController::InterstitialActive() {
    const AdvertisementRemoteConfig* config = RemoteConfig();
    return config && config->interstitialIsActive;
}

bool CustomAdController::BannerActive() {
    const AdvertisementRemoteConfig* config = RemoteConfig();
    return config && config->bannerIsActive;
}

bool CustomAdController::RewardedIsAvailable() { return ads().isRewardedAvailable(); }

// The tap is recorded before the checks, so rw_tapped counts requests that never reach an ad,
// while rw_started counts only those that go on to the show.
void CustomAdController::TryShowRewarded(const RewardedParams& param) {
    send("rw_tapped", param.TappedParams);
    if (!RewardedActive() || SrOptions::s_disableRewarded) {
        engine::Log::info("[Custom-Ads] Rewarded Active : false - " + param.Name);
        // Rewarded ads switched off count as watched: the action gets true at once, with no began
        // or ended signal and no rw_completed event.
        if (param.OnCompleted) param.OnCompleted(true);
        return;
    }
    if (!ads().isMediationInitialized()) {
        engine::Log::info(notInitialized);
        return;
    }
    if (!ads().isRewardedAvailable()) {
        CentreNotice::Show(NotReadyNotice);
        send("rw_ad_is_not_ready", {CustomParams("rw_name", param.Name)});
        return;
    }
    // The action and its parameters are captured by copy, because the result may arrive after this
    // call has returned and `param` is only a reference.
    OnRewardedCompleted = [onCompleted = param.OnCompleted, completedParams = param.CompletedParams](bool watched) {
        // A reward that throws still leaves a watched ad recorded.
        if (onCompleted) runGuarded([&] { onCompleted(watched); });
        if (watched) send("rw_completed", completedParams);
    };
    send("rw_started", param.StartedParams);
    // Its counterpart is raised in OnRewardedEnd for a watched and an unwatched result alike, so
    // whatever stops on this signal can resume.
    OsprelAdSignals::OnAdvertisementBegan.raise();
    // Only Watched becomes true; a FailedToShow result reaches the action as false.
    ads().showRewarded(param.Name, [](engine::AdResult result) { OnRewardedEnd(result == engine::AdResult::Watched); });
    // Blocks interstitials from this show until LevelCreated clears the flag, whether or not the
    // ad is watched to its end.
    _interstitialIgnore = true;
}

// The requester's action runs first and OnAdvertisementEnded follows, so the action still runs
// within the ad's began/ended span.
void CustomAdController::OnRewardedEnd(bool watched) {
    // A copy: the action may ask for the next ad, which replaces it.
    if (const auto completed = OnRewardedCompleted) runGuarded([&] { completed(watched); });
    OsprelAdSignals::OnAdvertisementEnded.raise();
}

// Each check that refuses only logs and returns: OnClosed does not run, no signal is raised and
// the count stays as it was.
void CustomAdController::TryShowInterstitial(const InterstitialParams& param) {
    if (!InterstitialActive() || SrOptions::s_disableInter) {
        engine::Log::info("[Custom-Ads] Interstitial active : false");
        return;
    }
    if (_interstitialIgnore) {
        engine::Log::info("[Custom-Ads] InterIgnore:true");
        return;
    }
    if (!ads().isMediationInitialized()) {
        engine::Log::info(notInitialized);
        return;
    }
    if (!ads().isInterstitialReady()) {
        engine::Log::info("[Custom-Ads] IsInterstitialReady:false");
        return;
    }
    // Holds a copy of OnClosed for the same reason as the rewarded action. The event is sent after
    // the action, and the guard lets it go out even when the action throws.
    OnInterstitialClosed = [onClosed = param.OnClosed] {
        if (onClosed) runGuarded([&] { onClosed(); });
        send("interstitial_completed");
    };
    send("interstitial_started");
    OsprelAdSignals::OnAdvertisementBegan.raise();
    engine::Preferences& prefs = engine::Engine::current().preferences();
    // Raised before the result is known, so a saved 4 becomes 5 even if the show then reports
    // FailedToShow.
    prefs.setInt(PlayerPrefsKeys::ShowedInterstitialCountInt, prefs.getInt(PlayerPrefsKeys::ShowedInterstitialCountInt, 0) + 1);
    ads().showInterstitial(adSource, [](engine::AdResult result) {
        if (result == engine::AdResult::FailedToShow) OnInterstitialFailedToShow();
        else OnInterstitialEnd();
    });
}

void CustomAdController::OnInterstitialEnd() {
    if (const auto closed = OnInterstitialClosed) runGuarded([&] { closed(); });
    OsprelAdSignals::OnAdvertisementEnded.raise();
}

// Nothing was dismissed, so nothing completed; but game time was stopped for it.
void CustomAdController::OnInterstitialFailedToShow() { OsprelAdSignals::OnAdvertisementEnded.raise(); }

void CustomAdController::TryShowBanner() { kelvaro::ExtTask::NoWait(ShowBannerOnceLoaded()); }

engine::Task<> CustomAdController::ShowBannerOnceLoaded() {
    // Requested even with the banner switched off, because RemoveBannerOnceLoaded waits for a
    // loaded banner before it can finish.
    ads().loadBanner();
    if (!BannerActive()) {
        engine::Log::info("[Custom-Ads] Banner active : false");
        co_return;
    }
    if (!ads().isMediationInitialized()) {
        engine::Log::info(notInitialized);
        co_return;
    }
    // BannerOnOnAdLoadedEvent sets this flag, which stays true afterwards, so a later call passes
    // without waiting for another load.
    co_await kelvaro::ExtTask::WaitUntil([] { return BannerIsLoaded; }, PollMs);
    // Ads removed while it waited: the banner is going, and its backdrop must not stay behind.
    if (!BannerActive()) co_return;
    OsprelAdSignals::BannerActivateChanged.raise(true);
    ads().showBanner();
}

void CustomAdController::BannerSetActive(bool active) {
    // After the no-ads purchase BannerActive is false, so a late request cannot bring the banner
    // or its backdrop back.
    if (!BannerActive() || !BannerIsLoaded) return;
    if (active) ads().showBanner();
    else ads().hideBanner();
    OsprelAdSignals::BannerActivateChanged.raise(active);
}

void CustomAdController::LevelCreated() { _interstitialIgnore = false; }

// The first flag releases the waiting banner tasks; the second publishes the same fact to
// listeners such as BannerWhiteBox, which reads it when it awakes.
void CustomAdController::BannerOnOnAdLoadedEvent() {
    BannerIsLoaded = true;
    OsprelAdSignals::BannerIsLoaded = true;
}

void CustomAdController::NoAdsClaimed() { kelvaro::ExtTask::NoWait(RemoveBannerOnceLoaded()); }

engine::Task<> CustomAdController::RemoveBannerOnceLoaded() {
    // In memory only: the saved "no_ads" brings this back at every start-up.
    if (AdvertisementRemoteConfig* config = RemoteConfig()) {
        // Both flags go off before the wait, so interstitials are refused from here on, and a
        // ShowBannerOnceLoaded still waiting stops at its second BannerActive check. Rewarded ads
        // keep their own flag and stay available.
        config->interstitialIsActive = false;
        config->bannerIsActive = false;
    }
    co_await kelvaro::ExtTask::WaitUntil([] { return BannerIsLoaded; }, PollMs);
    ads().hideBanner();
    ads().destroyBanner();
    // Takes the backdrop away with the banner, since BannerWhiteBox follows this signal.
    OsprelAdSignals::BannerActivateChanged.raise(false);
}

}  // namespace hexring

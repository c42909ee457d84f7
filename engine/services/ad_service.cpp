/*
 * Gates ad requests on the initialisation state and the switches, then either opens an AdOverlay
 * or queues a failure. Initialisation, failed shows and banner loads report through _reports,
 * which the input phase drains; the result of an ad that opened comes from its overlay instead.
 * The banner is created hidden by a queued load, and showing and hiding only toggle its object.
 */
#include "engine/services/ad_service.h"

#include <utility>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/services/ad_overlay.h"
#include "engine/services/banner_strip.h"

namespace engine {

AdService::AdService(Engine& engine) : _engine(engine) {
    _engine.addPhaseHandler(FramePhase::Input, [this] { _reports.runDue(); });
}

AdService::~AdService() = default;

void AdService::initialize() {
    // Set before the withheld check, so a withheld call also uses up the single attempt.
    if (_initializeAsked) return;
    _initializeAsked = true;
    if (_initWithheld) {
        Log::info("Ads: initialisation withheld");
        return;
    }
    _reports.later([this] {
        _initialized = true;
        _initializedEvent.raise();
    });
}

bool AdService::canShow() const {
    // Both ad kinds share this answer: while one overlay is up, neither can show.
    return isMediationInitialized() && _outcome != AdOutcome::FailedToLoad && !_overlay;
}

void AdService::showRewarded(std::string placement, ResultHandler onResult) {
    show(AdKind::Rewarded, std::move(placement), std::move(onResult));
}

void AdService::showInterstitial(std::string placement, ResultHandler onResult) {
    show(AdKind::Interstitial, std::move(placement), std::move(onResult));
}

void AdService::show(AdKind kind, std::string placement, ResultHandler onResult) {
    // FailsToShow is tested here and not in canShow, so the ad still counts as available and the
    // failure comes only with the show.
    if (!canShow() || _outcome == AdOutcome::FailsToShow) {
        Log::info("Ads: the ad \"" + placement + "\" failed to show");
        _reports.later([onResult = std::move(onResult)] {
            if (onResult) onResult(AdResult::FailedToShow);
        });
        return;
    }
    const double seconds = kind == AdKind::Rewarded ? rewardedSeconds : interstitialSeconds;
    // A negative value turns early closing off; with ClosedEarly a rewarded ad ends after 1 of its
    // 5 seconds.
    const double closeEarlyAfter = _outcome == AdOutcome::ClosedEarly ? closedEarlySeconds : -1.0;
    _overlay = AdOverlay::open(kind, std::move(placement), seconds, closeEarlyAfter, std::move(onResult));
}

void AdService::loadBanner() {
    // The loading flag covers the wait for the queued report, so asking twice creates one strip.
    if (_bannerLoaded || _bannerLoading) return;
    if (!isMediationInitialized() || !_bannerFill) {
        Log::info("Ads: no banner to load");
        return;
    }
    _bannerLoading = true;
    _reports.later([this] {
        _bannerLoading = false;
        if (_bannerLoaded) return;
        _banner = BannerStrip::create();
        // Set before the event, so a handler can call showBanner at once.
        _bannerLoaded = true;
        _bannerLoadedEvent.raise();
    });
}

void AdService::showBanner() {
    BannerStrip* strip = _banner.get();
    if (!strip || strip->gameObject().activeSelf()) return;
    strip->gameObject().setActive(true);
    // The one trace a run leaves of a banner having been on screen.
    Log::info(bannerShownLine);
}

void AdService::hideBanner() {
    if (BannerStrip* strip = _banner.get()) strip->gameObject().setActive(false);
}

void AdService::destroyBanner() {
    if (BannerStrip* strip = _banner.get()) {
        _engine.destroy(strip->gameObject());
        Log::info(bannerRemovedLine);
    }
    _banner.reset();
    _bannerLoaded = false;
}

bool AdService::isBannerShowing() const {
    const BannerStrip* strip = _banner.get();
    return strip && strip->gameObject().activeSelf();
}

}  // namespace engine

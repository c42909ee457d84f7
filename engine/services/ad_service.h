#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ref.h"
#include "engine/services/ad_kind.h"
#include "engine/services/ad_outcome.h"
#include "engine/services/ad_overlay.h"
#include "engine/services/ad_result.h"
#include "engine/services/deferred_reports.h"
#include "engine/services/banner_strip.h"
#include "engine/services/service_event.h"

namespace engine {

class Engine;

// The publisher's ad manager and its mediation, as a local stand-in. Rewarded ads and
// interstitials show as an AdOverlay; each show reports exactly one result, a failure too, and
// never inside the call that asked for it. The banner is a strip at the very bottom of the
// screen. Its reports (initialised, results, banner loaded) come on the main thread, in the
// input phase of a later frame. The switches are what tests and the debug options set.
class AdService {
public:
    static constexpr double rewardedSeconds = 5.0;
    static constexpr double interstitialSeconds = 3.0;
    // How long an ad runs before it is closed by the ClosedEarly outcome.
    static constexpr double closedEarlySeconds = 1.0;

    using ResultHandler = std::function<void(AdResult)>;

    explicit AdService(Engine& engine);
    ~AdService();
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    // Starts the SDK; the initialised event follows a frame later, unless withheld. Once only.
    void initialize();
    bool isInitialized() const { return _initialized; }
    bool isMediationInitialized() const { return _initialized && !_mediationOff; }
    int addInitializedHandler(std::function<void()> handler) { return _initializedEvent.add(std::move(handler)); }
    void removeInitializedHandler(int id) { _initializedEvent.remove(id); }

    bool isRewardedAvailable() const { return canShow(); }
    bool isInterstitialReady() const { return canShow(); }
    void showRewarded(std::string placement, ResultHandler onResult);
    void showInterstitial(std::string placement, ResultHandler onResult);
    // The overlay of the ad showing now, if any.
    AdOverlay* overlay() const { return _overlay.get(); }

    // Loads once initialised and while the banner fill is on; the loaded event follows a frame later.
    void loadBanner();
    bool isBannerLoaded() const { return _bannerLoaded; }
    int addBannerLoadedHandler(std::function<void()> handler) { return _bannerLoadedEvent.add(std::move(handler)); }
    void removeBannerLoadedHandler(int id) { _bannerLoadedEvent.remove(id); }
    // Logs bannerShownLine each time the strip goes from hidden to shown.
    void showBanner();
    static constexpr const char* bannerShownLine = "Ads: the banner shows";
    void hideBanner();
    // Logs bannerRemovedLine when there was a strip to remove.
    void destroyBanner();
    static constexpr const char* bannerRemovedLine = "Ads: the banner is removed";
    // The strip on screen, if any.
    BannerStrip* banner() const { return _banner.get(); }
    bool isBannerShowing() const;

    // The switches.
    AdOutcome outcome() const { return _outcome; }
    void setOutcome(AdOutcome outcome) { _outcome = outcome; }
    bool bannerFill() const { return _bannerFill; }
    void setBannerFill(bool fill) { _bannerFill = fill; }
    bool initWithheld() const { return _initWithheld; }
    void setInitWithheld(bool withheld) { _initWithheld = withheld; }
    bool mediationOff() const { return _mediationOff; }
    void setMediationOff(bool off) { _mediationOff = off; }

private:
    bool canShow() const;
    void show(AdKind kind, std::string placement, ResultHandler onResult);

    Engine& _engine;
    DeferredReports _reports;
    ServiceEvent _initializedEvent;
    ServiceEvent _bannerLoadedEvent;
    Ref<AdOverlay> _overlay;
    Ref<BannerStrip> _banner;
    AdOutcome _outcome = AdOutcome::Shown;
    bool _bannerFill = true;
    bool _initWithheld = false;
    bool _mediationOff = false;
    bool _initializeAsked = false;
    bool _initialized = false;
    bool _bannerLoading = false;
    bool _bannerLoaded = false;
};

}  // namespace engine

/*
 * Shows or hides a backdrop on the banner's signal and destroys its own object once the no-ads
 * preference is set. awake subscribes and takes the current state, start launches a limited run of
 * preference checks, and onDestroy unsubscribes.
 */
#include "game/monetisation/ads/banner_white_box.h"

#include "core/ext_task.h"
#include "engine/engine.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/osprel_ad_signals.h"

namespace hexring {
namespace {

const engine::ComponentType<BannerWhiteBox> componentType("BannerWhiteBox");

// Shared by awake and onDestroy, so that remove gets the same binding that add registered.
engine::Delegate<void(bool)> handlerOf(BannerWhiteBox& box) {
    return engine::Delegate<void(bool)>::bind<&BannerWhiteBox::OnBannerActivateChanged>(box);
}

}  // namespace

void BannerWhiteBox::awake() {
    gameObject().dontDestroyOnLoad();
    OsprelAdSignals::BannerActivateChanged.add(handlerOf(*this));
    // A signal raised before the subscription would be missed, so the first state comes from the
    // flag.
    OnBannerActivateChanged(OsprelAdSignals::BannerIsLoaded);
}

void BannerWhiteBox::start() { kelvaro::ExtTask::NoWait(CheckNoAds()); }

void BannerWhiteBox::onDestroy() { OsprelAdSignals::BannerActivateChanged.remove(handlerOf(*this)); }

void BannerWhiteBox::OnBannerActivateChanged(bool visible) {
    if (engine::GameObject* box = whiteBox.get()) box->setActive(visible);
}

engine::Task<> BannerWhiteBox::CheckNoAds() {
    const engine::Clock& clock = engine::Engine::current().clock();
    // Counted from the first check, so that the waits' frame ends do not add up.
    const float firstCheck = clock.time();
    for (int check = 0; check < NoAdsChecks; ++check) {
        // The first check runs at once and the seventh about 6 s later. If check 2 resumed at 2.02
        // s, check 3 waits 0.98 s.
        if (check > 0) co_await kelvaro::ExtTask::WaitSeconds(firstCheck + check * NoAdsCheckSeconds - clock.time());
        if (engine::Engine::current().preferences().getInt(PlayerPrefsKeys::NoAdsInt, 0) == 1) {
            engine::Engine::current().destroy(gameObject());
            co_return;
        }
    }
}

}  // namespace hexring

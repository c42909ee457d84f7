#pragma once

#include "engine/signals/event_slot.h"
#include "game/foundation/signals/interstitial_params.h"
#include "game/foundation/signals/rewarded_params.h"

namespace hexring {

// Requests to the ad service. The request slots stay empty until the ad SDK is up, so a request
// raised before then reaches nobody and its callback never runs.
class OsprelAdSignals {
public:
    OsprelAdSignals() = delete;

    static inline engine::LookupSlot<bool> RewardedIsAvailable;
    static inline engine::EventSlot<const RewardedParams&> TryShowRewarded;
    static inline engine::EventSlot<> OnAdvertisementBegan;
    static inline engine::EventSlot<> OnAdvertisementEnded;
    static inline engine::EventSlot<const InterstitialParams&> TryShowInterstitial;
    static inline engine::EventSlot<> TryShowBanner;
    // (visible)
    static inline engine::EventSlot<bool> BannerActivateChanged;
    static inline bool BannerIsLoaded = false;
    static inline bool IsSdkInitialized = false;
    static inline engine::EventSlot<bool> BannerSetActive;

    // Runs once the first scene has loaded: game time stands still while an ad shows.
    static void Init();
};

}  // namespace hexring

#pragma once

#include <tuple>

#include "engine/data/json_field.h"

namespace hexring {

// When interstitials show after the level-end screen, and whether rewarded ads are real.
struct AdvertisementProperties {
    int firstInterstitialLevel = 0;  // interstitials start with the shown level after this one
    int interstitialInterval = 0;    // shown levels between two interstitials
    bool rewardedIsActive = false;   // off: a rewarded request succeeds at once, without an ad

    bool operator==(const AdvertisementProperties&) const = default;
    static constexpr auto fields() {
        using S = AdvertisementProperties;
        return std::make_tuple(engine::field("firstInterstitialLevel", &S::firstInterstitialLevel),
                               engine::field("interstitialInterval", &S::interstitialInterval),
                               engine::field("rewardedIsActive", &S::rewardedIsActive));
    }
};

}  // namespace hexring

/*
 * Holds one platform's service keys and event tokens as plain data. The keys are strings that
 * start empty, the two repeated events are single values, and the other events are lists of any
 * length. The field list at the end ties each member to its JSON name through a pointer to member,
 * so generic code can go through the struct without naming its members. Nothing here checks a
 * value, so a key left out and a key set to an empty string look the same.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "core/event_token_info.h"
#include "core/repeated_event_token_info.h"
#include "engine/data/json_field.h"

namespace kelvaro {

// Per-platform keys of the ad, attribution and analytics services. The game reads none of them;
// they are editor data for the publisher's tooling. Keys and tokens stay empty in our content.
struct PlatformConfig {
    std::string PlatformKey;
    // Ad mediation network.
    std::string MediationKey;
    std::string MediationInterstitialKey;
    std::string MediationRewardedKey;
    std::string MediationBannerKey;
    std::string MediationAppOpenKey;
    // Second ad network.
    std::string SecondNetworkKey;
    std::string SecondNetworkInterstitialKey;
    std::string SecondNetworkRewardedKey;
    std::string SecondNetworkBannerKey;
    // Attribution.
    std::string AttributionToken;
    std::string AttributionPurchaseToken;
    // Held by value, so both of its token strings exist, empty, even when no repeated event is set
    // up.
    RepeatedEventTokenInfo RepeatedInterstitialEvent;
    RepeatedEventTokenInfo RepeatedRewardedEvent;
    // These lists start empty, and a vector keeps its entries in the order they were added.
    std::vector<EventTokenInfo> ClickInterstitialEvents;
    std::vector<EventTokenInfo> WatchInterstitialEvents;
    std::vector<EventTokenInfo> ClickRewardedEvents;
    std::vector<EventTokenInfo> WatchRewardedEvents;
    std::vector<EventTokenInfo> LevelAchievedEvents;
    std::vector<EventTokenInfo> RetentionEvents;

    // A member added above must also be listed here, or code that goes by the field list will not
    // see it. The quoted names are separate from the C++ names: renaming a member leaves its
    // quoted name as it was.
    static constexpr auto fields() {
        using P = PlatformConfig;
        return std::make_tuple(
            engine::field("PlatformKey", &P::PlatformKey), engine::field("MediationKey", &P::MediationKey),
            engine::field("MediationInterstitialKey", &P::MediationInterstitialKey),
            engine::field("MediationRewardedKey", &P::MediationRewardedKey),
            engine::field("MediationBannerKey", &P::MediationBannerKey),
            engine::field("MediationAppOpenKey", &P::MediationAppOpenKey),
            engine::field("SecondNetworkKey", &P::SecondNetworkKey),
            engine::field("SecondNetworkInterstitialKey", &P::SecondNetworkInterstitialKey),
            engine::field("SecondNetworkRewardedKey", &P::SecondNetworkRewardedKey),
            engine::field("SecondNetworkBannerKey", &P::SecondNetworkBannerKey),
            engine::field("AttributionToken", &P::AttributionToken),
            engine::field("AttributionPurchaseToken", &P::AttributionPurchaseToken),
            engine::field("RepeatedInterstitialEvent", &P::RepeatedInterstitialEvent),
            engine::field("RepeatedRewardedEvent", &P::RepeatedRewardedEvent),
            engine::field("ClickInterstitialEvents", &P::ClickInterstitialEvents),
            engine::field("WatchInterstitialEvents", &P::WatchInterstitialEvents),
            engine::field("ClickRewardedEvents", &P::ClickRewardedEvents),
            engine::field("WatchRewardedEvents", &P::WatchRewardedEvents),
            engine::field("LevelAchievedEvents", &P::LevelAchievedEvents),
            engine::field("RetentionEvents", &P::RetentionEvents));
    }
};

}  // namespace kelvaro

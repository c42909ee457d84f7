#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "engine/data/json_value.h"
#include "game/foundation/config/records/incremental_purchase_type.h"
#include "game/foundation/config/records/incremental_redirect_type.h"

namespace hexring {

// The resolved remote values by remote key, and the scalar switches with their built-in
// defaults. Only the loader writes here; readers go through the assets' getters.
class RemoteConfigContainer {
public:
    RemoteConfigContainer() = delete;

    // Feature records by value, or 32-bit integers.
    static inline std::map<std::string, std::any, std::less<>> RemoteKeyValuePairs;

    static inline IncrementalPurchaseType IncrementalsPurchaseType = IncrementalPurchaseType::CoinSkipadsRewarded;
    static inline IncrementalRedirectType IncrementalsRedirectType =
        IncrementalRedirectType::SpellbookRedirectOtherGrey;
    // Seconds of one sweep of the level-end timing needle.
    static inline float LevelEndTapTimingDuration = 1.25f;
    // Power factor of a shot that throws more than one projectile.
    static inline float CloneProjectileMultiplier = 1.0f;
    // Lowest level index used once the level list has looped.
    static inline int IgnoreLevelCountInLoop = 1;
    static inline int MaxSkipAdsUpgradeCountInLevel = 3;
    static inline int MaxSoftCurrencyUpgradeCountInLevel = 3;
    // Menu upgrades fall back to level 0 when a boss is killed.
    static inline bool ResetUpgradeWhenSucceed = false;
    // Ring selections between two evolved shots of an evolved spell order; 0 is legal.
    static inline int EvolveInterval = 8;

    static void AddValueOrUpdate(const std::string& key, std::any value) {
        RemoteKeyValuePairs.insert_or_assign(key, std::move(value));
    }

    // `result` is the empty T first. False when nothing is stored under `key`; a stored value of
    // another type throws std::bad_any_cast.
    template <class T>
    static bool TryGetValue(std::string_view key, T& result) {
        result = engine::emptyValue<T>();
        auto it = RemoteKeyValuePairs.find(key);
        if (it == RemoteKeyValuePairs.end()) return false;
        result = std::any_cast<const T&>(it->second);
        return true;
    }
};

}  // namespace hexring

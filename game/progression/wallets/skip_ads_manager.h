#pragma once

#include <functional>
#include <string>

namespace hexring {

// The skip-ads ticket wallet: only a saved balance, and a cap on ticket purchases of one item
// within a level.
class SkipAdsManager {
public:
    SkipAdsManager() = delete;

    static constexpr const char* CapNotice = "Come back next level!";
    // The store's ticket tab, opened when the tickets are short.
    static constexpr int TicketStoreTab = 3;

    static int CurrentSkipAdsCount();
    static void AddSkipAds(int count, const std::string& source);
    static void SpendSkipAds(int cost, const std::function<void(bool)>& onSpend, const std::string& source,
                             const std::string& id);
};

}  // namespace hexring

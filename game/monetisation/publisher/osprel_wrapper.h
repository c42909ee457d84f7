#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/analytics_journal.h"
#include "game/foundation/signals/custom_params.h"

namespace engine {
struct StoreProduct;
}

namespace hexring {

class ProductBase;

// The bridge from the game's analytics, transaction and privacy requests (the OsprelSignals
// slots) to the publisher SDK, here the engine's analytics journal. Every event and level record
// carries "chapter"; events and transactions carry the level shown to the player.
class OsprelWrapper {
public:
    OsprelWrapper() = delete;

    // Assigns the bridge's functions to the OsprelSignals slots, replacing what they held.
    static void Init();

    static void OsprelEvent(const std::string& type, const std::vector<CustomParams>& parameters);
    static void LogLevelStarted(int level);
    static void LogLevelSucceeded(int level, const std::vector<CustomParams>& parameters);
    static void Transaction(const std::string& type, std::int64_t amount, std::int64_t finalAmount,
                            const std::string& source);
    static void ShowPrivacyPolicy();
    // Buys `product` through the purchase manager, one purchase at a time; on success sends its
    // revenue before `result(true)` lets the product grant itself.
    static void PurchaseIAPProduct(ProductBase& product, const std::function<void(bool)>& result);
    // The attribution SDK's revenue event for a product bought from the store.
    static void SendRevenue(const std::string& token, const engine::StoreProduct& product);

    // The SDK's parameter set: each parameter by its type, one whose value does not hold that type
    // dropped, a later one replacing an earlier one of the same name, and "chapter" set last.
    static std::vector<engine::AnalyticsJournal::Param> CustomParamConverter(const std::vector<CustomParams>& parameters);

    // "success_level_count" + 1.
    static int Chapter();
};

}  // namespace hexring

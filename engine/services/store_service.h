#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/deferred_reports.h"
#include "engine/services/product_type.h"
#include "engine/services/purchase_answer.h"
#include "engine/services/store_catalogue.h"
#include "engine/services/store_listener.h"
#include "engine/services/store_product.h"
#include "engine/services/store_receipts.h"

namespace engine {

class Engine;

// The store purchase service, as a local stand-in. Initialising with the game's product list
// reports ready (or failed, by a switch) a frame later; the products sold are those of the list
// that the catalogue prices. Right after the ready report, the owned non-consumables and the
// purchases never answered are replayed as completed. A purchase is answered after
// `purchaseSeconds` of real time. Reports reach the listener on the main thread, in the input
// phase; a listener gone by then misses them.
class StoreService {
public:
    static constexpr double purchaseSeconds = 0.5;

    struct Definition {
        std::string id;
        ProductType type = ProductType::Consumable;
    };

    explicit StoreService(Engine& engine);
    ~StoreService();
    StoreService(const StoreService&) = delete;
    StoreService& operator=(const StoreService&) = delete;

    // Once per process; later calls are logged and ignored.
    void initialize(std::shared_ptr<StoreListener> listener, std::vector<Definition> definitions);
    bool isReady() const { return _ready; }
    // The products sold, in the order of the definitions; empty until ready.
    const std::vector<StoreProduct>& products() const { return _products; }
    const StoreProduct* product(std::string_view id) const;

    void purchase(std::string_view id);
    bool isPurchasing() const { return _inFlight.has_value(); }
    // Replays every owned product as completed, then calls `onDone(ok, message)`.
    void restoreTransactions(std::function<void(bool, const std::string&)> onDone);

    // The catalogue file; the content folder's Store/StoreCatalogue.json unless set.
    void setCatalogueFile(std::filesystem::path file) { _catalogueFile = std::move(file); }

    // The switches.
    bool initFails() const { return _initFails; }
    void setInitFails(bool fails) { _initFails = fails; }
    PurchaseAnswer purchaseAnswer() const { return _answer; }
    void setPurchaseAnswer(PurchaseAnswer answer) { _answer = answer; }

private:
    struct InFlight {
        std::string id;
        double dueAt = 0.0;
    };

    // Answers the purchase in flight when its time has come, then delivers what is due.
    void poll();
    void becomeReady(const std::vector<Definition>& definitions);
    void replayReceipts();
    void answer(const InFlight& purchase);
    // Reports a completed purchase and settles it with the receipts by the listener's answer.
    void complete(const StoreProduct& product, bool wasPending);
    void fail(const StoreProduct& product, StoreListener::PurchaseFailure reason, const std::string& message);

    Engine& _engine;
    std::weak_ptr<StoreListener> _listener;
    DeferredReports _reports;
    std::optional<std::filesystem::path> _catalogueFile;
    StoreCatalogue _catalogue;
    StoreReceipts _receipts;
    std::vector<StoreProduct> _products;
    std::optional<InFlight> _inFlight;
    PurchaseAnswer _answer = PurchaseAnswer::Success;
    bool _initFails = false;
    bool _initializeAsked = false;
    bool _ready = false;
};

}  // namespace engine

/*
 * Drives the purchase manager from a bare start to a settled purchase and checks what products,
 * subscribers, the preferences file and the analytics see of it. The fixture writes grants,
 * manager events, restores and bridge results as text into one shared list, so a single comparison
 * checks both what happened and in which order. Some tests play the store by calling the manager's
 * listener directly and advance no frame, while others step frames until the store answers by
 * itself. Receipts and device flags have to be written before the manager starts, because replay
 * and automatic restore run from there.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/device_prefs.h"
#include "core/ext_task.h"
#include "engine/data/json_value.h"
#include "engine/data/preferences.h"
#include "engine/log.h"
#include "engine/services/store_receipts.h"
#include "engine/services/store_service.h"
#include "engine/ui/canvas.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/iap_signals.h"
#include "game/monetisation/publisher/osprel_wrapper.h"
#include "game/monetisation/purchases/iap_container.h"
#include "game/monetisation/purchases/iap_product.h"
#include "game/monetisation/purchases/product_catalogue.h"
#include "game/monetisation/purchases/purchase_manager.h"
#include "game/run/combat/item_factory.h"
#include "support/run_fixture.h"

namespace {

using namespace hexring;
using engine::Json;
using engine::StoreListener;
using Lines = std::vector<std::string>;

// Two consumables of the shipped catalogue, and a non-consumable.
constexpr const char* A = "skip_ads_pack";
constexpr const char* B = "coin_pack_small";
constexpr const char* NoAds = "no_ads";
constexpr const char* Unsold = "not_sold";

// A dash stands for an empty product, so a failure that names none reads "event false -" in the
// recorded lines.
std::string named(const std::optional<CatalogueProduct>& product) { return product ? product->id : "-"; }

// Matches a part of any entry in the log, so a hit says that the text was logged, not when or how
// often.
bool logged(const std::string& text) {
    for (const auto& entry : engine::Log::entries()) {
        if (entry.text.find(text) != std::string::npos) return true;
    }
    return false;
}

class PurchaseManagerTest : public run_testing::RunTest {
protected:
    // The subscriptions are made before a test calls start(), so grants replayed during
    // initialization are recorded too.
    void SetUp() override {
        RunTest::SetUp();
        IAPContainer::Init();
        OsprelWrapper::Init();
        // This product is in no container; asset() hands it out for ids it cannot find, which lets
        // a test ask to buy something the store does not sell.
        unsold.productID = Unsold;
        unsold.productName = "Unsold";
        // Raised when a product grants itself. A purchase made through buy() yields a "result"
        // line in its place, so the two prefixes tell which route a completion took.
        IAPSignals::IAPProductPurchased.add(engine::Delegate<void(ProductBase&)>::callable(
            this, [this](ProductBase& product) { lines.push_back("granted " + product.productID); }));
        PurchaseManager::OnProductPurchased.add(
            engine::Delegate<void(bool, const std::optional<CatalogueProduct>&)>::callable(
                this, [this](bool ok, const std::optional<CatalogueProduct>& product) {
                    lines.push_back(std::string("event ") + (ok ? "true " : "false ") + named(product));
                }));
        ProductCatalogue::PurchasesRestored.add(engine::Delegate<void(const std::vector<CatalogueProduct>&)>::callable(
            this, [this](const std::vector<CatalogueProduct>& products) {
                std::string line = "restored";
                // Ids are appended with a space between, so restoring one product gives "restored
                // no_ads".
                for (const auto& p : products) line += " " + p.id;
                lines.push_back(line);
            }));
    }

    void writeReceipts(const Json& receipts) {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before the caller starts the store.
        std::ofstream(useDataFolder() / engine::StoreReceipts::fileName) << receipts.dump();
    }

    void start() {
        // Initialization is a task that is not awaited here; the frames stepped next let it
        // finish, and the check after them stops a test from silently working on an unready
        // manager.
        kelvaro::ExtTask::NoWait(PurchaseManager::Initialize(0, false));
        step(5);
        ASSERT_TRUE(PurchaseManager::IsInitialized());
    }

    // Returns a reference, either to the container's product or to the fixture's own `unsold`;
    // empty container entries are skipped.
    ProductBase& asset(const std::string& id) {
        for (const auto& entry : IAPContainer::AllProducts()) {
            if (entry.get() && entry.get()->productID == id) return *entry.get();
        }
        return unsold;
    }

    // Through the bridge, as a product asks; the result is recorded instead of granted.
    void buy(const std::string& id) {
        // The id is captured by value because the callback can run long after buy() has returned,
        // when the store reports on the purchase.
        OsprelWrapper::PurchaseIAPProduct(asset(id), [this, id](bool ok) {
            lines.push_back("result " + id + (ok ? " true" : " false"));
        });
    }

    StoreListener::Answer complete(const std::string& id) {
        // The store's product is dereferenced, so the id must be one that the store sells. The
        // listener's answer goes back to the test, which compares it.
        return PurchaseManager::listener()->onPurchaseCompleted(*e().store().product(id));
    }

    void fail(const std::string& id) {
        // Unlike complete(), this accepts an id the store does not know: the product stays default
        // apart from its id. An empty id therefore makes a failure that names no product.
        engine::StoreProduct product;
        if (const auto* sold = e().store().product(id)) product = *sold;
        product.id = id;
        PurchaseManager::listener()->onPurchaseFailed(product, StoreListener::PurchaseFailure::UserCancelled, "");
    }

    // The progress and whether the loading canvas shows.
    std::string state() {
        // The names are picked by the enum's numeric value, so their order must stay that of
        // PurchaseProgress. A missing canvas counts as hidden.
        const char* progress[] = {"None", "Available", "Busy"};
        const engine::Canvas* canvas = ItemFactory::LoadingCanvas();
        return std::string(progress[static_cast<int>(PurchaseManager::purchaseProgress())]) +
               (canvas && canvas->enabled() ? " shown" : " hidden");
    }

    int tickets() { return e().preferences().getInt(PlayerPrefsKeys::SkipAdsCountInt, 0); }

    // The tickets as the preferences file on disk holds them.
    int savedTickets() {
        // A second Preferences object reads the file afresh, so values still held only in the
        // engine's memory do not show up here.
        engine::Preferences saved;
        saved.open(useDataFolder() / engine::Preferences::fileName);
        return saved.getInt(PlayerPrefsKeys::SkipAdsCountInt, 0);
    }

    IAPProduct unsold;
    // Shared by all the subscriptions of the fixture; its order is the order in which the
    // callbacks ran.
    Lines lines;
};

struct Step {
    enum Kind { Buy, Complete, Fail } kind;
    std::string id;
};

// `lines` covers the whole sequence, while `states` needs one entry for each step, taken right
// after it.
struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
    Lines lines;
    // The state after each step.
    Lines states;
};

// Reports the store sends by hand, the store itself never answering.
TEST_F(PurchaseManagerTest, ReportSequencesReachTheirOwnPurchase) {
    // In "another completes while one is in flight", Buy A makes the state busy. Completing B,
    // which nobody asked for, takes the grant route and leaves A waiting, so the state stays busy.
    // Failing A then reaches A's own callback and frees the manager. A failure without an id is
    // instead charged to the purchase in flight.
    const std::vector<SequenceCase> cases = {
        {"complete", {{Step::Buy, A}, {Step::Complete, A}}, {"result skip_ads_pack true", "event true skip_ads_pack"},
         {"Busy shown", "Available hidden"}},
        {"fail", {{Step::Buy, A}, {Step::Fail, A}}, {"result skip_ads_pack false", "event false skip_ads_pack"},
         {"Busy shown", "Available hidden"}},
        {"unknown id", {{Step::Buy, Unsold}}, {"result not_sold false"}, {"Available hidden"}},
        {"replay", {{Step::Complete, A}}, {"granted skip_ads_pack", "event true skip_ads_pack"}, {"Available hidden"}},
        {"another completes while one is in flight",
         {{Step::Buy, A}, {Step::Complete, B}, {Step::Fail, A}},
         {"granted coin_pack_small", "event true coin_pack_small", "result skip_ads_pack false", "event false skip_ads_pack"},
         {"Busy shown", "Busy shown", "Available hidden"}},
        {"another fails while one is in flight",
         {{Step::Buy, A}, {Step::Fail, B}, {Step::Complete, A}},
         {"event false coin_pack_small", "result skip_ads_pack true", "event true skip_ads_pack"},
         {"Busy shown", "Busy shown", "Available hidden"}},
        {"a failure naming no product", {{Step::Buy, A}, {Step::Fail, ""}}, {"result skip_ads_pack false", "event false -"},
         {"Busy shown", "Available hidden"}},
        {"a second purchase while busy",
         {{Step::Buy, A}, {Step::Buy, B}, {Step::Complete, A}},
         {"result coin_pack_small false", "result skip_ads_pack true", "event true skip_ads_pack"},
         {"Busy shown", "Busy shown", "Available hidden"}},
    };
    // Each sequence leaves nothing in flight, so they share one store; the time never advances.
    start();
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        Lines states;
        for (const Step& s : c.steps) {
            switch (s.kind) {
                case Step::Buy: buy(s.id); break;
                // Complete is expected for unrequested products as well, since those are granted
                // through the signal.
                case Step::Complete: EXPECT_EQ(complete(s.id), StoreListener::Answer::Complete); break;
                case Step::Fail: fail(s.id); break;
            }
            states.push_back(state());
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(states, c.states);
    }
}

// The store forgets a purchase it heard "complete" for, so the grant must be on disk by then,
// before any frame could save it.
TEST_F(PurchaseManagerTest, AGrantIsOnDiskBeforeTheStoreHearsComplete) {
    start();
    for (const bool asked : {true, false}) {
        SCOPED_TRACE(asked ? "asked for" : "replayed");
        // Read anew in each round, because the second round starts from the tickets the first one
        // saved. No frame is stepped between the completion and the check, so the save has to
        // happen inside the listener call.
        const int before = savedTickets();
        if (asked) asset(A).Purchase(false, IAPSourceEnum::Store);
        EXPECT_EQ(complete(A), StoreListener::Answer::Complete);
        EXPECT_EQ(savedTickets(), before + 10);
    }
}

// The whole way: the product asks, the store answers after its delay, the product grants.
TEST_F(PurchaseManagerTest, ABoughtProductSendsItsRevenueThenGrantsOnceAndIsOnDisk) {
    start();
    asset(A).Purchase(false, IAPSourceEnum::Store);
    EXPECT_EQ(state(), "Busy shown");
    // Enough frames for the store's delayed answer; until then the manager stays busy with the
    // loading canvas up.
    step(40);
    EXPECT_EQ(lines, (Lines{"granted skip_ads_pack", "event true skip_ads_pack"}));
    EXPECT_EQ(tickets(), 10);
    EXPECT_EQ(savedTickets(), 10);
    EXPECT_EQ(state(), "Available hidden");
    EXPECT_TRUE(logged("BUY PRODUCT AAA"));
    // Other analytics records are left out, so the comparison fixes just two things: one revenue
    // record and one purchase event, in that order.
    Lines kinds;
    for (const Json& record : e().analytics().records()) {
        const std::string kind = record.value("kind", "");
        if (kind == "revenue") kinds.push_back("revenue " + record.value("currency", ""));
        if (kind == "event" && record.value("name", "") == "iap_purchased") kinds.push_back("iap_purchased");
    }
    EXPECT_EQ(kinds, (Lines{"revenue USD", "iap_purchased"}));
}

// A paid consumable the store took last time is replayed, granted once, saved and settled.
TEST_F(PurchaseManagerTest, AReplayedPurchaseIsGrantedOnceAndSettled) {
    // The pack is listed as pending, not owned: the store still waits to hear that it was granted.
    writeReceipts({{"owned", Json::array()}, {"pending", Json::array({A})}});
    start();
    step(5);
    EXPECT_EQ(lines, (Lines{"granted skip_ads_pack", "event true skip_ads_pack"}));
    EXPECT_EQ(savedTickets(), 10);
    // The file is read back from disk; an absent "pending" member counts as settled, like an empty
    // one.
    std::ifstream in(useDataFolder() / engine::StoreReceipts::fileName);
    const Json receipts = Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_TRUE(receipts.value("pending", Json::array()).empty());
}

TEST_F(PurchaseManagerTest, BeforeTheStoreIsReadyABuyOnlyLogs) {
    // No start() comes first, so the callback is not called at all, not even with false, and the
    // progress stays None.
    buy(A);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(PurchaseManager::purchaseProgress(), PurchaseProgress::None);
    EXPECT_TRUE(logged("Purchase Manager not Initialized!"));
    EXPECT_FALSE(PurchaseManager::GetProductData(A));
    EXPECT_TRUE(logged("PurchaseManager not initialized!"));
}

TEST_F(PurchaseManagerTest, PricesComeFromTheCacheUntilTheStoreIsReady) {
    // Seeds the cache under the key the manager reads, with a price unlike the store's $2.99, so
    // the source of each answer is visible.
    e().preferences().setString("iap_price_" + std::string(A), "$1.00");
    struct Case {
        const char* id;
        std::string text;
        bool ok;
    };
    auto read = [](const Case& c) {
        SCOPED_TRACE(c.id);
        // Starts as the opposite of the expected value, so the check fails if GetPrice leaves the
        // flag unwritten.
        bool ok = !c.ok;
        EXPECT_EQ(PurchaseManager::GetPrice(c.id, ok), c.text);
        EXPECT_EQ(ok, c.ok);
    };
    for (const Case& c : {Case{A, "$1.00", true}, Case{B, "", false}}) read(c);
    start();
    for (const Case& c : {Case{A, "$2.99", true}, Case{B, "$1.99", true}, Case{Unsold, "", false}}) read(c);
    // A price read from the ready store is also written to the cache: this key was empty before,
    // as the first round showed.
    EXPECT_EQ(e().preferences().getString("iap_price_" + std::string(B)), "$1.99");
    EXPECT_TRUE(logged("Product does not exist! - not_sold"));
}

TEST_F(PurchaseManagerTest, TheProductsReadTheStoreThroughTheCatalogue) {
    start();
    const auto product = ProductCatalogue::GetProductData(A);
    ASSERT_TRUE(product);
    EXPECT_EQ(product->price.ToString(), "2.99");
    EXPECT_EQ(product->isoCode, "USD");
    EXPECT_EQ(asset(NoAds).GetProductType(), engine::ProductType::NonConsumable);
}

struct RestoreCase {
    const char* name;
    std::vector<std::string> owned;
    bool restoredBefore;
    Lines lines;
};

class AutomaticRestore : public PurchaseManagerTest, public testing::WithParamInterface<RestoreCase> {};

// Once per device; the replay of an owned product then finds it granted.
TEST_P(AutomaticRestore, RunsOncePerDeviceAndGrantsOnce) {
    const RestoreCase& c = GetParam();
    writeReceipts({{"owned", c.owned}, {"pending", Json::array()}});
    // Set before start(), as the automatic restore looks at this flag while the manager starts up.
    if (c.restoredBefore) kelvaro::DevicePrefs::SetString("android_restored", "1");
    start();
    step(5);
    // With no_ads owned, both the restore and the replay report it, yet one grant is expected: the
    // restore grants, and the replay adds just its event. If the device was restored before, the
    // replay does the granting.
    EXPECT_EQ(lines, c.lines);
    // The flag ends up set even when nothing was owned, so an empty restore also uses up the
    // device's one attempt.
    EXPECT_EQ(kelvaro::DevicePrefs::GetString("android_restored", ""), "1");
}

INSTANTIATE_TEST_SUITE_P(
    Devices, AutomaticRestore,
    testing::Values(RestoreCase{"Owned", {NoAds}, false, {"granted no_ads", "restored no_ads", "event true no_ads"}},
                    RestoreCase{"NothingOwned", {}, false, {}},
                    RestoreCase{"RestoredBeforeTheReplayGrants", {NoAds}, true, {"granted no_ads", "event true no_ads"}}),
    [](const testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

TEST_F(PurchaseManagerTest, ARestoreOnRequestDoesNothingOnAndroid) {
    writeReceipts({{"owned", Json::array({NoAds})}, {"pending", Json::array()}});
    // Keeps the automatic restore out of the way; clearing the lines later drops what the replay
    // of no_ads recorded, so any line left would come from the request.
    kelvaro::DevicePrefs::SetString("android_restored", "1");
    start();
    step(5);
    lines.clear();
    PurchaseManager::RestorePurchaseIOS();
    step(5);
    EXPECT_TRUE(lines.empty());
}

}  // namespace

/*
 * Drives the store through catalogue loading, purchases, restarts and restores, and checks both
 * what the listener hears and what the receipts file holds. A test calls initialize, which hands
 * over the catalogue and the product list and steps one frame so that the first reports arrive;
 * purchases are then answered as real time is stepped. The listener's journal keeps the reports in
 * order, and takeJournal empties it, so each check sees only what is new. A restart discards the
 * engine and keeps the data folder, which is how purchases carry over to the next run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/file_system.h"
#include "engine/data/json_reader.h"
#include "engine/services/store_service.h"
#include "support/engine_fixture.h"
#include "support/temporary_folder.h"

namespace {

using engine::LogLevel;
using engine::ProductType;
using engine::PurchaseAnswer;
using engine::StoreListener;
using engine::StoreProduct;
using engine::StoreService;
using Journal = std::vector<std::string>;

// Three usable entries, then a price with a decimal comma, a lower-case currency, an entry without
// an id, and a second coins_1 at another price.
constexpr const char* catalogueText = R"({"products": [
    {"id": "coins_1", "priceText": "$0.99", "price": "0.99", "isoCode": "USD"},
    {"id": "no_ads", "priceText": "$2.90", "price": "2.90", "isoCode": "USD"},
    {"id": "wand_2", "priceText": "4,99 €", "price": "4.99", "isoCode": "EUR"},
    {"id": "bad_price", "priceText": "$1", "price": "1,99", "isoCode": "USD"},
    {"id": "bad_currency", "priceText": "$1", "price": "1.99", "isoCode": "usd"},
    {"priceText": "$1", "price": "1.99", "isoCode": "USD"},
    {"id": "coins_1", "priceText": "$9.99", "price": "9.99", "isoCode": "USD"}
]})";

// Writes down every report, answering completed purchases as `answer` says.
class RecordingListener : public StoreListener {
public:
    Journal journal;
    Answer answer = Answer::Complete;

    void onInitialized() override { journal.push_back("ready"); }
    // Every reason other than NoProductsAvailable is written down as "unavailable".
    void onInitializeFailed(InitFailure reason, const std::string&) override {
        journal.push_back(reason == InitFailure::NoProductsAvailable ? "init failed: no products"
                                                                     : "init failed: unavailable");
    }
    Answer onPurchaseCompleted(const StoreProduct& product) override {
        // The suffix shows the product's state at the moment of the report: a non-consumable must
        // already be marked as owned when the listener hears of it.
        journal.push_back("completed " + product.id + (product.owned ? " (owned)" : ""));
        return answer;
    }
    void onPurchaseFailed(const StoreProduct& product, PurchaseFailure reason, const std::string&) override {
        journal.push_back("failed " + product.id + " " + nameOf(reason));
    }
};

class StoreServiceTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Remembered so that a restart can give the next engine the same folder and, with it, the
        // same receipts.
        dataFolder = useDataFolder();
        writeCatalogue(catalogueText);
    }

    void writeCatalogue(const std::string& text) {
        // Opening the stream empties the file, so an earlier catalogue is replaced whole. The
        // temporary closes at the end of the statement, before the store reads the file.
        std::ofstream(catalogueFolder / "StoreCatalogue.json") << text;
    }

    // A fresh process on the same data folder.
    void restart() {
        engine.reset();
        engine.emplace();
        engine->setPersistentDataPath(dataFolder);
        // A new listener starts with an empty journal and answers Complete again, so a test that
        // wants another answer must set it after each restart.
        listener = std::make_shared<RecordingListener>();
    }

    // Asks for five products, of which three can be sold: the entry for bad_price is rejected and
    // unlisted has none. A test must set any switch that affects the start before calling this.
    void initialize() {
        store().setCatalogueFile(catalogueFolder / "StoreCatalogue.json");
        store().initialize(listener, {{"coins_1", ProductType::Consumable},
                                      {"no_ads", ProductType::NonConsumable},
                                      {"wand_2", ProductType::NonConsumable},
                                      {"bad_price", ProductType::Consumable},
                                      {"unlisted", ProductType::Consumable}});
        // The store reports on the next frame, not inside initialize, so the journal is empty
        // until this step.
        step();
    }

    StoreService& store() { return e().store(); }
    Journal takeJournal() { return std::exchange(listener->journal, {}); }

    // Reads the file from disk rather than asking the store, so it shows what the next run would
    // find. A null Json means that there is no file.
    engine::Json receipts() const {
        auto text = engine::FileSystem::readFile(dataFolder / engine::StoreReceipts::fileName);
        return text ? engine::JsonReader::parse(*text) : engine::Json();
    }

    // Real time, a frame at a time, up to just before or just after the purchase is answered.
    void stepSeconds(double seconds) { step(static_cast<int>(seconds / frame + 0.5)); }

    // Kept apart from the data folder, and owned by the fixture rather than the engine, so the
    // catalogue outlives a restart.
    testing_support::TemporaryFolder catalogueFolder{"hexring-catalogue"};
    std::filesystem::path dataFolder;
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
};

// What the catalogue prices, what it leaves out, and what a product sold looks like.
TEST_F(StoreServiceTest, TheCatalogueDecidesWhatIsSoldAndAtWhatPrice) {
    initialize();
    EXPECT_EQ(takeJournal(), Journal{"ready"});
    struct Case {
        const char* id;
        bool sold;
        const char* priceText;
        const char* price;
        double value;
        const char* isoCode;
    };
    const Case cases[] = {
        {"coins_1", true, "$0.99", "0.99", 0.99, "USD"},  // listed twice: the first stands
        {"no_ads", true, "$2.90", "2.90", 2.9, "USD"},    // the scale of the price is kept
        {"wand_2", true, "4,99 €", "4.99", 4.99, "EUR"},
        {"bad_price", false, "", "", 0.0, ""},
        {"unlisted", false, "", "", 0.0, ""},
        {"bad_currency", false, "", "", 0.0, ""},  // priced, but not one of the game's products
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const StoreProduct* p = store().product(c.id);
        // A product that is not sold has no entry at all, so the lookup gives null and the fields
        // are read only for sold ones.
        ASSERT_EQ(p != nullptr, c.sold);
        if (!c.sold) continue;
        EXPECT_EQ(p->priceText, c.priceText);
        EXPECT_EQ(p->price, c.price);
        EXPECT_DOUBLE_EQ(p->priceValue(), c.value);
        EXPECT_EQ(p->isoCode, c.isoCode);
        EXPECT_FALSE(p->owned);
    }
    EXPECT_EQ(store().products().size(), 3u);
    // Each rejected entry is logged once, with the offending text in the message. A product
    // missing from the catalogue is only a warning.
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "lists coins_1 twice"), 1u);
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "\"1,99\""), 1u);
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "\"usd\""), 1u);
    // Entries are counted from 0, so the sixth one is product 5.
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "product 5 lacks an id"), 1u);
    EXPECT_EQ(engine::Log::count(LogLevel::Warning, "unlisted is not in the store catalogue"), 1u);
}

// A catalogue that cannot be read sells nothing: the store reports it cannot start.
TEST_F(StoreServiceTest, ABadCatalogueSellsNothing) {
    struct Case {
        const char* text;  // null: no file
        bool logged;
    };
    // A missing file, cut-off JSON, a document that is not an object and a products member that is
    // not an array are all logged. An empty array is well formed, so it logs nothing, yet the
    // start fails in the same way.
    const Case cases[] = {
        {nullptr, true}, {"{\"products\": [", true}, {"[1, 2]", true}, {"{\"products\": {}}", true}, {"{\"products\": []}", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "no file");
        restart();
        // Clears away the previous catalogue first, or the row without a file would find it.
        std::filesystem::remove(catalogueFolder / "StoreCatalogue.json");
        if (c.text) writeCatalogue(c.text);
        // Forgets what earlier rows logged, so the count below belongs to this row alone.
        engine::Log::clear();
        initialize();
        EXPECT_EQ(takeJournal(), Journal{"init failed: no products"});
        EXPECT_FALSE(store().isReady());
        EXPECT_EQ(engine::Log::count(LogLevel::Error, "store catalogue"), c.logged ? 1u : 0u);
    }
}

TEST_F(StoreServiceTest, TheInitSwitchFailsTheStart) {
    store().setInitFails(true);
    initialize();
    // Five frames more give a second report the chance to show.
    step(5);
    EXPECT_EQ(takeJournal(), Journal{"init failed: unavailable"});
    EXPECT_FALSE(store().isReady());
    // A purchase after a failed start is still answered, one frame later, rather than dropped.
    store().purchase("coins_1");
    step();
    EXPECT_EQ(takeJournal(), Journal{"failed coins_1 PurchasingUnavailable"});
}

// Each answer of the store, for a consumable and a non-consumable: the report, half a second of
// real time after the purchase, what the receipts keep, and what the next run replays.
TEST_F(StoreServiceTest, EveryPurchaseAnswerIsReportedOnceAndKeptAsItShould) {
    struct Case {
        PurchaseAnswer answer;
        const char* id;
        Journal report;
        engine::Json receipts;  // null: no file
        Journal nextRun;
    };
    using engine::Json;
    // A confirmed consumable leaves the pending list empty, while a non-consumable goes into the
    // owned list. Cancelled and failed purchases write no file. With Never the purchase is kept as
    // pending and nothing is reported, so the next run has to complete it.
    const Case cases[] = {
        {PurchaseAnswer::Success, "coins_1", {"completed coins_1"}, {{"pending", Json::array()}}, {"ready"}},
        {PurchaseAnswer::Success, "no_ads", {"completed no_ads (owned)"}, {{"owned", {"no_ads"}}},
         {"ready", "completed no_ads (owned)"}},
        {PurchaseAnswer::Cancelled, "coins_1", {"failed coins_1 UserCancelled"}, Json(), {"ready"}},
        {PurchaseAnswer::Failed, "no_ads", {"failed no_ads PaymentDeclined"}, Json(), {"ready"}},
        {PurchaseAnswer::Never, "coins_1", {}, {{"pending", {"coins_1"}}}, {"ready", "completed coins_1"}},
        {PurchaseAnswer::Never, "wand_2", {}, {{"pending", {"wand_2"}}}, {"ready", "completed wand_2 (owned)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " answer " << static_cast<int>(c.answer));
        restart();
        // Removed before initialize reads it, so that each row starts with nothing bought.
        std::filesystem::remove(dataFolder / engine::StoreReceipts::fileName);
        initialize();
        // Drops the "ready" of the start, leaving only what the purchase brings.
        takeJournal();
        store().setPurchaseAnswer(c.answer);
        store().purchase(c.id);
        EXPECT_TRUE(store().isPurchasing());
        // With half a second to wait and frames of 1/60 s, this steps 0.45 s, or 27 frames, and
        // nothing may be reported yet. The 0.1 s below adds 6 frames, and 33 is past the 30 at
        // which the answer is due.
        stepSeconds(StoreService::purchaseSeconds - 0.05);
        EXPECT_EQ(takeJournal(), Journal{});
        stepSeconds(0.1);
        EXPECT_EQ(takeJournal(), c.report);
        // Holds for Never as well: the purchase ends even though no report came.
        EXPECT_FALSE(store().isPurchasing());
        stepSeconds(5.0);
        EXPECT_EQ(takeJournal(), Journal{}) << "one report per purchase";
        EXPECT_EQ(receipts(), c.receipts);

        // Two further runs. In the first, the new listener answers Complete to whatever is
        // replayed; the second shows what is left after that. For coins_1 with Never, the first
        // gives "ready" and "completed coins_1", the second only "ready".
        restart();
        initialize();
        EXPECT_EQ(takeJournal(), c.nextRun);
        restart();
        initialize();
        // A confirmed replay is settled; an owned product is replayed every run.
        EXPECT_EQ(takeJournal(), c.nextRun.size() > 1 && c.nextRun[1].ends_with("(owned)") ? c.nextRun : Journal{"ready"});
    }
}

// Purchases the store turns down at once (reported a frame later).
TEST_F(StoreServiceTest, PurchasesItCannotTakeFailAtOnce) {
    // Written out rather than calling the fixture's initialize, which would step a frame and make
    // the store ready before the first purchase.
    store().setCatalogueFile(catalogueFolder / "StoreCatalogue.json");
    store().initialize(listener, {{"coins_1", ProductType::Consumable}, {"no_ads", ProductType::NonConsumable}});
    store().purchase("coins_1");  // not ready yet
    step();
    // Both reports come in the same frame, in the order in which they were asked for.
    EXPECT_EQ(takeJournal(), (Journal{"ready", "failed coins_1 PurchasingUnavailable"}));
    store().purchase("unlisted");
    store().purchase("no_ads");
    store().purchase("coins_1");  // while no_ads is in flight
    step();
    // The refused unlisted does not count as a purchase in flight, so no_ads can start. It then
    // blocks coins_1, since one purchase runs at a time.
    EXPECT_EQ(takeJournal(), (Journal{"failed unlisted ProductUnavailable", "failed coins_1 ExistingPurchasePending"}));
    stepSeconds(StoreService::purchaseSeconds);
    EXPECT_EQ(takeJournal(), Journal{"completed no_ads (owned)"});
}

// A purchase the game leaves pending stays with the store until a run confirms it.
TEST_F(StoreServiceTest, APendingAnswerKeepsThePurchaseForTheNextRun) {
    initialize();
    listener->answer = StoreListener::Answer::Pending;
    store().purchase("coins_1");
    stepSeconds(1.0);
    // The listener has heard of the purchase, but without its confirmation the id stays in the
    // file.
    EXPECT_EQ(receipts()["pending"], engine::Json({"coins_1"}));
    restart();
    // The restart made a new listener, so the answer must be set again before initialize brings
    // the replay.
    listener->answer = StoreListener::Answer::Pending;
    initialize();
    EXPECT_EQ(takeJournal(), (Journal{"ready", "completed coins_1"}));
    restart();
    // This run's listener keeps the default Complete, so the replay is confirmed and the pending
    // list ends up empty.
    initialize();
    EXPECT_EQ(takeJournal(), (Journal{"ready", "completed coins_1"}));
    EXPECT_EQ(receipts()["pending"], engine::Json::array());
}

// Damaged or unreadable receipts are logged, never lost, never a crash; the store still sells.
TEST_F(StoreServiceTest, BadReceiptsAreKeptAndTheStoreGoesOn) {
    struct Case {
        const char* text;  // null: a folder in the file's place
        bool keptAside;
    };
    // Cut-off JSON, a list given as a string and a document that is not an object are all moved
    // aside. A folder in the file's place cannot be read and stays where it is.
    const Case cases[] = {{"{\"owned\": [\"no_ads\"", true}, {"{\"owned\": \"no_ads\"}", true}, {"[]", true}, {nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "a folder");
        restart();
        const auto file = dataFolder / engine::StoreReceipts::fileName;
        std::filesystem::remove_all(file);
        // Copies set aside by earlier rows go too, so that this row's copy is again number 1.
        for (const auto& f : std::filesystem::directory_iterator(dataFolder)) {
            if (f.path().filename().string().starts_with("receipts.json.damaged")) std::filesystem::remove(f.path());
        }
        // The folder gets something inside it, because an empty one could be deleted by a plain
        // remove and the check below would prove less.
        if (c.text) std::ofstream(file) << c.text;
        else std::filesystem::create_directories(file / "inside");
        engine::Log::clear();
        initialize();
        EXPECT_EQ(takeJournal(), Journal{"ready"});
        EXPECT_GE(engine::Log::count(LogLevel::Error, "store receipts"), 1u);
        store().purchase("no_ads");
        stepSeconds(1.0);
        EXPECT_EQ(takeJournal(), Journal{"completed no_ads (owned)"});
        if (c.keptAside) {
            // The damaged text is kept unchanged under the new name, and the fresh file holds only
            // the purchase made after it.
            EXPECT_EQ(engine::FileSystem::readFile(file.string() + ".damaged-1"), std::string(c.text));
            EXPECT_EQ(receipts(), (engine::Json{{"owned", {"no_ads"}}}));
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(file / "inside")) << "never written over";
        }
    }
}

// Entries that are not product ids are skipped but written back as they were.
TEST_F(StoreServiceTest, ForeignReceiptEntriesSurviveAWrite) {
    std::ofstream(dataFolder / engine::StoreReceipts::fileName) << R"({"owned": [7, "no_ads", "retired"], "note": 1})";
    initialize();
    // 7 is no product id and "retired" is not among the game's products, so only no_ads is
    // replayed.
    EXPECT_EQ(takeJournal(), (Journal{"ready", "completed no_ads (owned)"}));
    EXPECT_TRUE(store().product("no_ads")->owned);
    store().purchase("wand_2");
    stepSeconds(1.0);
    // The new id is added behind the old entries, and the unknown "note" member is written back
    // too.
    EXPECT_EQ(receipts(), (engine::Json{{"owned", {7, "no_ads", "retired", "wand_2"}}, {"note", 1}}));
}

// A restore hears every owned product again, then its completion.
TEST_F(StoreServiceTest, ARestoreReplaysWhatIsOwned) {
    std::ofstream(dataFolder / engine::StoreReceipts::fileName) << R"({"owned": ["wand_2", "coins_1"]})";
    initialize();
    takeJournal();
    // The completion writes into the same journal as the reports, so their order can be checked.
    store().restoreTransactions([&](bool ok, const std::string&) { listener->journal.push_back(ok ? "done" : "not done"); });
    EXPECT_EQ(takeJournal(), Journal{});
    step();
    // coins_1 is a consumable and cannot be owned, so it is not replayed although the file lists
    // it.
    EXPECT_EQ(takeJournal(), (Journal{"completed wand_2 (owned)", "done"}));
    // One error covers both the start and the restore.
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "own the consumable coins_1"), 1u);
}

}  // namespace

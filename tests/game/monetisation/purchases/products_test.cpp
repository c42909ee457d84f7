/*
 * Buys, restores and prices products and bundles against a small fake store. The fixture writes a
 * few products to a content folder, answers catalogue lookups from a map and holds each purchase
 * request until the test settles it. A test lists products with `sell`, marks ownership with
 * `flag`, calls `Purchase` or `Restore`, then compares the journal of events, the ticket balance
 * and the purchased flag. `answer` settles only requests already made, so it has to follow the
 * purchase.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/signals/delegate.h"
#include "engine/signals/signal_registry.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/iap_signals.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/monetisation/purchases/iap_bundle.h"
#include "game/monetisation/purchases/iap_container.h"
#include "game/monetisation/purchases/iap_product.h"
#include "game/monetisation/purchases/product_catalogue.h"
#include "support/content_folder.h"
#include "support/engine_fixture.h"

namespace {

using namespace hexring;
using engine::ProductType;
using Lines = std::vector<std::string>;

// A product whose grant is one ticket, and a bundle of a non-consumable part (one ticket) and a
// consumable one (ten). The bundle's own grant, a hundred tickets, must never run.
constexpr const char* products = R"(
IAP/Actions/OneTicket|{"$type": "IAPActionSkipAds", "skipAdsCount": 1}
IAP/Actions/TenTickets|{"$type": "IAPActionSkipAds", "skipAdsCount": 10}
IAP/Actions/HundredTickets|{"$type": "IAPActionSkipAds", "skipAdsCount": 100}
IAP/Products/Single|{"$type": "IAPProduct", "productID": "single", "productName": "Single", "onPurchased": "IAP/Actions/OneTicket"}
IAP/Products/Parts/PartA|{"$type": "IAPProduct", "productID": "part_a", "productName": "Part A", "onPurchased": "IAP/Actions/OneTicket"}
IAP/Products/Parts/PartB|{"$type": "IAPProduct", "productID": "part_b", "productName": "Part B", "onPurchased": "IAP/Actions/TenTickets"}
IAP/Products/Bundle|{"$type": "IAPBundle", "productID": "bundle", "productName": "Bundle", "onPurchased": "IAP/Actions/HundredTickets", "products": ["IAP/Products/Parts/PartA", "IAP/Products/Parts/PartB"]}
IAP/Products/Outer|{"$type": "IAPBundle", "productID": "outer", "productName": "Outer", "products": ["IAP/Products/Bundle", "IAP/Products/Single"]}
IAP/Products/Broken|{"$type": "IAPBundle", "productID": "broken", "productName": "Broken", "products": ["IAP/Products/Gone", "IAP/Products/Parts/PartB"]}
IAP/Products/Bare|{"$type": "IAPProduct", "productID": "bare", "productName": "Bare"}
)";

class Products : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SignalRegistry::resetAll();
        std::string rows = products;
        // Takes the text line by line; the raw string ends with a newline, so its last row is read
        // too. Its opening newline yields an empty row, which has no bar and is passed over.
        for (std::size_t start = 0, end; (end = rows.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string row = rows.substr(start, end - start);
            if (const auto bar = row.find('|'); bar != std::string::npos) content.write(row.substr(0, bar), row.substr(bar + 1));
        }
        e().resources().setRoot(content.root());
        // Looks the product up at call time, so a test can change `catalogue` after the setup. An
        // empty result stands for a product the store does not list.
        ProductCatalogue::GetProductData.add(
            engine::Delegate<std::optional<CatalogueProduct>(const std::string&)>::callable(
                this, [this](const std::string& id) -> std::optional<CatalogueProduct> {
                    // `find` and not `[]`, which would insert a blank entry and make the product
                    // look listed from then on.
                    const auto it = catalogue.find(id);
                    if (it == catalogue.end()) return std::nullopt;
                    return it->second;
                }));
        // Plays the store without answering: the request is journalled and its completion copied,
        // since the reference may not outlast this call. The purchase stays open until `answer`
        // runs it.
        OsprelSignals::PurchaseIAPProduct.add(
            engine::Delegate<void(ProductBase&, const std::function<void(bool)>&)>::callable(
                this, [this](ProductBase& product, const std::function<void(bool)>& completion) {
                    journal.push_back("request " + product.productID);
                    pending.push_back(completion);
                }));
        IAPSignals::IAPProductPurchased.add(engine::Delegate<void(ProductBase&)>::callable(
            this, [this](ProductBase& product) { journal.push_back("purchased " + product.productID); }));
        OsprelSignals::OsprelEvent.add(engine::Delegate<void(const std::string&, const std::vector<CustomParams>&)>::callable(
            this, [this](const std::string& type, const std::vector<CustomParams>& params) {
                std::string line = type;
                for (const auto& p : params) line += " " + p.Name + "=" + std::get<std::string>(p.Value);
                journal.push_back(line);
            }));
    }

    ProductBase& product(const std::string& path) {
        auto* found = e().resources().load<ProductBase>("IAP/Products/" + path);
        if (!found) throw std::runtime_error("no test product " + path);
        return *found;
    }
    void sell(const std::string& id, std::optional<ProductType> kind) {
        if (kind) catalogue[id] = CatalogueProduct{id, *kind, "$1.99", Decimal{199, 2}, "USD", false};
        else catalogue.erase(id);
    }
    // Writes the preference directly, without a grant, so a product can be owned while the ticket
    // balance is still 0.
    void flag(const std::string& id, bool bought) {
        e().preferences().setInt(PlayerPrefsKeys::ProductIsPurchasedPrefixInt + id, bought ? 1 : 0);
    }
    bool flagged(const std::string& id) { return e().preferences().getInt(PlayerPrefsKeys::ProductIsPurchasedPrefixInt + id, 0) == 1; }
    int tickets() { return e().preferences().getInt(PlayerPrefsKeys::SkipAdsCountInt, 0); }
    // Settles the requests made so far with one verdict; with none waiting, as for an owned
    // product, it does nothing.
    void answer(bool ok) {
        // The list is emptied before the completions run, because one that asks for another
        // purchase would grow `pending` while it is being walked. A moved-from vector has no
        // guaranteed content, hence the `clear`.
        auto waiting = std::move(pending);
        pending.clear();
        for (const auto& completion : waiting) completion(ok);
    }

    testing_support::ContentFolder content;
    std::map<std::string, CatalogueProduct> catalogue;
    std::vector<std::function<void(bool)>> pending;
    Lines journal;
};

// Table rows print and name their tests by their `name`.
template <class Row>
    requires requires(const Row& r) { r.name; }
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}
constexpr auto rowName = [](const auto& info) { return std::string(info.param.name); };

struct Buy {
    const char* name;
    // None: the catalogue lacks it.
    std::optional<ProductType> kind;
    bool flaggedBefore;
    // Skips both the store request and the `iap_purchased` event, so the grant needs no answer.
    bool withoutCallbacks;
    IAPSourceEnum source;
    // None: the store has not answered yet.
    std::optional<bool> answer;
    int tickets;
    // Consumables are flagged as well; the flag alone does not mean a product cannot be bought
    // again.
    bool flaggedAfter;
    Lines journal;
};


class BuyingAProduct : public Products, public ::testing::WithParamInterface<Buy> {};

TEST_P(BuyingAProduct, GrantsFlagsAndAnnouncesOnlyWhatWasPaidFor) {
    const Buy& b = GetParam();
    sell("single", b.kind);
    flag("single", b.flaggedBefore);
    product("Single").Purchase(b.withoutCallbacks, b.source);
    if (b.answer) answer(*b.answer);
    EXPECT_EQ(tickets(), b.tickets);
    EXPECT_EQ(flagged("single"), b.flaggedAfter);
    EXPECT_EQ(journal, b.journal);
}

const Lines boughtFromStore{"request single", "purchased single", "iap_purchased iap_name=Single from=Store"};

// The flag blocks a purchase for a non-consumable and for no other kind here. An owned one is not
// even requested, so the `true` answer finds nothing waiting and the balance stays 0. A flagged
// consumable, subscription or uncatalogued product is requested and granted once more, giving 1
// ticket. A refusal leaves just the request line and no flag.
INSTANTIATE_TEST_SUITE_P(
    Rows, BuyingAProduct,
    ::testing::Values(
        Buy{"consumable", ProductType::Consumable, false, false, IAPSourceEnum::Store, true, 1, true, boughtFromStore},
        Buy{"consumable_again", ProductType::Consumable, true, false, IAPSourceEnum::Offer, true, 1, true,
            {"request single", "purchased single", "iap_purchased iap_name=Single from=Offer"}},
        Buy{"non_consumable_owned", ProductType::NonConsumable, true, false, IAPSourceEnum::Store, true, 0, true, {}},
        Buy{"non_consumable", ProductType::NonConsumable, false, false, IAPSourceEnum::Store, true, 1, true, boughtFromStore},
        Buy{"refused", ProductType::NonConsumable, false, false, IAPSourceEnum::Store, false, 0, false, {"request single"}},
        Buy{"not_answered_yet", ProductType::Consumable, false, false, IAPSourceEnum::Store, std::nullopt, 0, false,
            {"request single"}},
        Buy{"without_callbacks", ProductType::NonConsumable, false, true, IAPSourceEnum::None, std::nullopt, 1, true,
            {"purchased single"}},
        Buy{"without_callbacks_owned", ProductType::NonConsumable, true, true, IAPSourceEnum::None, std::nullopt, 0, true, {}},
        // Outside the catalogue it reads as consumable: never owned for good.
        Buy{"uncatalogued_flagged", std::nullopt, true, false, IAPSourceEnum::Store, true, 1, true, boughtFromStore},
        Buy{"subscription_flagged", ProductType::Subscription, true, false, IAPSourceEnum::Store, true, 1, true, boughtFromStore}),
    rowName);

struct BundleBuy {
    const char* name;
    ProductType bundleKind;
    bool bundleFlagged;
    bool partAFlagged;
    bool answer;
    int tickets;
    Lines journal;
};


class BuyingABundle : public Products, public ::testing::WithParamInterface<BundleBuy> {};

// The parts give 1 and 10 tickets, so 11 means each ran once; 111 would mean the bundle's own
// grant had run too. The parts are announced before the bundle.
TEST_P(BuyingABundle, GrantsEachPartOnceThenItself) {
    const BundleBuy& b = GetParam();
    sell("bundle", b.bundleKind);
    sell("part_a", ProductType::NonConsumable);
    sell("part_b", ProductType::Consumable);
    flag("bundle", b.bundleFlagged);
    flag("part_a", b.partAFlagged);
    product("Bundle").Purchase(false, IAPSourceEnum::Offer);
    answer(b.answer);
    EXPECT_EQ(tickets(), b.tickets);
    EXPECT_EQ(journal, b.journal);
    EXPECT_EQ(flagged("bundle"), b.bundleFlagged || b.tickets > 0);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Info, "PURCHASE SUCCESS"), b.tickets > 0 ? 1u : 0u);
}

// In the third row the bundle is consumable and so is sold again, but its non-consumable part_a is
// already flagged. That part is left out of both the grant and the journal: 10 tickets instead of
// 11.
INSTANTIATE_TEST_SUITE_P(
    Rows, BuyingABundle,
    ::testing::Values(
        BundleBuy{"new", ProductType::NonConsumable, false, false, true, 11,
                  {"request bundle", "purchased part_a", "purchased part_b", "purchased bundle",
                   "iap_purchased iap_name=Bundle from=Offer"}},
        BundleBuy{"owned", ProductType::NonConsumable, true, false, true, 0, {}},
        BundleBuy{"consumable_again_skips_the_owned_part", ProductType::Consumable, true, true, true, 10,
                  {"request bundle", "purchased part_b", "purchased bundle", "iap_purchased iap_name=Bundle from=Offer"}},
        BundleBuy{"refused", ProductType::NonConsumable, false, false, false, 0, {"request bundle"}}),
    rowName);

// Nothing is listed in the catalogue, so every product here reads as consumable and none is
// skipped as owned. Outer grants Bundle, whose parts give 1 + 10, and then Single with 1: 12 in
// all. A part is announced before the bundle that holds it.
TEST_F(Products, NestedBundlesGrantDepthFirstWithoutAskingTheStoreAgain) {
    product("Outer").Purchase(true, IAPSourceEnum::None);
    EXPECT_EQ(journal, (Lines{"purchased part_a", "purchased part_b", "purchased bundle", "purchased single", "purchased outer"}));
    EXPECT_EQ(tickets(), 12);
    for (const char* id : {"part_a", "part_b", "bundle", "single", "outer"}) EXPECT_TRUE(flagged(id)) << id;
}

// No content row exists for Gone. The bundle goes on to its next part and is still announced
// itself.
TEST_F(Products, ABundlePartThatDoesNotLoadIsLoggedAndTheRestIsGranted) {
    product("Broken").Purchase(true, IAPSourceEnum::None);
    EXPECT_EQ(journal, (Lines{"purchased part_b", "purchased broken"}));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "broken: the bundle's product IAP/Products/Gone does not load"), 1u);
}

TEST_F(Products, AProductWithoutAGrantIsFlaggedAnnouncedAndLogged) {
    product("Bare").Purchase(true, IAPSourceEnum::None);
    EXPECT_TRUE(flagged("bare"));
    EXPECT_EQ(journal, (Lines{"purchased bare"}));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "Bare bare has no grant action"), 1u);
}

// The completion outlives the product it was made for. It must notice this and log the id instead
// of reaching into the unloaded object, so the journal ends at the request.
TEST_F(Products, AnAnswerAfterTheProductWasUnloadedGrantsNothingAndSaysSo) {
    product("Single").Purchase(false, IAPSourceEnum::Store);
    e().resources().unloadAll();
    answer(true);
    EXPECT_EQ(tickets(), 0);
    EXPECT_EQ(journal, (Lines{"request single"}));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "single succeeded after its product was unloaded"), 1u);
}

struct RestoreRow {
    const char* name;
    std::optional<ProductType> kind;
    bool flaggedBefore;
    Lines journal;
};


class RestoringAProduct : public Products, public ::testing::WithParamInterface<RestoreRow> {};

// A restore makes no store request and sends no `iap_purchased` event, so a restored product
// leaves one journal line and a skipped one leaves none. The expected tickets and flag are derived
// from that: one line goes with 1 ticket and a set flag.
TEST_P(RestoringAProduct, RegrantsOnlyWhatIsOwnedForGoodAndNotYetFlagged) {
    const RestoreRow& r = GetParam();
    sell("single", r.kind);
    flag("single", r.flaggedBefore);
    product("Single").Restore();
    EXPECT_EQ(journal, r.journal);
    EXPECT_EQ(tickets(), r.journal.empty() ? 0 : 1);
    EXPECT_EQ(flagged("single"), r.flaggedBefore || !r.journal.empty());
}

// Subscriptions are restored like non-consumables, while consumables and uncatalogued products,
// which read as consumable, are not.
INSTANTIATE_TEST_SUITE_P(Rows, RestoringAProduct,
                         ::testing::Values(RestoreRow{"uncatalogued", std::nullopt, false, {}},
                                           RestoreRow{"consumable", ProductType::Consumable, false, {}},
                                           RestoreRow{"non_consumable", ProductType::NonConsumable, false, {"purchased single"}},
                                           RestoreRow{"non_consumable_flagged", ProductType::NonConsumable, true, {}},
                                           RestoreRow{"subscription", ProductType::Subscription, false, {"purchased single"}}),
                         rowName);

class RestoringABundle : public Products, public ::testing::WithParamInterface<RestoreRow> {};

// The consumable part_b is left out, so a restored bundle brings 1 ticket and not 11. The bundle's
// own kind and flag decide first: when it is consumable, or is already flagged, part_a is not
// touched either.
TEST_P(RestoringABundle, RegrantsItsNonConsumablePartsThenFlagsItself) {
    const RestoreRow& r = GetParam();
    sell("bundle", r.kind);
    sell("part_a", ProductType::NonConsumable);
    sell("part_b", ProductType::Consumable);
    flag("bundle", r.flaggedBefore);
    product("Bundle").Restore();
    EXPECT_EQ(journal, r.journal);
    EXPECT_EQ(tickets(), r.journal.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, RestoringABundle,
                         ::testing::Values(RestoreRow{"uncatalogued", std::nullopt, false, {}},
                                           RestoreRow{"consumable", ProductType::Consumable, false, {}},
                                           RestoreRow{"non_consumable", ProductType::NonConsumable, false,
                                                      {"purchased part_a", "purchased bundle"}},
                                           RestoreRow{"non_consumable_flagged", ProductType::NonConsumable, true, {}}),
                         rowName);

// Single gives 1 ticket and the bundle 1 through part_a, so 2 in all. part_b is not in the
// catalogue and so reads as consumable, which keeps it out of the restore.
TEST_F(Products, TheContainerRestoresEachOwnedProductOnceByItsId) {
    IAPContainer::Init();
    sell("single", ProductType::NonConsumable);
    sell("bundle", ProductType::NonConsumable);
    sell("part_a", ProductType::NonConsumable);
    // A copy that differs only in its id, so it is skipped for matching no product and not for its
    // kind.
    CatalogueProduct unknown = catalogue["single"];
    unknown.id = "unknown_id";
    const std::vector<CatalogueProduct> owned{catalogue["single"], unknown, catalogue["bundle"]};
    // A restore hands the list over twice: once as its callback, once as its event.
    IAPContainer::PurchasesRestored(owned);
    // The second pass finds the products flagged by the first, so it adds no lines or tickets.
    ProductCatalogue::PurchasesRestored.raise(owned);
    EXPECT_EQ(journal, (Lines{"purchased single", "purchased part_a", "purchased bundle"}));
    EXPECT_EQ(tickets(), 2);
}

TEST_F(Products, SpellUnlockProductsComeInNameOrder) {
    // B is written before A so that the order of creation cannot pass for name order.
    content.write("IAP/Products/SpellUnlocks/B", R"({"$type": "IAPProduct", "productID": "second"})");
    content.write("IAP/Products/SpellUnlocks/A", R"({"$type": "IAPProduct", "productID": "first"})");
    const auto unlocks = IAPContainer::GetSpellUnlockProducts();
    ASSERT_EQ(unlocks.size(), 2u);
    EXPECT_EQ(unlocks[0]->productID, "first");
    EXPECT_EQ(unlocks[1]->productID, "second");
}

struct PriceRow {
    const char* name;
    std::optional<CatalogueProduct> listed;
    std::string prefix;
    std::string price;
    ProductType kind;
    bool logged;
};


class Prices : public Products, public ::testing::WithParamInterface<PriceRow> {};

TEST_P(Prices, ComeFromTheCatalogueElseTwoCentsAndAnError) {
    const PriceRow& r = GetParam();
    if (r.listed) catalogue["single"] = *r.listed;
    const ProductBase& single = product("Single");
    EXPECT_EQ(single.GetCurrencyPrefix(), r.prefix);
    EXPECT_EQ(single.GetPrice().ToString(), r.price);
    EXPECT_EQ(single.GetProductType(), r.kind);
    // The three reads above may log the missing product once between them, not once each.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "Single single Product couldnt fetched!"), r.logged ? 1u : 0u);
}

// The euro row shows that the price comes from the decimal, not from the display text: 990 at
// scale 3 prints as `0.990`, keeping its last zero. Its prefix is the currency code, whereas the
// dollar row gives the `$` sign.
INSTANTIATE_TEST_SUITE_P(
    Rows, Prices,
    ::testing::Values(PriceRow{"uncatalogued", std::nullopt, "$", "0.02", ProductType::Consumable, true},
                      PriceRow{"dollars", CatalogueProduct{"single", ProductType::NonConsumable, "$1.99", Decimal{199, 2}, "USD", false},
                               "$", "1.99", ProductType::NonConsumable, false},
                      PriceRow{"euros", CatalogueProduct{"single", ProductType::Consumable, "0,99 €", Decimal{990, 3}, "EUR", false},
                               "EUR", "0.990", ProductType::Consumable, false}),
    rowName);

// A `Decimal` is a whole number and a count of decimal places, so `4.990` becomes 4990 and 3 and
// prints with its zero again.
TEST(DecimalPrices, KeepTheirScaleBothWays) {
    struct Row {
        const char* text;
        std::optional<Decimal> value;
    };
    // A comma, an empty text, a missing digit on either side of the point and an exponent are all
    // refused. So is the 19-digit number, even though it would fit in 64 signed bits.
    for (const Row& row : {Row{"0.02", Decimal{2, 2}}, Row{"12", Decimal{12, 0}}, Row{"4.990", Decimal{4990, 3}},
                           Row{"-1.5", Decimal{-15, 1}}, Row{"1,99", std::nullopt}, Row{"", std::nullopt}, Row{".5", std::nullopt},
                           Row{"5.", std::nullopt}, Row{"1e3", std::nullopt}, Row{"1234567890123456789", std::nullopt}}) {
        EXPECT_EQ(Decimal::Parse(row.text), row.value) << row.text;
        if (row.value) {
            EXPECT_EQ(row.value->ToString(), row.text);
        }
    }
    // 5 at scale 3 has fewer digits than places, so zeros are filled in, and the minus sign must
    // stay in front of them.
    EXPECT_EQ((Decimal{5, 3}.ToString()), "0.005");
    EXPECT_EQ((Decimal{-5, 3}.ToString()), "-0.005");
    EXPECT_DOUBLE_EQ((Decimal{199, 2}.ToDouble()), 1.99);
}

}  // namespace

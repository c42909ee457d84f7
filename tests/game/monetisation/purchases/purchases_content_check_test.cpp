/*
 * Checks that the content validator accepts the shipped products and reports a single, well-worded
 * problem for each way of breaking them. A test case edits a copy of the content, runs the
 * validator over it and keeps just the problems of the product check. The breaks are built so that
 * one rule is violated at a time, which often means changing the catalogue and the store's price
 * list together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/data/json_value.h"
#include "game/foundation/data/content_validator.h"
#include "support/shipped_content.h"

namespace {

using engine::Json;
using hexring::ContentValidator;
using testing_support::ContentFolder;

// Searching backwards from position 0 can match only at the start, so this keeps the problems that
// begin with the prefix; findings of other checks do not disturb the counts.
std::vector<std::string> productProblems() {
    std::vector<std::string> found;
    for (const auto& problem : ContentValidator::Run()) {
        if (problem.rfind("IAPProducts: ", 0) == 0) found.push_back(problem);
    }
    return found;
}

// The catalogue names its entries under "ProductID" and the price list under "id", which is why
// the helpers below take the member's name.
constexpr const char* settings = "Kelvaro/KelvaroSettings";
constexpr const char* store = "Store/StoreCatalogue";

// The entry of `id` in a list of objects that name it under `member`.
Json& entryOf(Json& list, const char* member, const std::string& id) {
    // Returns the first match by reference, so a caller can change the entry in place. An unknown
    // id throws: a break whose target has gone from the shipped content then fails loudly instead
    // of changing nothing.
    for (auto& entry : list) {
        if (entry.value(member, "") == id) return entry;
    }
    throw std::runtime_error("no entry " + id);
}

void eraseEntry(Json& list, const char* member, const std::string& id) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->value(member, "") == id) {
            // Erasing invalidates the iterator, so the function leaves at once; of two entries
            // with the same id, the second would stay.
            list.erase(it);
            return;
        }
    }
    throw std::runtime_error("no entry " + id);
}

void editAction(ContentFolder& c, const std::string& name, const std::function<void(Json&)>& change) {
    c.edit("IAP/Actions/" + name, change);
}

// One way to damage the content. The parts in `reported` are matched separately, so wording
// between them may change without touching the case.
struct Break {
    const char* name;
    std::function<void(ContentFolder&)> change;
    // Parts of the one problem expected.
    std::vector<std::string> reported;
};

// Found by the test framework when it prints a parameter, so a failing case shows its name rather
// than the raw bytes of the struct.
void PrintTo(const Break& b, std::ostream* os) { *os << b.name; }

// Serves the plain test as well as the parameterised one; GetParam() is valid only in the latter.
class ProductContent : public testing_support::ShippedContentCopy, public ::testing::WithParamInterface<Break> {};

TEST_F(ProductContent, TheShippedProductsAreCataloguedPricedAndGrantWhatExists) {
    // Adds one failure per problem instead of comparing a count, so a single run lists everything
    // wrong with the shipped products.
    for (const auto& problem : productProblems()) ADD_FAILURE() << problem;
}

TEST_P(ProductContent, OneBreakIsReportedOnce) {
    // The edit has to come before the validator runs, as the problems are collected from the
    // content as it then stands.
    GetParam().change(content);
    const auto problems = productProblems();
    // Fatal on purpose: the next line reads the first problem, which must exist. An exact count
    // also catches a break that sets off a second rule.
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    for (const auto& part : GetParam().reported) EXPECT_NE(problems[0].find(part), std::string::npos) << problems[0];
}

// Number cases sit just outside their range where they can. Wands run from 1 to 4, so 5 and 0 are
// tried; an unlock order of 8 has entries 0 to 7, so 8 is the first one past it. Coins may reach
// 2147483647, the largest signed 32-bit value, and the case with one more needs a 64-bit literal
// to reach the file unchanged. The name of each case becomes part of the test's name, so it may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Content, ProductContent,
    ::testing::Values(
        // The medium pack's catalogue and store entries go with it, so only the shared id is left.
        Break{"shared_id",
              [](auto& c) {
                  c.edit("IAP/Products/CoinPackMedium", [](Json& d) { d["productID"] = "coin_pack_small"; });
                  c.edit(settings, [](Json& d) { eraseEntry(d["Products"], "ProductID", "coin_pack_medium"); });
                  c.edit(store, [](Json& d) { eraseEntry(d["products"], "id", "coin_pack_medium"); });
              },
              {"'coin_pack_small'", "shares its id"}},
        Break{"not_catalogued",
              [](auto& c) {
                  // Removed from the price list too; otherwise its price would be reported as one
                  // that the catalogue lacks, and the count would be two.
                  c.edit(settings, [](Json& d) { eraseEntry(d["Products"], "ProductID", "no_ads"); });
                  c.edit(store, [](Json& d) { eraseEntry(d["products"], "id", "no_ads"); });
              },
              {"'no_ads'", "not in the catalogue"}},
        Break{"catalogued_twice",
              [](auto& c) {
                  // Appends a copy of an existing entry, so kind and price still fit and the
                  // repetition is all that is wrong.
                  c.edit(settings, [](Json& d) { d["Products"].push_back(entryOf(d["Products"], "ProductID", "no_ads")); });
              },
              {"lists 'no_ads' twice"}},
        Break{"other_kind",
              [](auto& c) { c.edit(settings, [](Json& d) { entryOf(d["Products"], "ProductID", "wand_3")["ProductType"] = 0; }); },
              {"'wand_3'", "kind 1", "sells it as 0"}},
        Break{"catalogued_without_product",
              [](auto& c) {
                  // The invented product is given a price as well, because a catalogue entry
                  // without one is a problem of its own.
                  c.edit(settings, [](Json& d) { d["Products"].push_back({{"ProductID", "ghost"}, {"ProductType", 0}}); });
                  c.edit(store, [](Json& d) {
                      d["products"].push_back({{"id", "ghost"}, {"priceText", "$1"}, {"price", "1"}, {"isoCode", "USD"}});
                  });
              },
              {"'ghost', which no product has"}},
        Break{"unpriced",
              [](auto& c) { c.edit(store, [](Json& d) { eraseEntry(d["products"], "id", "wizard_bundle"); }); },
              {"'wizard_bundle'", "no price in Store/StoreCatalogue.json"}},
        Break{"priced_twice",
              [](auto& c) { c.edit(store, [](Json& d) { d["products"].push_back(entryOf(d["products"], "id", "gold_chest")); }); },
              {"'gold_chest' is there twice"}},
        Break{"price_with_a_comma",
              [](auto& c) { c.edit(store, [](Json& d) { entryOf(d["products"], "id", "no_ads")["price"] = "4,99"; }); },
              {"'no_ads'", "'4,99', no decimal"}},
        Break{"no_price_text",
              [](auto& c) { c.edit(store, [](Json& d) { entryOf(d["products"], "id", "no_ads")["priceText"] = ""; }); },
              {"'no_ads' has no price text"}},
        Break{"not_in_dollars",
              [](auto& c) { c.edit(store, [](Json& d) { entryOf(d["products"], "id", "no_ads")["isoCode"] = "EUR"; }); },
              {"'no_ads' is not priced in USD"}},
        Break{"priced_but_not_catalogued",
              [](auto& c) {
                  // Here just the price list is extended, the reverse of the "unpriced" case,
                  // where an entry is taken from it.
                  c.edit(store, [](Json& d) {
                      d["products"].push_back({{"id", "stale"}, {"priceText", "$1"}, {"price", "1"}, {"isoCode", "USD"}});
                  });
              },
              {"prices 'stale', which the catalogue lacks"}},
        Break{"no_grant", [](auto& c) { c.edit("IAP/Products/TicketPack", [](Json& d) { d["onPurchased"] = nullptr; }); },
              {"'skip_ads_pack' (TicketPack) has no grant action"}},
        Break{"grant_gone", [](auto& c) { c.remove("IAP/Actions/Wand3"); }, {"'wand_3'", "'IAP/Actions/Wand3' does not load"}},
        Break{"bundle_holding_itself",
              [](auto& c) {
                  // The bundle's own path is added to its parts. Following parts without noting
                  // where the walk has been would never end on this, so the check has to recognise
                  // the loop and report it once.
                  c.edit("IAP/Products/Bundles/StarterBundle",
                         [](Json& d) { d["products"].push_back("IAP/Products/Bundles/StarterBundle"); });
              },
              {"'starter_bundle'", "holds itself"}},
        Break{"bundle_part_gone",
              [](auto& c) {
                  // The path is added next to the bundle's real parts, so the bundle is not empty
                  // and just the missing part is reported. The later empty-bundle case covers the
                  // other situation.
                  c.edit("IAP/Products/Bundles/NoAdsBundle", [](Json& d) { d["products"].push_back("IAP/Products/Gone"); });
              },
              {"'no_ads_bundle'", "'IAP/Products/Gone', which does not load"}},
        Break{"empty_bundle", [](auto& c) { c.edit("IAP/Products/Bundles/WizardBundle", [](Json& d) { d["products"] = Json::array(); }); },
              {"'wizard_bundle'", "a bundle of nothing"}},
        Break{"unknown_chest", [](auto& c) { editAction(c, "GoldChest", [](Json& d) { d["chestId"] = "tin_chest"; }); },
              {"'GoldChest'", "'tin_chest', which no chest has"}},
        Break{"wand_past_the_last", [](auto& c) { editAction(c, "Wand4", [](Json& d) { d["wandId"] = 5; }); },
              {"'Wand4' unlocks wand 5", "1 to 4"}},
        Break{"first_wand", [](auto& c) { editAction(c, "Wand2", [](Json& d) { d["wandId"] = 0; }); }, {"'Wand2' unlocks wand 0"}},
        // Not sold in the spell book, so only the range speaks.
        Break{"unlock_past_the_order",
              [](auto& c) { c.write("IAP/Actions/Probe", R"({"$type": "IAPActionSpellUnlock", "unlockIndex": 8})"); },
              {"'Probe' unlocks entry 8 of an unlock order of 8"}},
        Break{"unlock_out_of_its_place", [](auto& c) { editAction(c, "SpellUnlock2", [](Json& d) { d["unlockIndex"] = 3; }); },
              {"'spell_unlock_2'", "entry 2 of the spell book but unlocks entry 3"}},
        Break{"unknown_remote_key", [](auto& c) { editAction(c, "TicketPack", [](Json& d) { d["RemoteKey"] = "ticket_pack_amount"; }); },
              {"'TicketPack' reads the remote key 'ticket_pack_amount'"}},
        Break{"no_coins", [](auto& c) { editAction(c, "CoinPackSmall", [](Json& d) { d["money"] = 0; }); },
              {"'CoinPackSmall' grants 0, outside 1 to 2147483647"}},
        Break{"coins_past_32_bits", [](auto& c) { editAction(c, "CoinPackLarge", [](Json& d) { d["money"] = 2147483648LL; }); },
              {"'CoinPackLarge' grants 2147483648"}},
        Break{"no_tickets", [](auto& c) { editAction(c, "TicketPack", [](Json& d) { d["skipAdsCount"] = -3; }); },
              {"'TicketPack' grants -3"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

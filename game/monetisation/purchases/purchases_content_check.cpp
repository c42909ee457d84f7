// Every product the game sells must be in the store's catalogue with a price, and grant
// something that exists: a chest, a wand, an unlock-order entry, an amount a remote key may
// override. A product that grants nothing takes the player's money for nothing.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/kelvaro_settings.h"
#include "engine/data/file_system.h"
#include "engine/data/json_reader.h"
#include "engine/engine.h"
#include "game/foundation/config/assets/chests_remote_config.h"
#include "game/foundation/config/assets/iap_product_remote_config.h"
#include "game/foundation/config/assets/spell_unlock_order_remote_config.h"
#include "game/foundation/config/first_remote_config.h"
#include "game/foundation/data/content_validator.h"
#include "game/monetisation/purchases/decimal.h"
#include "game/monetisation/purchases/i_countable.h"
#include "game/monetisation/purchases/iap_action_chest_give.h"
#include "game/monetisation/purchases/iap_action_claim.h"
#include "game/monetisation/purchases/iap_action_money.h"
#include "game/monetisation/purchases/iap_action_skip_ads.h"
#include "game/monetisation/purchases/iap_action_spell_unlock.h"
#include "game/monetisation/purchases/iap_action_wand_unlock.h"
#include "game/monetisation/purchases/iap_bundle.h"
#include "game/monetisation/purchases/iap_container.h"
#include "game/monetisation/purchases/iap_product.h"
#include "game/progression/chests/chest_manager.h"
#include "game/run/combat/spell_scroll_controller.h"

namespace hexring {
namespace {

using Report = ContentValidator::Report;

// Relative to the resource root, since the file is read straight from disk and not loaded as an
// asset.
constexpr const char* storeCataloguePath = "Store/StoreCatalogue.json";
// The spell book shows no store card on the first two entries of the unlock order.
constexpr int firstSoldUnlock = 2;

engine::Resources& resources() { return engine::Engine::current().resources(); }

// Gives the id and the asset name together, so that two products sharing an id can still be told
// apart in a message.
std::string named(const ProductBase& product) { return "the product '" + product.productID + "' (" + product.name() + ")"; }

// The kinds of the studio settings' catalogue by id.
std::map<std::string, engine::ProductType> Catalogue(Report& report) {
    std::map<std::string, engine::ProductType> kinds;
    const auto* settings = resources().load<kelvaro::KelvaroSettings>(kelvaro::KelvaroSettings::resourcePath);
    // The empty map lets the run go on, at the price of follow-up reports: each product with an id
    // is then also reported as not in the catalogue.
    if (!settings) {
        report.problem(std::string(kelvaro::KelvaroSettings::resourcePath) + " does not load");
        return kinds;
    }
    for (const auto& entry : settings->Products) {
        // emplace keeps the first entry of an id and refuses the second, so the kind of a product
        // is later compared with the first one listed.
        if (!kinds.emplace(entry.ProductID, entry.ProductType).second)
            report.problem("the catalogue lists '" + entry.ProductID + "' twice");
    }
    return kinds;
}

// The ids the store prices, each checked for a price it can show and sell at.
std::set<std::string> PricedIds(Report& report) {
    std::set<std::string> ids;
    const auto text = engine::FileSystem::readFile(resources().root() / storeCataloguePath);
    // As with the catalogue, an empty set lets the other checks run; products that agree with the
    // catalogue are then reported as having no price too.
    if (!text) {
        report.problem(std::string(storeCataloguePath) + " does not read");
        return ids;
    }
    engine::Json document;
    // A parse error becomes one line of the report here, so that it does not end the whole check.
    try {
        document = engine::JsonReader::parse(*text);
    } catch (const std::exception& failure) {
        report.problem(std::string(storeCataloguePath) + " does not read: " + failure.what());
        return ids;
    }
    // A document that is not an object takes end() and so shares the report of one without the
    // list. The end test must stay first, because the iterator may not be dereferenced there.
    const auto products = document.is_object() ? document.find("products") : document.end();
    if (products == document.end() || !products->is_array()) {
        report.problem(std::string(storeCataloguePath) + " has no \"products\" list");
        return ids;
    }
    for (const auto& entry : *products) {
        // Reads one string member of the entry. A missing member, a value of another type and an
        // entry that is no object all give an empty string, so a price written as the number 4.99
        // reads as empty, not as "4.99".
        const auto text = [&](const char* member) {
            const auto it = entry.is_object() ? entry.find(member) : entry.end();
            return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        const std::string id = text("id");
        const std::string owner = std::string(storeCataloguePath) + " entry '" + id + "'";
        // Without an id the further messages could not say which entry they mean, so the entry is
        // left at that.
        if (id.empty()) {
            report.problem(std::string(storeCataloguePath) + " has an entry without an id");
            continue;
        }
        // The id counts as priced before its price is looked at. An entry with a bad price is thus
        // reported here for what is wrong with it, and not again as a product without a price.
        if (!ids.insert(id).second) report.problem(owner + " is there twice");
        if (text("priceText").empty()) report.problem(owner + " has no price text");
        if (!Decimal::Parse(text("price"))) report.problem(owner + " has the price '" + text("price") + "', no decimal");
        if (text("isoCode") != "USD") report.problem(owner + " is not priced in USD");
    }
    return ids;
}

// A bundle that holds itself, however deep, would grant for ever.
bool HoldsItself(const IAPBundle& bundle, const ProductBase& inner, std::set<const ProductBase*>& seen) {
    // Walks the contents depth first, looking for the bundle it started from. With A holding B and
    // B holding A, the call for A goes into B, meets A there and returns true. A product that is
    // no bundle ends its branch.
    const auto* nested = dynamic_cast<const IAPBundle*>(&inner);
    // Stops the walk at a bundle already visited, without which a ring beside the starting one
    // would recurse for ever. If A holds B, and B and C hold each other, the walk from A ends with
    // false; the ring shows when B or C is itself the start.
    if (!nested || !seen.insert(nested).second) return false;
    for (const auto& content : nested->GetProducts()) {
        const ProductBase* product = content.get();
        if (product == &bundle || (product && HoldsItself(bundle, *product, seen))) return true;
    }
    return false;
}

// Checks what hangs directly on one product. A bundle is judged by its contents alone and returns
// before its own action is looked at; for another product the action is put in `actions`, to be
// checked once all products are through. Null is never put there.
void CheckGrant(Report& report, const ProductBase& product, std::vector<const IAPActionBase*>& actions) {
    if (const auto* bundle = dynamic_cast<const IAPBundle*>(&product)) {
        if (bundle->GetProducts().empty()) report.problem(named(product) + " is a bundle of nothing");
        for (const auto& content : bundle->GetProducts()) {
            if (!content.get()) report.problem(named(product) + " holds '" + content.path() + "', which does not load");
        }
        // A new set for each bundle, since what one walk has visited says nothing about a walk
        // with another start.
        std::set<const ProductBase*> seen;
        if (HoldsItself(*bundle, *bundle, seen)) report.problem(named(product) + " holds itself");
        return;
    }
    // A null action has two causes, which the message keeps apart: the reference was left empty,
    // or it holds a path that does not load, which is then quoted.
    const IAPActionBase* action = product.onPurchased.get();
    if (!action) {
        report.problem(named(product) + " has no grant action" +
                       (product.onPurchased.empty() ? "" : " ('" + product.onPurchased.path() + "' does not load)"));
        return;
    }
    actions.push_back(action);
}

// What a grant action may point at, gathered once so that checking an action is only a lookup. The
// zeros are strict: with no unlock entries or no wands, every index or wand id is out of range.
struct Known {
    std::set<std::string> chests;
    std::set<std::string> amountKeys;
    int unlockEntries = 0;
    int topWand = 0;
};

// Collects chest ids from both the remote configuration's defaults and the chest assets, because a
// grant may name a chest of either. A configuration that is not found leaves its part empty, and
// the grants that depend on it are then reported.
Known KnownTargets() {
    Known known;
    if (const auto* config = FirstRemoteConfig<ChestsRemoteConfig>()) {
        for (const auto& chest : config->defaultProperties.chestConfigs) known.chests.insert(chest.chestId);
    }
    for (const auto* chest : resources().loadAll<ChestSo>(ChestManager::ChestsFolder)) known.chests.insert(chest->chestId);
    if (const auto* config = FirstRemoteConfig<IAPProductRemoteConfig>()) {
        for (const auto& amount : config->defaultProperties.productAmounts) known.amountKeys.insert(amount.productKey);
    }
    if (const auto* config = FirstRemoteConfig<SpellUnlockOrderRemoteConfig>())
        known.unlockEntries = static_cast<int>(config->defaultProperties.spellUnlockOrders.size());
    known.topWand = SpellScrollController::TopWandLevel();
    return known;
}

// Takes 64 bits so that a larger amount is compared before it could be narrowed. 1 and 2147483647
// pass; 0 and 2147483648 are reported.
void CheckAmount(Report& report, const std::string& owner, std::int64_t amount) {
    if (amount < 1 || amount > std::numeric_limits<std::int32_t>::max())
        report.problem(owner + " grants " + std::to_string(amount) + ", outside 1 to 2147483647");
}

// The casts are tried one after another without else, since an action can be countable and of a
// concrete kind at once and then needs both checks.
void CheckAction(Report& report, const IAPActionBase& action, const Known& known) {
    const std::string owner = "the grant '" + action.name() + "'";
    if (const auto* countable = dynamic_cast<const ICountable*>(&action)) {
        const std::string key = countable->RemoteKey();
        // An empty key is allowed and skipped; only a key that is set must match a product amount.
        if (!key.empty() && !known.amountKeys.count(key))
            report.problem(owner + " reads the remote key '" + key + "', which no product amount has");
    }
    if (const auto* money = dynamic_cast<const IAPActionMoney*>(&action)) CheckAmount(report, owner, money->money);
    if (const auto* tickets = dynamic_cast<const IAPActionSkipAds*>(&action)) CheckAmount(report, owner, tickets->skipAdsCount);
    if (const auto* claim = dynamic_cast<const IAPActionClaim*>(&action)) CheckAmount(report, owner, claim->claimValue);
    if (const auto* chest = dynamic_cast<const IAPActionChestGive*>(&action); chest && !known.chests.count(chest->chestId))
        report.problem(owner + " queues the chest '" + chest->chestId + "', which no chest has");
    // Entries count from 0, so the size itself is already outside: in an order of 12 entries 0 to
    // 11 pass and 12 is reported.
    if (const auto* unlock = dynamic_cast<const IAPActionSpellUnlock*>(&action);
        unlock && (unlock->unlockIndex < 0 || unlock->unlockIndex >= known.unlockEntries)) {
        report.problem(owner + " unlocks entry " + std::to_string(unlock->unlockIndex) + " of an unlock order of " +
                       std::to_string(known.unlockEntries));
    }
    // Wand ids count from 1 and the top level is included: with a top level of 3, the ids 1, 2 and
    // 3 pass, while 0 and 4 are reported.
    if (const auto* wand = dynamic_cast<const IAPActionWandUnlock*>(&action); wand && (wand->wandId < 1 || wand->wandId > known.topWand))
        report.problem(owner + " unlocks wand " + std::to_string(wand->wandId) + "; the wands above the first are 1 to " +
                       std::to_string(known.topWand));
}

// The spell book gives product i of the folder to entry i + 2 of the unlock order.
void CheckSpellUnlockOrder(Report& report) {
    // The position in this list is what is being tested, so it must be the list as the container
    // orders it, neither sorted nor filtered here.
    const auto products = IAPContainer::GetSpellUnlockProducts();
    for (std::size_t i = 0; i < products.size(); ++i) {
        const ProductBase* product = products[i].get();
        const auto* unlock = dynamic_cast<const IAPActionSpellUnlock*>(product->onPurchased.get());
        // The third product has i = 2 and must therefore unlock entry 4.
        const int entry = static_cast<int>(i) + firstSoldUnlock;
        // A product without an action gives a null `unlock` as well, because dynamic_cast passes
        // null through, and so lands in the second branch.
        if (unlock && unlock->unlockIndex != entry) {
            report.problem(named(*product) + " stands at entry " + std::to_string(entry) + " of the spell book but unlocks entry " +
                           std::to_string(unlock->unlockIndex));
        } else if (!unlock) {
            report.problem(named(*product) + " is in " + IAPContainer::SpellUnlocksFolder + " but unlocks no spell");
        }
    }
}

// Holds three lists against each other, the product assets, the catalogue and the store prices, in
// both directions, and then checks the grant actions. The products go first because their loop
// fills both `ids` and `actions`, which the later steps read.
const ContentCheck productsCheck("IAPProducts", [](Report& report) {
    const auto products = resources().loadAll<ProductBase>(IAPContainer::ProductsFolder);
    // Stops here, as going on would only add one report for each catalogue entry that has no
    // product.
    if (products.empty()) return report.problem(std::string("no product under ") + IAPContainer::ProductsFolder);
    const auto catalogue = Catalogue(report);
    const auto priced = PricedIds(report);

    std::set<std::string> ids;
    std::vector<const IAPActionBase*> actions;
    for (const auto* product : products) {
        // The product cannot be matched to anything without an id. Its action is still checked if
        // it lies under the products folder, through the second loadAll below.
        if (product->productID.empty()) {
            report.problem("the product " + product->name() + " has no id");
            continue;
        }
        // The second product of a shared id is still checked to the end, as its kind and its grant
        // may differ from the first one's.
        if (!ids.insert(product->productID).second) report.problem(named(*product) + " shares its id with another product");
        const auto kind = catalogue.find(product->productID);
        // Reports only the first mismatch of a product: a wrong kind hides a missing price until
        // the kind agrees.
        if (kind == catalogue.end()) {
            report.problem(named(*product) + " is not in the catalogue");
        } else if (kind->second != product->productType) {
            report.problem(named(*product) + " is of kind " + std::to_string(static_cast<int>(product->productType)) +
                           " but the catalogue sells it as " + std::to_string(static_cast<int>(kind->second)));
        } else if (!priced.count(product->productID)) {
            report.problem(named(*product) + " has no price in " + storeCataloguePath);
        }
        CheckGrant(report, *product, actions);
    }
    // The other direction: the loop above starts from products and cannot see a catalogue entry
    // that none of them has.
    for (const auto& [id, kind] : catalogue) {
        if (!ids.count(id)) report.problem("the catalogue lists '" + id + "', which no product has");
    }
    for (const auto& id : priced) {
        if (!catalogue.count(id)) report.problem(std::string(storeCataloguePath) + " prices '" + id + "', which the catalogue lacks");
    }

    // Adds the actions in the folder that no product refers to. The ones collected from products
    // stay necessary, since a reference may lead outside the folder.
    for (const auto* action : resources().loadAll<IAPActionBase>(IAPContainer::ProductsFolder)) actions.push_back(action);
    const Known known = KnownTargets();
    std::set<const IAPActionBase*> checked;
    for (const auto* action : actions) {
        // An action shared by products, or found both by reference and in the folder, is in the
        // list several times; the set of addresses lets it be checked once.
        if (checked.insert(action).second) CheckAction(report, *action, known);
    }
    CheckSpellUnlockOrder(report);
});

}  // namespace
}  // namespace hexring

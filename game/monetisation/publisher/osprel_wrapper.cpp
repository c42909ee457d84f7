/*
 * Forwards the game's signals to the analytics journal and runs store purchases. Init assigns the
 * handlers, so signals raised earlier do not reach them. Events and level records pass through
 * CustomParamConverter, which filters the parameters and adds the chapter, while transactions go
 * to the journal directly. A purchase goes to PurchaseManager, whose answer triggers the revenue
 * record and then the caller's result.
 */
#include "game/monetisation/publisher/osprel_wrapper.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/startup_hooks.h"
#include "engine/services/store_product.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/monetisation/purchases/product_base.h"
#include "game/monetisation/purchases/purchase_manager.h"
#include "game/run/level_manager.h"

namespace hexring {
namespace {

using Param = engine::AnalyticsJournal::Param;

const engine::StartupHook initHook(engine::StartupPhase::AfterSceneLoad, "OsprelWrapper.Init", &OsprelWrapper::Init);

engine::AnalyticsJournal& journal() { return engine::Engine::current().analytics(); }

// Replaces in place, so a repeated name keeps its first position: a=1, b=2, a=3 ends as a=3, b=2.
void set(std::vector<Param>& out, const std::string& name, std::variant<std::string, int, double> value) {
    auto it = std::find_if(out.begin(), out.end(), [&](const Param& p) { return p.name == name; });
    if (it != out.end()) it->value = std::move(value);
    else out.push_back({name, std::move(value)});
}

// The value as the type it claims to be; nothing when it holds another.
std::optional<std::variant<std::string, int, double>> typedValue(const CustomParams& param) {
    // get_if gives null on a mismatch instead of throwing, so a parameter marked Int that holds a
    // string falls through to nullopt.
    switch (param.Type) {
        case CustomParams::ParamType::String:
            if (const auto* text = std::get_if<std::string>(&param.Value)) return *text;
            break;
        case CustomParams::ParamType::Int:
            if (const auto* whole = std::get_if<int>(&param.Value)) return *whole;
            break;
        case CustomParams::ParamType::Double:
            if (const auto* real = std::get_if<double>(&param.Value)) return *real;
            break;
    }
    return std::nullopt;
}

}  // namespace

void OsprelWrapper::Init() {
    OsprelSignals::PurchaseIAPProduct.assign(&OsprelWrapper::PurchaseIAPProduct);
    OsprelSignals::LogLevelStarted.assign(&OsprelWrapper::LogLevelStarted);
    OsprelSignals::LogLevelSucceeded.assign(&OsprelWrapper::LogLevelSucceeded);
    OsprelSignals::OsprelEvent.assign(&OsprelWrapper::OsprelEvent);
    OsprelSignals::Transaction.assign(&OsprelWrapper::Transaction);
    OsprelSignals::ShowPrivacyPolicy.assign(&OsprelWrapper::ShowPrivacyPolicy);
}

// Counts from 1: with no saved count it is 1, and after four successes it is 5.
int OsprelWrapper::Chapter() {
    return engine::Engine::current().preferences().getInt(PlayerPrefsKeys::SuccessLevelCountInt, 0) + 1;
}

std::vector<Param> OsprelWrapper::CustomParamConverter(const std::vector<CustomParams>& parameters) {
    std::vector<Param> out;
    // The extra place is for "chapter", which is added even when the list is empty. A caller's own
    // "chapter" is overwritten by it.
    out.reserve(parameters.size() + 1);
    for (const CustomParams& param : parameters) {
        if (auto value = typedValue(param)) set(out, param.Name, std::move(*value));
    }
    set(out, "chapter", Chapter());
    return out;
}

void OsprelWrapper::OsprelEvent(const std::string& type, const std::vector<CustomParams>& parameters) {
    journal().customEvent(type, LevelManager::AnalyticsLevel(), CustomParamConverter(parameters));
}

// Level records use the level passed in, whereas events and transactions ask LevelManager for
// theirs.
void OsprelWrapper::LogLevelStarted(int level) { journal().levelStarted(level, CustomParamConverter({})); }

void OsprelWrapper::LogLevelSucceeded(int level, const std::vector<CustomParams>& parameters) {
    journal().levelCompleted(level, CustomParamConverter(parameters));
}

void OsprelWrapper::Transaction(const std::string& type, std::int64_t amount, std::int64_t finalAmount,
                                const std::string& source) {
    journal().transaction(type, LevelManager::AnalyticsLevel(), amount, finalAmount, source);
}

void OsprelWrapper::ShowPrivacyPolicy() { journal().privacyView(); }

void OsprelWrapper::PurchaseIAPProduct(ProductBase& product, const std::function<void(bool)>& result) {
    // A purchase already under way refuses this one at once with false, without touching the
    // store.
    if (PurchaseManager::purchaseProgress() == PurchaseProgress::Busy) {
        if (result) result(false);
        return;
    }
    // Looked up before buying and kept by value, so the revenue uses the price known when the
    // purchase began; the product handed to the callback is ignored.
    const std::optional<CatalogueProduct> catalogued = PurchaseManager::GetProductData(product.productID);
    // The token is copied out because the answer may come after `product`, held only by reference,
    // is gone.
    PurchaseManager::BuyProduct(product.productID, [token = product.token, catalogued, result](
                                                       bool ok, const std::optional<CatalogueProduct>&) {
        engine::Log::info("BUY PRODUCT AAA");
        if (!ok) {
            if (result) result(false);
            return;
        }
        // A product missing from the catalogue sends no revenue but is still granted, since
        // result(true) does not depend on it.
        if (catalogued) {
            // The price crosses as text: 99 at scale 2 becomes "0.99".
            SendRevenue(token, engine::StoreProduct{catalogued->id, catalogued->kind, catalogued->priceText,
                                                    catalogued->price.ToString(), catalogued->isoCode, catalogued->owned});
        }
        if (result) result(true);
    });
}

void OsprelWrapper::SendRevenue(const std::string& token, const engine::StoreProduct& product) {
    journal().revenue(token, product.priceValue(), product.isoCode);
}

}  // namespace hexring

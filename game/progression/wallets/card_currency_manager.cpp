/*
 * Keeps a count per card type in two places: a saved one in the preferences and a shown one in a
 * vector in memory. AddCardSave raises the saved count and reports the transaction, AddCard raises
 * the shown count and signals it, and neither touches the other's copy. SpendCard tests the saved
 * count, then lowers both. The vector is indexed by the numeric value of the card type, so a type
 * goes through indexOf before it is used there.
 */
#include "game/progression/wallets/card_currency_manager.h"

#include <cstddef>
#include <optional>

#include "engine/engine.h"
#include "engine/log.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/currency_signals.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/progression/wallets/negative_cost.h"
#include "game/progression/wallets/saturating.h"

namespace hexring {
namespace {

engine::Preferences& prefs() { return engine::Engine::current().preferences(); }

constexpr std::size_t typeCount = EnumNames<UpgradeCardType>::entries.size();

// A card type from saved or remote data may lie outside the list.
std::optional<std::size_t> indexOf(UpgradeCardType type) {
    const auto index = static_cast<std::size_t>(type);
    if (static_cast<int>(type) >= 0 && index < typeCount) return index;
    engine::Log::error("No card wallet for card type " + std::to_string(static_cast<int>(type)));
    return std::nullopt;
}

std::string transactionType(UpgradeCardType type) { return "card" + std::string(ToString(type)); }

void setSaved(UpgradeCardType type, int value) { prefs().setInt(PlayerPrefsKeys::CardCurrency(type), value); }

int savedCount(UpgradeCardType type) { return prefs().getInt(PlayerPrefsKeys::CardCurrency(type), 0); }

}  // namespace

std::vector<int>& CardCurrencyManager::CardCurrencyValues() {
    static std::vector<int> values = [] {
        std::vector<int> loaded;
        // Filled in the order of the entries but read by enum value, so the entries have to run
        // from 0 upwards without gaps.
        for (const auto& entry : EnumNames<UpgradeCardType>::entries) loaded.push_back(savedCount(entry.value));
        return loaded;
    }();
    return values;
}

int CardCurrencyManager::CardCount(UpgradeCardType type) {
    const auto index = indexOf(type);
    return index ? CardCurrencyValues()[*index] : 0;
}

int CardCurrencyManager::CardCountPlayerPrefs(UpgradeCardType type) {
    // Loads the shown balances although only the saved count is returned: a caller that goes on to
    // write the preference must not have its own write picked up by the first load.
    CardCurrencyValues();
    return savedCount(type);
}

void CardCurrencyManager::AddCard(UpgradeCardType type, int amount) {
    const auto index = indexOf(type);
    if (!index) return;
    int& shown = CardCurrencyValues()[*index];
    shown = SaturatingAdd(shown, amount);
    CurrencySignals::CardValueChanged.raise(type, shown);
}

// The shown balances are read before the first save, so a reward saved first is not shown twice.
void CardCurrencyManager::AddCardSave(const std::string& source, UpgradeCardType type, int amount) {
    CardCurrencyValues();
    if (!indexOf(type)) return;
    const int saved = SaturatingAdd(CardCountPlayerPrefs(type), amount);
    // With 3 saved, 3 shown and an amount of 2, this saves 5 and leaves 3 shown until AddCard
    // brings the 2.
    setSaved(type, saved);
    OsprelSignals::Transaction.raise(transactionType(type), amount, saved, source);
}

void CardCurrencyManager::SpendCard(const std::string& source, UpgradeCardType type, int cost,
                                    const std::function<void(bool)>& onSpend) {
    const auto index = indexOf(type);
    if (RefusesNegativeCost("card", cost, source, onSpend)) return;
    // An unknown type counts as nothing saved, and the index test below refuses it even at cost 0.
    const int saved = index ? CardCountPlayerPrefs(type) : 0;
    if (!index || saved < cost) {
        if (onSpend) onSpend(false);
        return;
    }
    int& shown = CardCurrencyValues()[*index];
    shown = SaturatingSubtract(shown, cost);
    // Cannot fall below zero: the cost is neither negative nor above the saved count by now.
    setSaved(type, saved - cost);
    // Both balances are already lowered here, so a callback that reads them sees the price paid.
    if (onSpend) onSpend(true);
    CurrencySignals::CardValueChanged.raise(type, saved - cost);
    OsprelSignals::Transaction.raise(transactionType(type), -static_cast<std::int64_t>(cost), saved - cost, source);
}

void CardCurrencyManager::LogDump() {
    for (const auto& entry : EnumNames<UpgradeCardType>::entries) {
        // Prints the shown balances, not the saved ones.
        engine::Log::warning("LOG: CardCurrencyManager " + std::string(entry.name) + " = " +
                             std::to_string(CardCount(entry.value)));
    }
}

}  // namespace hexring

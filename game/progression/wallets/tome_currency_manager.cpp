/*
 * Holds a saved tome count in the preferences and a shown one in a static variable. AddTomeSave
 * raises the saved count, AddTome the shown one, and SpendTome tests the saved count and lowers
 * both.
 */
#include "game/progression/wallets/tome_currency_manager.h"

#include <cstdint>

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

void setSaved(int value) { prefs().setInt(PlayerPrefsKeys::TomeCurrencyCountInt, value); }

}  // namespace

int& TomeCurrencyManager::CurrentTome() {
    // Read from the preferences once; later saves do not reach it, so the shown count has to be
    // changed beside them.
    static int shown = CurrentTomeCount();
    return shown;
}

int TomeCurrencyManager::CurrentTomeCount() { return prefs().getInt(PlayerPrefsKeys::TomeCurrencyCountInt, 0); }

void TomeCurrencyManager::AddTome(int amount) {
    CurrentTome() = SaturatingAdd(CurrentTome(), amount);
    // With 10 saved and shown, rewards of 2 and 3 make 15 saved. The first AddTome(2) then raises
    // the shown count to 12 but signals 15.
    CurrencySignals::TomeCountChange.raise(CurrentTomeCount());
}

// The shown balance is read before the first save, so a reward saved first is not shown twice.
void TomeCurrencyManager::AddTomeSave(const std::string& source, int amount) {
    CurrentTome();
    const int saved = SaturatingAdd(CurrentTomeCount(), amount);
    setSaved(saved);
    OsprelSignals::Transaction.raise("tome", amount, saved, source);
}

void TomeCurrencyManager::SpendTome(const std::string& source, int cost, const std::function<void(bool)>& onSpend) {
    // Must come before the save. Loaded only after it, 10 tomes less a cost of 4 would be read as
    // 6 and then lowered again to 2.
    CurrentTome();
    if (RefusesNegativeCost("tome", cost, source, onSpend)) return;
    const int saved = CurrentTomeCount();
    if (saved < cost) {
        if (onSpend) onSpend(false);
        return;
    }
    setSaved(saved - cost);
    CurrentTome() = SaturatingSubtract(CurrentTome(), cost);
    if (onSpend) onSpend(true);
    CurrencySignals::TomeCountChange.raise(saved - cost);
    OsprelSignals::Transaction.raise("tome", -static_cast<std::int64_t>(cost), saved - cost, source);
}

}  // namespace hexring

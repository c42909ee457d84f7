/*
 * Holds the coins as a shown balance in money and a saved one, kept as decimal text in the
 * preferences. Init copies the saved balance into the shown one; from then on AddMoneySave raises
 * the saved one and AddMoney the shown one, while SpendMoney and ResetMoney change both.
 * SaveReward serves callers that may run without a wallet in the scene.
 */
#include "game/progression/wallets/economy_manager.h"

#include <charconv>
#include <string_view>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/signals/delegate.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/currency_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/foundation/stats/stat_upgrade_values.h"
#include "game/progression/wallets/negative_cost.h"
#include "game/progression/wallets/saturating.h"

namespace hexring {
namespace {

const engine::ComponentType<EconomyManager> componentType("EconomyManager");

using StartHandler = engine::Delegate<void()>;

engine::Preferences& prefs() { return engine::Engine::current().preferences(); }

// The whole text has to be used up: "12a" stops at the letter and fails, as do an empty text, a
// leading plus or space, and a number beyond 64 bits. A leading minus is accepted.
bool wholeDecimal(std::string_view text, std::int64_t& value) {
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && stop == end;
}

}  // namespace

void EconomyManager::awake() {
    GameSignals::StartGameAction.add(StartHandler::bind<&EconomyManager::OnStartGame>(*this));
    Init();
}

void EconomyManager::onDestroy() {
    // Has to match the handler added in awake, or the signal would go on calling a destroyed
    // wallet.
    GameSignals::StartGameAction.remove(StartHandler::bind<&EconomyManager::OnStartGame>(*this));
}

void EconomyManager::Init() { money = GetSavedMoney(); }

void EconomyManager::AddMoney(std::int64_t value) {
    money = SaturatingAdd(money, value);
    CurrencySignals::MoneyChange.raise(money);
}

void EconomyManager::AddMoneySave(std::int64_t value, const std::string& source) {
    SaveMoney(value);
    // SaveMoney leaves money alone, so the value is added for the report: with 100 shown, a reward
    // of 50 reports a balance of 150.
    OsprelSignals::Transaction.raise("money", value, SaturatingAdd(money, value), source);
}

void EconomyManager::SpendMoney(std::int64_t cost, const std::function<void(bool)>& onSpend,
                                const std::string& source) {
    if (RefusesNegativeCost("coin", cost, source, onSpend)) return;
    // Coins still flying in are saved but not shown, and a shown balance above the saved one
    // must not take the saved one below zero: the spend needs both.
    const std::int64_t saved = GetSavedMoney();
    // With 100 shown, 150 saved and a cost of 120, the spend is refused until the missing coins
    // are shown.
    if (money < cost || saved < cost) {
        if (onSpend) onSpend(false);
        return;
    }
    // Plain subtraction is enough: the cost is not negative and both balances cover it.
    money -= cost;
    SetMoneyPrefs(saved - cost);
    if (onSpend) onSpend(true);
    CurrencySignals::MoneyChange.raise(money);
    OsprelSignals::Transaction.raise("money", -cost, money, source);
}

std::int64_t EconomyManager::GetSavedMoney() {
    const std::string text = prefs().getString(PlayerPrefsKeys::MoneyString, "0");
    std::int64_t value = 0;
    if (wholeDecimal(text, value)) return value;
    // Only the game writes it; whatever else is there is kept for a look and counts as nothing.
    if (prefs().getString(DamagedMoneyKey) != text) {
        // Done once for a given damaged text, since the next read finds it already kept. The saved
        // coins are not rewritten here; the next SaveMoney replaces them with its own value added
        // to 0.
        prefs().setString(DamagedMoneyKey, text);
        engine::Log::error("The saved coins \"" + text + "\" are no whole number; kept as " +
                           std::string(DamagedMoneyKey) + ", read as 0");
    }
    return 0;
}

EconomyManager* EconomyManager::SaveReward(std::int64_t value, const std::string& source) {
    if (EconomyManager* economy = Instance()) {
        economy->AddMoneySave(value, source);
        // The reward is saved but not yet shown; AddMoney on the returned wallet does that.
        return economy;
    }
    engine::Log::warning("No coin wallet in the scene: " + std::to_string(value) + " coins from " + source +
                         " are saved unreported");
    SaveMoney(value);
    return nullptr;
}

void EconomyManager::SaveMoney(std::int64_t value) { SetMoneyPrefs(SaturatingAdd(GetSavedMoney(), value)); }

void EconomyManager::SetMoneyPrefs(std::int64_t m) { prefs().setString(PlayerPrefsKeys::MoneyString, std::to_string(m)); }

std::int64_t EconomyManager::IncomeForLevelCalculation(std::int64_t pureCoin) {
    // An income value of 1.5 on 25 coins makes 37.5 and pays 37.
    return SaturatingFromFloat<std::int64_t>(StatUpgradeValues::GetIncomeValue() * static_cast<float>(pureCoin));
}

void EconomyManager::ResetMoney() {
    SetMoneyPrefs(0);
    money = 0;
    CurrencySignals::MoneyChange.raise(0);
}

}  // namespace hexring

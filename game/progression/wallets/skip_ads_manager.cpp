/*
 * Keeps the ticket balance in the preferences alone, so there is no shown copy to hold in step.
 * AddSkipAds saves first, then signals the new balance and reports the transaction. SpendSkipAds
 * tests the balance and then the purchases already made under the id, and answers onSpend, if
 * given, once on each way out.
 */
#include "game/progression/wallets/skip_ads_manager.h"

#include <cstdint>

#include "engine/engine.h"
#include "engine/log.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/currency_signals.h"
#include "game/foundation/signals/iap_signals.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/progression/wallets/centre_notice.h"
#include "game/progression/wallets/negative_cost.h"
#include "game/progression/wallets/saturating.h"

namespace hexring {
namespace {

engine::Preferences& prefs() { return engine::Engine::current().preferences(); }

}  // namespace

int SkipAdsManager::CurrentSkipAdsCount() { return prefs().getInt(PlayerPrefsKeys::SkipAdsCountInt, 0); }

void SkipAdsManager::AddSkipAds(int count, const std::string& source) {
    const int saved = SaturatingAdd(CurrentSkipAdsCount(), count);
    prefs().setInt(PlayerPrefsKeys::SkipAdsCountInt, saved);
    CurrencySignals::SkipAdsCountChange.raise(saved);
    OsprelSignals::Transaction.raise("skip_ads", count, saved, source);
}

void SkipAdsManager::SpendSkipAds(int cost, const std::function<void(bool)>& onSpend, const std::string& source,
                                  const std::string& id) {
    if (RefusesNegativeCost("ticket", cost, source, onSpend)) return;
    // Building the key also notes the id for the reset at the level's end.
    const std::string usedKey = PlayerPrefsKeys::UsedSkipAdsCountInt(id);
    const int used = prefs().getInt(usedKey, 0);
    const int balance = CurrentSkipAdsCount();
    // Tested before the cap, so a player who is short of tickets and also at the cap gets the
    // store, not the notice.
    if (balance < cost) {
        IAPSignals::OpenIAPStore.raise(TicketStoreTab);
        if (onSpend) onSpend(false);
        return;
    }
    // With a cap of 3, used counts of 0, 1 and 2 pass and the fourth purchase is refused.
    if (used >= RemoteConfigContainer::MaxSkipAdsUpgradeCountInLevel) {
        if (onSpend) onSpend(false);
        CentreNotice::Show(CapNotice);
        return;
    }
    // Counts purchases, not tickets: it rises by one whatever the cost. Both values are saved
    // before onSpend runs, so a further spend from the callback meets the new count and balance.
    prefs().setInt(usedKey, SaturatingAdd(used, 1));
    prefs().setInt(PlayerPrefsKeys::SkipAdsCountInt, balance - cost);
    if (onSpend) onSpend(true);
    CurrencySignals::SkipAdsCountChange.raise(balance - cost);
    OsprelSignals::Transaction.raise("skip_ads", -static_cast<std::int64_t>(cost), balance - cost, source);
}

}  // namespace hexring

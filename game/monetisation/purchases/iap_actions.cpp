/*
 * Carries out the grants behind purchased products, and registers each action class under the name
 * of its type. The permanent unlocks save a flag and raise their signal through grantFlag, while
 * money, chests and tickets go to their managers with a source label. Countable actions take their
 * amount from Count(), which may be overridden remotely. The claim and wand grants compare with
 * the saved value first, so that running them again does not lower it.
 */
#include <any>

#include "engine/data/asset_types.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/iap_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/monetisation/purchases/iap_action_chapter_based_double_hands.h"
#include "game/monetisation/purchases/iap_action_chest_give.h"
#include "game/monetisation/purchases/iap_action_claim.h"
#include "game/monetisation/purchases/iap_action_money.h"
#include "game/monetisation/purchases/iap_action_no_ads.h"
#include "game/monetisation/purchases/iap_action_permanent_double_hands.h"
#include "game/monetisation/purchases/iap_action_permanent_frenzy_mode.h"
#include "game/monetisation/purchases/iap_action_skip_ads.h"
#include "game/monetisation/purchases/iap_action_spell_unlock.h"
#include "game/monetisation/purchases/iap_action_wand_unlock.h"
#include "game/progression/chests/chest_manager.h"
#include "game/progression/wallets/economy_manager.h"
#include "game/progression/wallets/skip_ads_manager.h"

namespace hexring {
namespace {

// The source of every wallet credit and queued chest a purchase makes.
constexpr const char* iapSource = "iap";
// Labels the queued chests; money and skip-ads tickets are credited under iapSource instead.
constexpr const char* shopSource = "shop";

const engine::AssetType<IAPActionChapterBasedDoubleHands> chapterHandsType("IAPActionChapterBasedDoubleHands");
const engine::AssetType<IAPActionChestGive> chestType("IAPActionChestGive");
const engine::AssetType<IAPActionClaim> claimType("IAPActionClaim");
const engine::AssetType<IAPActionMoney> moneyType("IAPActionMoney");
const engine::AssetType<IAPActionNoAds> noAdsType("IAPActionNoAds");
const engine::AssetType<IAPActionPermanentDoubleHands> permanentHandsType("IAPActionPermanentDoubleHands");
const engine::AssetType<IAPActionPermanentFrenzyMode> frenzyType("IAPActionPermanentFrenzyMode");
const engine::AssetType<IAPActionSkipAds> skipAdsType("IAPActionSkipAds");
const engine::AssetType<IAPActionSpellUnlock> spellUnlockType("IAPActionSpellUnlock");
const engine::AssetType<IAPActionWandUnlock> wandUnlockType("IAPActionWandUnlock");

engine::Preferences& prefs() { return engine::Engine::current().preferences(); }

// The flag is written before the signal, so a listener that reads the preference already finds 1.
// A repeated grant writes 1 again and raises the signal again.
void grantFlag(const char* key, engine::EventSlot<>& claimed) {
    prefs().setInt(key, 1);
    claimed.raise();
}

}  // namespace

// With an own amount of 3, a remote value of 5 returns 5, while an absent key returns 3. A remote
// value of the wrong type throws inside the look-up; it is caught here so that a bad config entry
// cannot stop a paid grant.
int ICountable::RemoteCountOr(const std::string& key, int amount) {
    int remote = 0;
    try {
        if (RemoteConfigContainer::TryGetValue(key, remote)) return remote;
    } catch (const std::bad_any_cast&) {
        engine::Log::error("The remote key '" + key + "' holds no amount; the product grants its own " +
                           std::to_string(amount));
    }
    return amount;
}

void IAPActionChapterBasedDoubleHands::Invoke() {
    grantFlag(PlayerPrefsKeys::ChapterBasedDoubleHandsInt, IAPSignals::ChapterBasedDoubleHandsClaimed);
}

void IAPActionChestGive::Invoke() {
    ChestManager::EnqueueChestReward(chestId, shopSource);
    IAPSignals::OnChestPurchased.raise();
}

void IAPActionClaim::Invoke() {
    const int saved = prefs().getInt(PlayerPrefsKeys::LevelEndClaimOverrideInt, 0);
    // A remote count below the saved multiplier would lower what the player already has.
    const int count = Count();
    // Both tests must pass. With 2 saved, a claimValue of 3 and a count of 4, 4 is stored; with 3
    // already saved, that same product changes nothing.
    if (saved < claimValue && count > saved) prefs().setInt(PlayerPrefsKeys::LevelEndClaimOverrideInt, count);
}

void IAPActionMoney::Invoke() {
    // Resolved once, so the amount saved and the amount added to the shown wallet cannot differ.
    const int count = Count();
    // Saved even with no wallet in the scene; the shown balance then catches up when one loads.
    if (EconomyManager* wallet = EconomyManager::SaveReward(count, iapSource)) wallet->AddMoney(count);
}

void IAPActionNoAds::Invoke() { grantFlag(PlayerPrefsKeys::NoAdsInt, IAPSignals::NoAdsClaimed); }

void IAPActionPermanentDoubleHands::Invoke() {
    grantFlag(PlayerPrefsKeys::PermanentDoubleHandsInt, IAPSignals::PermanentDoubleHandsClaimed);
}

void IAPActionPermanentFrenzyMode::Invoke() {
    grantFlag(PlayerPrefsKeys::PermanentFrenzyModeInt, IAPSignals::PermanentFrenzyModeClaimed);
}

void IAPActionSkipAds::Invoke() { SkipAdsManager::AddSkipAds(Count(), iapSource); }

void IAPActionSpellUnlock::Invoke() {
    // Nothing is saved here: the unlock rests on the listeners of this signal. It goes out before
    // the order change, which tells of its result.
    SpellSignals::UnlockNewSpell.raise(unlockIndex);
    SpellSignals::SpellOrdersChanged.raise();
}

void IAPActionWandUnlock::Invoke() {
    // An equal level stops here too: with 3 saved, wands 2 and 3 write and signal nothing, while
    // wand 4 saves 4 and then signals it.
    if (prefs().getInt(PlayerPrefsKeys::WandLevelInt, 0) >= wandId) return;
    prefs().setInt(PlayerPrefsKeys::WandLevelInt, wandId);
    PlayerSignals::UnlockNewHand.raise(wandId);
    SpellSignals::AddSpellScrollValue.raise(0);
}

}  // namespace hexring

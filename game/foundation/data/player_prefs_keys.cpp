/*
 * Builds the preference keys that carry an id or a number, keeps the three offer-accept counters,
 * and lists the fixed keys for tools. The key builders only make strings; reading or writing under
 * them is the caller's work, while the counters go to the current engine's store themselves
 * through shared helpers. Two builders also record their id in a set that lives as long as the
 * process, which is how code at the level end can learn which counters to zero. Saved values are
 * found by exact key text, so changing a prefix or suffix here cuts the game off from what players
 * already have stored.
 */
#include "game/foundation/data/player_prefs_keys.h"

#include <array>

#include "engine/engine.h"
#include "engine/log.h"

namespace hexring {

namespace {

// Puts no separator between the parts, so each prefix or suffix has to bring its own underscore.
// The size is reserved up front to spare a second allocation while appending.
std::string joined(std::string_view head, std::string_view tail) {
    std::string key;
    key.reserve(head.size() + tail.size());
    key.append(head).append(tail);
    return key;
}

// For example, "is_pet_", 3 and "_purchased" give "is_pet_3_purchased"; a negative number keeps
// its minus sign.
std::string withNumber(std::string_view head, int number, std::string_view tail = {}) {
    return joined(head, std::to_string(number)).append(tail);
}

// The counters run wherever an offer is accepted; without an engine there is no store to count in.
engine::Preferences* store(std::string_view key) {
    // The counter helpers ask for the store on each call instead of keeping the pointer, so they
    // follow whichever engine is current.
    if (auto* current = engine::Engine::tryCurrent()) return &current->preferences();
    engine::Log::error(joined("PlayerPrefsKeys: no engine, counter not read or written: ", key));
    return nullptr;
}

// A result of 0 can mean a counter never written, one that was reset, or no engine; only the last
// case leaves a log line.
int counterCurrent(const char* key) {
    const auto* prefs = store(key);
    return prefs ? prefs->getInt(key, 0) : 0;
}

// Writes 0 and leaves the key in place, which reads the same as a key that was never set.
void counterReset(const char* key) {
    if (auto* prefs = store(key)) prefs->setInt(key, 0);
}

// A missing key counts as 0, so the first accept stores 1 and a stored 2 becomes 3. Without an
// engine the accept is logged and not counted.
void counterIncrement(const char* key) {
    if (auto* prefs = store(key)) prefs->setInt(key, prefs->getInt(key, 0) + 1);
}

}  // namespace

std::string PlayerPrefsKeys::SpellMaxStackInt(int spellId) {
    return withNumber("inventory_max_spell_count_", spellId);
}

std::string PlayerPrefsKeys::CardCurrency(std::string_view cardName) {
    // Logged but not refused: the caller still gets the bare prefix "currency_card_" as its key.
    if (cardName.empty()) engine::Log::error("PlayerPrefsKeys.CardCurrency: empty card name");
    return joined("currency_card_", cardName);
}

std::string PlayerPrefsKeys::IsUnlockedSpell(int spellId) { return withNumber("is_unlocked_", spellId); }

std::string PlayerPrefsKeys::IsPetPurchasedInt(int index) { return withNumber("is_pet_", index, "_purchased"); }

std::string PlayerPrefsKeys::UsedSkipAdsCountInt(std::string_view id) {
    // Building the key is enough to record the id, even if the caller only reads the counter. The
    // set drops repeats, and adding to a `std::set` leaves its iterators valid, so this may be
    // called while walking the ids.
    UsedClampedIds().emplace(id);
    return joined("used_skip_ads_count_", id);
}

std::string PlayerPrefsKeys::UsedSoftCurrencyCountInt(std::string_view id) {
    // Goes into the same set as the skip-ads ids, so an id found there does not tell which of the
    // two counters was used; a reset has to cover both keys.
    UsedClampedIds().emplace(id);
    return joined("used_soft_currency_count_", id);
}

std::string PlayerPrefsKeys::OfferedBeforeCountInt(std::string_view name) {
    // Here the name comes first: "claim_factor_offer" gives
    // "claim_factor_offer_offered_before_count".
    return joined(name, "_offered_before_count");
}

std::string PlayerPrefsKeys::IAPOfferLastShowedLevel(int index) {
    return withNumber("iap_offer_last_showed_level_", index);
}

std::string PlayerPrefsKeys::TutorialState(std::string_view tutorialId) {
    // An id of "intro" gives "Tutorial-intro-State".
    return joined(TutorialStatePrefix, tutorialId).append(TutorialStateSuffix);
}

std::set<std::string>& PlayerPrefsKeys::UsedClampedIds() {
    // Created on the first call, so it is ready even for code that runs during static
    // initialisation. Callers get the set itself and can empty it; nothing in this class removes
    // ids.
    static std::set<std::string> ids;
    return ids;
}

int PlayerPrefsKeys::CrystalOfferAcceptCurrent() { return counterCurrent(CrystalOfferAcceptCountInt); }
void PlayerPrefsKeys::ResetCrystalOfferAccept() { counterReset(CrystalOfferAcceptCountInt); }
void PlayerPrefsKeys::IncrementCrystalOfferAccept() { counterIncrement(CrystalOfferAcceptCountInt); }

int PlayerPrefsKeys::StatGateCapacityOfferAcceptCurrent() {
    return counterCurrent(StatGateCapacityOfferAcceptCountInt);
}
void PlayerPrefsKeys::ResetStatGateCapacityOfferAccept() { counterReset(StatGateCapacityOfferAcceptCountInt); }
void PlayerPrefsKeys::IncrementStatGateCapacityOfferAccept() {
    counterIncrement(StatGateCapacityOfferAcceptCountInt);
}

int PlayerPrefsKeys::ScrollCapacityOfferAcceptCurrent() { return counterCurrent(ScrollCapacityOfferAcceptCountInt); }
void PlayerPrefsKeys::ResetScrollCapacityOfferAccept() { counterReset(ScrollCapacityOfferAcceptCountInt); }
void PlayerPrefsKeys::IncrementScrollCapacityOfferAccept() {
    counterIncrement(ScrollCapacityOfferAcceptCountInt);
}

// The C++ type of each default selects the stored type: 0 makes an integer entry,
// CrystalShardMultiplierDefault a float and MoneyDefault a string. A new entry's default must
// therefore have the type its readers use. The array takes its size from the list, so adding a key
// needs no count to be updated.
std::span<const PrefKeyEntry> PlayerPrefsKeys::Catalogue() {
    using K = PlayerPrefsKeys;
    // Built on first use: one key lives in a string set up at static initialisation.
    static const std::array entries{
        PrefKeyEntry{K::LevelInt, 0},
        PrefKeyEntry{K::VirtualLevelInt, K::VirtualLevelDefault},
        PrefKeyEntry{K::SuccessLevelCountInt, 0},
        PrefKeyEntry{K::LevelEndEntitiesIndex, 0},
        PrefKeyEntry{K::HighscoreInt, 0},
        PrefKeyEntry{K::HasPlayedAtLeastOneLevelCompletely, 0},

        PrefKeyEntry{K::WandLevelInt, 0},
        PrefKeyEntry{K::ProgressLevelInt, 0},
        PrefKeyEntry{K::UnlockedSpellCountInt, 0},
        PrefKeyEntry{K::SpellStackFlagInt, 0},
        PrefKeyEntry{K::MoneyString, K::MoneyDefault},
        PrefKeyEntry{K::SkipAdsCountInt, 0},
        PrefKeyEntry{K::TomeCurrencyCountInt, 0},

        PrefKeyEntry{K::SpellGateIncreaseLimitInt, 0, true},
        PrefKeyEntry{K::SpellGateEvolveLevelInt, 0},
        PrefKeyEntry{K::SpellGateEvolveAcceptedOfferLevelInt, 0},
        PrefKeyEntry{K::SpellGateEvolveOfferIndex, 0},
        PrefKeyEntry{K::StatGateIncreaseLimitInt, 0, true},
        PrefKeyEntry{K::StatGateEvolveLevelInt, 0},
        PrefKeyEntry{K::StatGateEvolveAcceptedOfferLevelInt, 0},
        PrefKeyEntry{K::StatGateEvolveOfferIndex, 0},
        PrefKeyEntry{K::ScrollEvolveCapacityInt, 0},
        PrefKeyEntry{K::ScrollEvolveLevelInt, 0},
        PrefKeyEntry{K::ScrollEvolveAcceptedOfferLevelInt, 0},
        PrefKeyEntry{K::ScrollEvolveOfferIndex, 0},
        PrefKeyEntry{K::CrystalShardMultiplierFloat, K::CrystalShardMultiplierDefault},
        PrefKeyEntry{K::CrystalEvolveLevelInt, 0},
        PrefKeyEntry{K::CrystalEvolveAcceptedOfferLevelInt, 0},
        PrefKeyEntry{K::CrystalEvolveOfferIndex, 0},
        PrefKeyEntry{K::FrenzyModeAcceptedOfferLevelInt, 0},
        PrefKeyEntry{K::DoubleHandAcceptedOfferLevelInt, 0},
        PrefKeyEntry{K::PetAcceptedOfferLevelInt, 0},
        PrefKeyEntry{K::GloveOfferIndexInt, 0},
        PrefKeyEntry{K::GloveOfferLevel, 0, true},
        PrefKeyEntry{K::GloveOfferAcceptedLevel, K::GloveOfferAcceptedLevelDefault},
        PrefKeyEntry{K::IsLastGloveOfferAcceptedInt, K::IsLastGloveOfferAcceptedDefault},
        PrefKeyEntry{K::GloveIndexInt, K::GloveIndexDefault},

        PrefKeyEntry{K::NoAdsInt, 0},
        PrefKeyEntry{K::PermanentDoubleHandsInt, 0},
        PrefKeyEntry{K::ChapterBasedDoubleHandsInt, 0},
        PrefKeyEntry{K::PermanentFrenzyModeInt, 0},
        PrefKeyEntry{K::LevelEndClaimOverrideInt, 0},
        PrefKeyEntry{K::ProductIsPurchasedPrefixInt, 0, false, true},
        PrefKeyEntry{K::IAPPricePrefixString, std::string_view{}, false, true},
        PrefKeyEntry{K::RestoredInt, 0},
        PrefKeyEntry{K::ClaimFactorIAPRejectedInt, 0},
        PrefKeyEntry{K::LastOfferedNoAdsLevelInt, 0},
        PrefKeyEntry{K::ShowedInterstitialCountInt, 0},

        PrefKeyEntry{K::SelectedPetIndexInt, K::SelectedPetIndexDefault},
        PrefKeyEntry{K::SelectedPetDurationInt, 0},
        PrefKeyEntry{K::HapticsInt, K::HapticsDefault},
        PrefKeyEntry{K::SoundsActiveInt, K::SoundsActiveDefault},
        PrefKeyEntry{K::RatePopupCompletedInt, 0},
        PrefKeyEntry{K::RatePopupShowedLevelInt, 0},

        PrefKeyEntry{K::CrystalOfferAcceptCountInt, 0},
        PrefKeyEntry{K::StatGateCapacityOfferAcceptCountInt, 0},
        PrefKeyEntry{K::ScrollCapacityOfferAcceptCountInt, 0},
    };
    // The span stays valid after the return because the array is static.
    return entries;
}

}  // namespace hexring

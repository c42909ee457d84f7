#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>

#include "game/foundation/data/pref_key_entry.h"

#include "game/foundation/spells/upgrade_card_type.h"

namespace hexring {

// Every key the game keeps in the preferences store, with the default each read passes. Keys that
// their owners write as literals are here too, so the whole saved state is in one place. Nothing
// here is ever deleted one key at a time: only the full save wipe removes keys.
class PlayerPrefsKeys {
public:
    // --- Level progress
    // 0-based index into the playable level list (written as a literal by the level manager).
    static constexpr const char* LevelInt = "Level";
    // Shown level, 1-based; the level analytics report.
    static constexpr const char* VirtualLevelInt = "VirtualLevel";
    static constexpr int VirtualLevelDefault = 1;
    // Bosses killed so far: the chapter index and the boss index.
    static constexpr const char* SuccessLevelCountInt = "success_level_count";
    static constexpr const char* LevelEndEntitiesIndex = "level_end_entities_index";
    // Farthest level-end row reached in the current chapter.
    static constexpr const char* HighscoreInt = "highscore";
    static constexpr const char* HasPlayedAtLeastOneLevelCompletely = "has_played_at_least_one_level_completely";

    // --- Wand, spells and wallets
    static constexpr const char* WandLevelInt = "wand_level";
    // Whole wand levels already granted from the wand-progress upgrade (a literal of its owner).
    static constexpr const char* ProgressLevelInt = "ProgressLevel";
    static constexpr const char* UnlockedSpellCountInt = "unlocked_spell_count";
    static constexpr const char* SpellStackFlagInt = "inventory_spell_count";
    // Coin balance as a decimal integer in a string (a literal of the coin wallet).
    static constexpr const char* MoneyString = "Money";
    static constexpr std::string_view MoneyDefault = "0";
    static constexpr const char* SkipAdsCountInt = "skip_ads_count";
    static constexpr const char* TomeCurrencyCountInt = "tome_currency_count";

    // --- Course upgrades bought through level-start offers. "...AcceptedOfferLevel" keys hold the
    // shown level of the last accept, so an offer never comes twice in a level; "...OfferIndex"
    // keys hold the next step of the offer's list; "...EvolveLevel" keys the 1-based last step.
    // Default: the spell-gate configuration's maximum level.
    static constexpr const char* SpellGateIncreaseLimitInt = "spell_gate_increase_limit";
    static constexpr const char* SpellGateEvolveLevelInt = "spell_gate_increase_level";
    static constexpr const char* SpellGateEvolveAcceptedOfferLevelInt = "spell_gate_increase_limit_accepted_offer_level";
    static constexpr const char* SpellGateEvolveOfferIndex = "spell_gate_increase_limit_offer_index";
    // Default: the stat-gate configuration's maximum hits.
    static constexpr const char* StatGateIncreaseLimitInt = "stat_gate_increase_limit";
    static constexpr const char* StatGateEvolveLevelInt = "stat_gate_increase_level";
    static constexpr const char* StatGateEvolveAcceptedOfferLevelInt = "stat_gate_increase_limit_accepted_offer_level";
    static constexpr const char* StatGateEvolveOfferIndex = "stat_gate_increase_offer_index";
    static constexpr const char* ScrollEvolveCapacityInt = "scroll_evolve_capacity";
    static constexpr const char* ScrollEvolveLevelInt = "scroll_evolve_level";
    static constexpr const char* ScrollEvolveAcceptedOfferLevelInt = "scroll_evolve_accepted_offer_level";
    static constexpr const char* ScrollEvolveOfferIndex = "scroll_evolve_offer_index";
    static constexpr const char* CrystalShardMultiplierFloat = "crystal_shard_multiplier";
    static constexpr float CrystalShardMultiplierDefault = 1.0f;
    static constexpr const char* CrystalEvolveLevelInt = "crystal_evolve_level";
    static constexpr const char* CrystalEvolveAcceptedOfferLevelInt = "crystal_evolve_accepted_offer_level";
    static constexpr const char* CrystalEvolveOfferIndex = "crystal_evolve_offer_index";
    static constexpr const char* FrenzyModeAcceptedOfferLevelInt = "frenzy_mode_accepted_offer_level";
    static constexpr const char* DoubleHandAcceptedOfferLevelInt = "double_hand_accepted_offer_level";
    static constexpr const char* PetAcceptedOfferLevelInt = "pet_accepted_offer_level";
    static constexpr const char* GloveOfferIndexInt = "glove_offer_index";
    // Shown level at which the next glove offer comes.
    static constexpr const char* GloveOfferLevel = "glove_offer_level";
    static constexpr int GloveOfferLevelDefault(int gloveUnlockInterval) { return gloveUnlockInterval + 1; }
    static constexpr const char* GloveOfferAcceptedLevel = "glove_offer_accepted_level";
    static constexpr int GloveOfferAcceptedLevelDefault = 1;
    static constexpr const char* IsLastGloveOfferAcceptedInt = "is_last_glove_offer_accepted";
    static constexpr int IsLastGloveOfferAcceptedDefault = 1;
    // Equipped glove.
    static constexpr const char* GloveIndexInt = "glove_index";
    static constexpr int GloveIndexDefault = -1;  // none

    // --- Purchases, ads and offers
    static constexpr const char* NoAdsInt = "no_ads";
    static constexpr const char* PermanentDoubleHandsInt = "permanent_double_hands";
    static constexpr const char* ChapterBasedDoubleHandsInt = "chapter_based_double_hands";
    static constexpr const char* PermanentFrenzyModeInt = "permanent_frenzy_mode";
    static constexpr const char* LevelEndClaimOverrideInt = "level_end_claim_multiplier";
    // Followed by the product id.
    static constexpr const char* ProductIsPurchasedPrefixInt = "is_purchased_iap_product_";
    // Followed by the product id: the last localised store price (a literal of the purchase manager).
    static constexpr const char* IAPPricePrefixString = "iap_price_";
    // Purchases restored once (a literal of the restore button).
    static constexpr const char* RestoredInt = "Restored";
    // Set when the class is first used, unlike every other key here.
    inline static const std::string ClaimFactorIAPRejectedInt = "claim_factor_iap_rejected";
    // Interstitial count at which the no-ads offer was last shown (a literal of that offer).
    static constexpr const char* LastOfferedNoAdsLevelInt = "LastOfferedNoAdsLevel";
    static constexpr const char* ShowedInterstitialCountInt = "showed_interstitial_count";

    // --- Pets, settings and tutorials
    static constexpr const char* SelectedPetIndexInt = "selected_pet_index";
    static constexpr int SelectedPetIndexDefault = -1;  // none
    // Levels the equipped pet stays.
    static constexpr const char* SelectedPetDurationInt = "selected_pet_duration";
    static constexpr int SelectedPetDurationPermanent = -1;
    // The settings toggles (literals of their buttons); on until switched off.
    static constexpr const char* HapticsInt = "haptics";
    static constexpr int HapticsDefault = 1;
    static constexpr const char* SoundsActiveInt = "sounds_active";
    static constexpr int SoundsActiveDefault = 1;
    // A toggle button with its own editor-set key starts on as well.
    static constexpr int ToggleButtonDefault = 1;
    static constexpr const char* RatePopupCompletedInt = "rate_popup_completed";
    static constexpr const char* RatePopupShowedLevelInt = "rate_popup_showed_level";
    // A tutorial's state sits under "Tutorial-<id>-State"; it defaults to the tutorial's initial state.
    static constexpr const char* TutorialStatePrefix = "Tutorial-";
    static constexpr const char* TutorialStateSuffix = "-State";

    // --- Offer-accept counters of the current chapter; a boss kill resets all three.
    static constexpr const char* CrystalOfferAcceptCountInt = "crystal_offer_count";
    static constexpr const char* StatGateCapacityOfferAcceptCountInt = "stat_gate_capacity_offer_count";
    static constexpr const char* ScrollCapacityOfferAcceptCountInt = "scroll_offer_accept_count";

    // --- Built keys. Each call builds a fresh string; integers are plain decimal.
    // How many copies of a spell the autofill may place.
    static std::string SpellMaxStackInt(int spellId);
    static constexpr int SpellMaxStackDefault = 1;
    // Card balance of one card kind: "currency_card_" and the kind's enumerator name ("CARD_FIRE").
    static std::string CardCurrency(UpgradeCardType type) { return CardCurrency(ToString(type)); }
    static std::string CardCurrency(std::string_view cardName);
    static std::string IsUnlockedSpell(int spellId);
    static std::string IsPetPurchasedInt(int index);
    // Ticket spends on one item in the current level; remembers `id` in UsedClampedIds.
    static std::string UsedSkipAdsCountInt(std::string_view id);
    // Coin purchases of one upgrade in the current level; remembers `id` in UsedClampedIds.
    static std::string UsedSoftCurrencyCountInt(std::string_view id);
    // How often an offer was shown; `name` is a spell's name or ClaimFactorOfferName.
    static std::string OfferedBeforeCountInt(std::string_view name);
    static constexpr const char* ClaimFactorOfferName = "claim_factor_offer";
    // Shown level at which the scheduled bundle offer `index` was last shown.
    static std::string IAPOfferLastShowedLevel(int index);
    static constexpr int IAPOfferLastShowedLevelDefault = -1;
    static std::string TutorialState(std::string_view tutorialId);

    // Ids given to the two per-level counters in this process, so the level end can zero their
    // counters. Kept in memory only: ids of an earlier process are not in it.
    static std::set<std::string>& UsedClampedIds();

    static int CrystalOfferAcceptCurrent();
    static void ResetCrystalOfferAccept();
    static void IncrementCrystalOfferAccept();
    static int StatGateCapacityOfferAcceptCurrent();
    static void ResetStatGateCapacityOfferAccept();
    static void IncrementStatGateCapacityOfferAccept();
    static int ScrollCapacityOfferAcceptCurrent();
    static void ResetScrollCapacityOfferAccept();
    static void IncrementScrollCapacityOfferAccept();

    // Every fixed key and key prefix above with its stored type and default, for tools that walk
    // the saved state. Built keys are not listed; their defaults are the constants beside them.
    static std::span<const PrefKeyEntry> Catalogue();
};

}  // namespace hexring

/*
 * Guards the texts, defaults and builders of the saved preference keys, because a changed text
 * would make existing saves unreadable under the new key. A hand-copied table is compared with
 * both the constants and the catalogue, and reads from a fresh store confirm the defaults. Further
 * tests cover keys built from arguments, the process-wide set of used ids, and three counters that
 * must not touch each other's keys. The last test calls those counters with no engine running.
 */
#include <gtest/gtest.h>

#include <locale>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "support/engine_fixture.h"

namespace {

using hexring::PlayerPrefsKeys;
using hexring::PrefKeyEntry;
using K = PlayerPrefsKeys;

class PrefsKeys : public testing_support::EngineFixture {
protected:
    // The id set is static and outlives a single test, so ids recorded by earlier tests are
    // cleared here. Without this, the result of the set test would depend on the order in which
    // tests run.
    void SetUp() override {
        EngineFixture::SetUp();
        K::UsedClampedIds().clear();
    }
    engine::Preferences& prefs() { return e().preferences(); }
};

// Every fixed key and prefix, with the text and default copied by hand from the key list.
struct SavedKey {
    std::string_view constant;
    std::string_view text;
    // A variant whose held type matters as much as its number: it decides below whether the key is
    // read as int, float or string. Money therefore holds the text "0", not the integer 0.
    PrefKeyEntry::Value defaultValue;
    bool configuredDefault = false;
    // Set on the two rows whose text is only the start of a key; both end in an underscore, ready
    // for a product's own part.
    bool prefix = false;
};

// The table is built on first call and then kept, so the constants it refers to need not be
// initialised before this source's own globals. A new key needs a row here as well as a catalogue
// entry, or the size comparison fails.
const std::vector<SavedKey>& savedKeys() {
    static const std::vector<SavedKey> rows{
        {K::LevelInt, "Level", 0},
        {K::VirtualLevelInt, "VirtualLevel", 1},
        {K::SuccessLevelCountInt, "success_level_count", 0},
        {K::LevelEndEntitiesIndex, "level_end_entities_index", 0},
        {K::HighscoreInt, "highscore", 0},
        {K::HasPlayedAtLeastOneLevelCompletely, "has_played_at_least_one_level_completely", 0},

        {K::WandLevelInt, "wand_level", 0},
        {K::ProgressLevelInt, "ProgressLevel", 0},
        {K::UnlockedSpellCountInt, "unlocked_spell_count", 0},
        {K::SpellStackFlagInt, "inventory_spell_count", 0},
        {K::MoneyString, "Money", std::string_view{"0"}},
        {K::SkipAdsCountInt, "skip_ads_count", 0},
        {K::TomeCurrencyCountInt, "tome_currency_count", 0},

        {K::SpellGateIncreaseLimitInt, "spell_gate_increase_limit", 0, true},
        {K::SpellGateEvolveLevelInt, "spell_gate_increase_level", 0},
        {K::SpellGateEvolveAcceptedOfferLevelInt, "spell_gate_increase_limit_accepted_offer_level", 0},
        {K::SpellGateEvolveOfferIndex, "spell_gate_increase_limit_offer_index", 0},
        {K::StatGateIncreaseLimitInt, "stat_gate_increase_limit", 0, true},
        {K::StatGateEvolveLevelInt, "stat_gate_increase_level", 0},
        {K::StatGateEvolveAcceptedOfferLevelInt, "stat_gate_increase_limit_accepted_offer_level", 0},
        {K::StatGateEvolveOfferIndex, "stat_gate_increase_offer_index", 0},
        {K::ScrollEvolveCapacityInt, "scroll_evolve_capacity", 0},
        {K::ScrollEvolveLevelInt, "scroll_evolve_level", 0},
        {K::ScrollEvolveAcceptedOfferLevelInt, "scroll_evolve_accepted_offer_level", 0},
        {K::ScrollEvolveOfferIndex, "scroll_evolve_offer_index", 0},
        {K::CrystalShardMultiplierFloat, "crystal_shard_multiplier", 1.0f},
        {K::CrystalEvolveLevelInt, "crystal_evolve_level", 0},
        {K::CrystalEvolveAcceptedOfferLevelInt, "crystal_evolve_accepted_offer_level", 0},
        {K::CrystalEvolveOfferIndex, "crystal_evolve_offer_index", 0},
        {K::FrenzyModeAcceptedOfferLevelInt, "frenzy_mode_accepted_offer_level", 0},
        {K::DoubleHandAcceptedOfferLevelInt, "double_hand_accepted_offer_level", 0},
        {K::PetAcceptedOfferLevelInt, "pet_accepted_offer_level", 0},
        {K::GloveOfferIndexInt, "glove_offer_index", 0},
        {K::GloveOfferLevel, "glove_offer_level", 0, true},
        {K::GloveOfferAcceptedLevel, "glove_offer_accepted_level", 1},
        {K::IsLastGloveOfferAcceptedInt, "is_last_glove_offer_accepted", 1},
        {K::GloveIndexInt, "glove_index", -1},

        {K::NoAdsInt, "no_ads", 0},
        {K::PermanentDoubleHandsInt, "permanent_double_hands", 0},
        {K::ChapterBasedDoubleHandsInt, "chapter_based_double_hands", 0},
        {K::PermanentFrenzyModeInt, "permanent_frenzy_mode", 0},
        {K::LevelEndClaimOverrideInt, "level_end_claim_multiplier", 0},
        {K::ProductIsPurchasedPrefixInt, "is_purchased_iap_product_", 0, false, true},
        {K::IAPPricePrefixString, "iap_price_", std::string_view{}, false, true},
        {K::RestoredInt, "Restored", 0},
        {K::ClaimFactorIAPRejectedInt, "claim_factor_iap_rejected", 0},
        {K::LastOfferedNoAdsLevelInt, "LastOfferedNoAdsLevel", 0},
        {K::ShowedInterstitialCountInt, "showed_interstitial_count", 0},

        {K::SelectedPetIndexInt, "selected_pet_index", -1},
        {K::SelectedPetDurationInt, "selected_pet_duration", 0},
        {K::HapticsInt, "haptics", 1},
        {K::SoundsActiveInt, "sounds_active", 1},
        {K::RatePopupCompletedInt, "rate_popup_completed", 0},
        {K::RatePopupShowedLevelInt, "rate_popup_showed_level", 0},

        {K::CrystalOfferAcceptCountInt, "crystal_offer_count", 0},
        {K::StatGateCapacityOfferAcceptCountInt, "stat_gate_capacity_offer_count", 0},
        {K::ScrollCapacityOfferAcceptCountInt, "scroll_offer_accept_count", 0},
    };
    return rows;
}

// Returns null when the key is absent. The pointer goes into the catalogue's own storage, so it is
// usable only because that list outlives the call.
const PrefKeyEntry* findEntry(std::string_view key) {
    for (const auto& entry : K::Catalogue())
        if (entry.key == key) return &entry;
    return nullptr;
}

TEST_F(PrefsKeys, EverySavedKeyHasItsTextAndDefault) {
    for (const auto& row : savedKeys()) {
        // Adds the key text to any failure inside the loop, which would otherwise not say which
        // row was being checked.
        SCOPED_TRACE(std::string(row.text));
        EXPECT_EQ(row.constant, row.text);
        const PrefKeyEntry* entry = findEntry(row.text);
        // Stops the test here, as the entry is dereferenced on the following lines.
        ASSERT_NE(entry, nullptr) << "missing from the catalogue";
        // Variants compare the held type first, so an int 1 does not equal the float 1.0f expected
        // for crystal_shard_multiplier.
        EXPECT_EQ(entry->defaultValue, row.defaultValue);
        EXPECT_EQ(entry->configuredDefault, row.configuredDefault);
        EXPECT_EQ(entry->prefix, row.prefix);

        // A fresh store hands back exactly that default for a never-written key.
        if (const int* value = std::get_if<int>(&entry->defaultValue)) {
            // std::get throws if the row holds another type than the catalogue entry, so a type
            // mismatch cannot pass as an equal number.
            EXPECT_EQ(prefs().getInt(row.text, *value), std::get<int>(row.defaultValue));
        } else if (const float* value = std::get_if<float>(&entry->defaultValue)) {
            EXPECT_EQ(prefs().getFloat(row.text, *value), std::get<float>(row.defaultValue));
        } else {
            EXPECT_EQ(prefs().getString(row.text, std::get<std::string_view>(entry->defaultValue)),
                      std::get<std::string_view>(row.defaultValue));
        }
    }
    // Each row was found in the catalogue above, so a larger catalogue means an entry with no row.
    // The distinct check below rules out a repeated key making up the number.
    EXPECT_EQ(K::Catalogue().size(), savedKeys().size()) << "the catalogue lists a key the table lacks";

    std::set<std::string_view> distinct;
    for (const auto& entry : K::Catalogue()) EXPECT_TRUE(distinct.insert(entry.key).second) << entry.key;
}

TEST_F(PrefsKeys, NamedDefaultsOfTheReads) {
    EXPECT_EQ(prefs().getInt(K::VirtualLevelInt, K::VirtualLevelDefault), 1);
    EXPECT_EQ(prefs().getInt(K::GloveIndexInt, K::GloveIndexDefault), -1);
    EXPECT_EQ(K::SpellMaxStackDefault, 1);
    EXPECT_EQ(K::IAPOfferLastShowedLevelDefault, -1);
    EXPECT_EQ(K::ToggleButtonDefault, 1);
    EXPECT_EQ(K::SelectedPetDurationPermanent, -1);
    // The default is one more than the argument in both cases, 5 to 6 and 0 to 1, so zero gets no
    // special treatment.
    EXPECT_EQ(K::GloveOfferLevelDefault(5), 6);
    EXPECT_EQ(K::GloveOfferLevelDefault(0), 1);
}

TEST_F(PrefsKeys, BuildersFormatTheirArguments) {
    // All keys are built while this array is initialised, before any comparison. That lets the
    // error count at the end of the test cover every builder call.
    const struct {
        std::string built;
        std::string_view expected;
    } cases[] = {
        {K::SpellMaxStackInt(3), "inventory_max_spell_count_3"},
        {K::SpellMaxStackInt(0), "inventory_max_spell_count_0"},
        {K::CardCurrency("CARD_FIRE"), "currency_card_CARD_FIRE"},
        {K::CardCurrency(hexring::UpgradeCardType::CARD_FIRE), "currency_card_CARD_FIRE"},
        {K::CardCurrency("CARD_ICESHARD"), "currency_card_CARD_ICESHARD"},
        {K::IsUnlockedSpell(0), "is_unlocked_0"},
        {K::IsUnlockedSpell(17), "is_unlocked_17"},
        {K::IsPetPurchasedInt(2), "is_pet_2_purchased"},
        {K::UsedSkipAdsCountInt("chest_offer"), "used_skip_ads_count_chest_offer"},
        {K::UsedSoftCurrencyCountInt("power"), "used_soft_currency_count_power"},
        {K::OfferedBeforeCountInt("Fireball"), "Fireball_offered_before_count"},
        {K::OfferedBeforeCountInt(K::ClaimFactorOfferName), "claim_factor_offer_offered_before_count"},
        {K::IAPOfferLastShowedLevel(1), "iap_offer_last_showed_level_1"},
        {K::TutorialState("spell_upgrade"), "Tutorial-spell_upgrade-State"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
    // Valid arguments must not log an error; the empty card name is the contrasting case, tested
    // separately.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error), 0u);
}

// A locale that groups thousands must not leak into keys.
struct Grouping : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    // The character with value 3 asks for groups of three digits, so a stream using this locale
    // would write 12345 as 12,345.
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(PrefsKeys, NumbersIgnoreTheGlobalLocale) {
    // The new locale takes ownership of the facet, so it needs no delete. The global locale
    // belongs to the whole process, which is why the previous one is kept for restoring.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Grouping));
    const std::string stack = K::SpellMaxStackInt(12345);
    const std::string bundle = K::IAPOfferLastShowedLevel(-1000);
    // Restored before the expectations, so any failure text is formatted normally and later tests
    // start from the usual locale.
    std::locale::global(previous);
    EXPECT_EQ(stack, "inventory_max_spell_count_12345");
    EXPECT_EQ(bundle, "iap_offer_last_showed_level_-1000");
}

TEST_F(PrefsKeys, AnEmptyCardNameIsReported) {
    // The call still returns the bare prefix, so a caller gets a usable string while the mistake
    // shows up as exactly one logged error.
    EXPECT_EQ(K::CardCurrency(""), "currency_card_");
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "CardCurrency"), 1u);
}

TEST_F(PrefsKeys, UsedClampedIdsHoldsOnlyThisProcessesIds) {
    // What an earlier process left behind is in the store, not in the set.
    prefs().setInt("used_skip_ads_count_old_item", 2);
    EXPECT_TRUE(K::UsedClampedIds().empty());

    // The returned keys are ignored on purpose; these calls matter for what they add to the set.
    // Repeating "power" must not add a second entry.
    K::UsedSkipAdsCountInt("chest_offer");
    K::UsedSoftCurrencyCountInt("power");
    K::UsedSoftCurrencyCountInt("power");
    K::OfferedBeforeCountInt("Fireball");
    K::CardCurrency("CARD_FIRE");
    // "Fireball" and "CARD_FIRE" are absent: only the two used-count builders record their
    // argument.
    EXPECT_EQ(K::UsedClampedIds(), (std::set<std::string>{"chest_offer", "power"}));

    // Both counters of one id share its single entry.
    K::UsedSkipAdsCountInt("power");
    EXPECT_EQ(K::UsedClampedIds().size(), 2u);
}

// The three offer-accept counters behave alike; each must count in its own key only.
struct Counter {
    const char* name;
    // Written out as text in the table below and not taken from the constants, so a renamed
    // constant's text is noticed.
    std::string_view key;
    int (*current)();
    void (*reset)();
    void (*increment)();
};

void PrintTo(const Counter& counter, std::ostream* out) { *out << counter.name; }

// Shared by the parameterised suite and the test without an engine. A fourth counter added here
// joins both, and the expected error total in the latter has to grow with it.
const Counter counters[] = {
    {"crystal", "crystal_offer_count", &K::CrystalOfferAcceptCurrent, &K::ResetCrystalOfferAccept,
     &K::IncrementCrystalOfferAccept},
    {"stat_gate", "stat_gate_capacity_offer_count", &K::StatGateCapacityOfferAcceptCurrent,
     &K::ResetStatGateCapacityOfferAccept, &K::IncrementStatGateCapacityOfferAccept},
    {"scroll", "scroll_offer_accept_count", &K::ScrollCapacityOfferAcceptCurrent, &K::ResetScrollCapacityOfferAccept,
     &K::IncrementScrollCapacityOfferAccept},
};

class OfferAcceptCounter : public PrefsKeys, public testing::WithParamInterface<Counter> {
protected:
    // Gives the other counters a recognisable value, so that a function reading or writing the
    // wrong key shows up either in its own result or in expectOthers.
    void setOthers(int value) {
        for (const auto& other : counters)
            if (other.key != GetParam().key) prefs().setInt(other.key, value);
    }
    // The fallback -99 is never stored by these tests, so a deleted key cannot be mistaken for one
    // that still holds the expected value.
    void expectOthers(int value) {
        for (const auto& other : counters)
            if (other.key != GetParam().key) {
                EXPECT_EQ(prefs().getInt(other.key, -99), value) << other.name;
            }
    }
};

TEST_P(OfferAcceptCounter, IncrementCountsFromItsOwnValue) {
    const Counter& c = GetParam();
    // With 7 in the neighbours, an increment that started from the wrong counter would give 8
    // instead of counting 0, 1, 2.
    setOthers(7);
    EXPECT_EQ(c.current(), 0);
    c.increment();
    c.increment();
    EXPECT_EQ(c.current(), 2);
    EXPECT_EQ(prefs().getInt(c.key, -99), 2);
    expectOthers(7);
}

TEST_P(OfferAcceptCounter, ResetWritesZero) {
    const Counter& c = GetParam();
    setOthers(4);
    prefs().setInt(c.key, 5);
    EXPECT_EQ(c.current(), 5);
    c.reset();
    // Reset stores a zero and does not delete the key. Reading with the default alone could not
    // tell the two apart, so the key's presence is checked too.
    EXPECT_TRUE(prefs().hasKey(c.key));
    EXPECT_EQ(prefs().getInt(c.key, -99), 0);
    c.increment();
    EXPECT_EQ(c.current(), 1);
    expectOthers(4);
}

INSTANTIATE_TEST_SUITE_P(Counters, OfferAcceptCounter, testing::ValuesIn(counters),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses no fixture, because the fixture would provide an engine. The counters have to log and
// return instead of throwing when there is no store to reach.
TEST(OfferAcceptCounterWithoutEngine, ReportsAndCarriesOn) {
    ASSERT_EQ(engine::Engine::tryCurrent(), nullptr);
    // The count at the end looks at the whole log, so messages left by earlier tests must go
    // first.
    engine::Log::clear();
    engine::Log::setStderrLevel(engine::LogLevel::Exception);
    for (const auto& c : counters) {
        EXPECT_NO_THROW(c.increment());
        EXPECT_NO_THROW(c.reset());
        EXPECT_EQ(c.current(), 0);
    }
    // Three counters times three calls gives nine. An increment that reported its read and its
    // write separately would exceed this.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "no engine"), 9u);
}

}  // namespace

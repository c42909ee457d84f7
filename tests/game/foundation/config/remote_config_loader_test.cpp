/*
 * Sends whole remote configuration documents through the loader and reads the outcome from the
 * assets' RemoteProperties(), the static RemoteConfigContainer and the error log. startWith()
 * supplies the document and the next step() resolves it; the boss order takes its part one frame
 * later, so tests that look at it step once more. A later event is raised by hand after
 * setDocumentText(). The cases show that a fault in one feature costs only that feature, which
 * keeps its defaults while the steps after it still apply.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/json_mapping.h"
#include "engine/log.h"
#include "game/foundation/config/assets/upgrade_formula_remote_config.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/config/remote_config_loader.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/spells/spell_affector_element_data_so.h"
#include "game/foundation/spells/spell_data_so.h"
#include "support/content_folder.h"
#include "support/remote_config_fixture.h"

namespace {

using namespace hexring;
using engine::LogLevel;
using testing_support::forEachKind;
using testing_support::StoredKinds;

class RemoteConfigPipeline : public testing_support::RemoteConfigFixture {
protected:
    // One frame is enough for all features except the boss order, which is still pending when this
    // returns.
    void startAndLoad(const std::string& document) {
        startWith(document);
        step();
    }

    // Every stored kind reads as its asset's defaults, through the getter and in the store.
    void expectEveryKindOnItsDefaults(bool stored) {
        // forEachKind() calls the lambda with a tag for each stored kind, and the tag's type names
        // the asset class. A kind in that list is thus covered here without a line of its own.
        forEachKind(StoredKinds{}, [&](auto kind) {
            using Asset = typename decltype(kind)::type;
            // A kind can have several assets under different keys, as the upgrade formulas do, so
            // all of them are checked and not just the first.
            for (auto* asset : all<Asset>()) {
                EXPECT_EQ(asset->RemoteProperties(), asset->defaultProperties) << asset->name();
                // The lookup takes its type from this variable, so it has to be the record type
                // that belongs to the key.
                typename Asset::PropertiesType inStore;
                // `stored` tells the two moments apart: before the event the getter falls back to
                // the defaults and the store has no entry, while afterwards a copy of them is in
                // the store.
                EXPECT_EQ(RemoteConfigContainer::TryGetValue(asset->remoteConfigKey, inStore), stored) << asset->name();
            }
        });
    }
};

TEST_F(RemoteConfigPipeline, BeforeTheEventEveryReaderGetsTheDefaults) {
    // The document holds values unlike the defaults and no frame is stepped. A reader that looked
    // at it too early would give 99 or 2 instead of the asset's value or 8.
    startWith(R"({"advertisement": {"firstInterstitialLevel": 99}, "evolve_interval": 2})");
    expectEveryKindOnItsDefaults(false);
    EXPECT_EQ(RemoteConfigContainer::EvolveInterval, 8);
    EXPECT_EQ(RemoteConfigContainer::LevelEndTapTimingDuration, 1.25f);
    EXPECT_EQ(RemoteConfigContainer::IgnoreLevelCountInLoop, 1);
    EXPECT_EQ(RemoteConfigContainer::MaxSkipAdsUpgradeCountInLevel, 3);
    EXPECT_EQ(RemoteConfigContainer::MaxSoftCurrencyUpgradeCountInLevel, 3);
    EXPECT_EQ(RemoteConfigContainer::CloneProjectileMultiplier, 1.0f);
    EXPECT_FALSE(RemoteConfigContainer::ResetUpgradeWhenSucceed);
    EXPECT_EQ(RemoteConfigContainer::IncrementalsPurchaseType, IncrementalPurchaseType::CoinSkipadsRewarded);
    EXPECT_EQ(RemoteConfigContainer::IncrementalsRedirectType, IncrementalRedirectType::SpellbookRedirectOtherGrey);
    EXPECT_EQ(RemoteConfigLoader::ResolutionCount(), 0);
}

TEST_F(RemoteConfigPipeline, WithoutADocumentEveryKeyStoresACopyOfTheDefaults) {
    // An object without members names no feature, yet the event still counts as a resolution and
    // fills the store.
    startAndLoad("{}");
    EXPECT_EQ(RemoteConfigLoader::ResolutionCount(), 1);
    expectEveryKindOnItsDefaults(true);
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "Remote configuration"), 0u);
}

class PartialDocument : public RemoteConfigPipeline, public ::testing::WithParamInterface<const char*> {};

// A document replaces the whole record: what it leaves out is empty, not the asset's value.
TEST_P(PartialDocument, LeavesTheOtherMembersEmpty) {
    startAndLoad(GetParam());
    // The default has to be true for the next check to mean anything: a false there can then come
    // only from the member being left empty.
    ASSERT_TRUE(first<AdvertisementRemoteConfig>().defaultProperties.rewardedIsActive);
    // Only the 7 was sent; the other two members are zero and false.
    EXPECT_EQ(first<AdvertisementRemoteConfig>().RemoteProperties(), (AdvertisementProperties{7, 0, false}));
    const auto wands = first<WandStatsRemoteConfig>().RemoteProperties();
    ASSERT_EQ(wands.properties.size(), 1u);
    EXPECT_EQ(wands.properties[0].index, 0);
    // The document gives a value but no buff type, and the missing type reads as FireRate.
    EXPECT_EQ(wands.properties[0].buffValueList, (std::vector<BuffValuePair>{{GateType::FireRate, 2.5f}}));
    EXPECT_EQ(wands.statMultiplier, 0.0f);
}

// The publisher may send a document as an object or as a string holding one.
INSTANTIATE_TEST_SUITE_P(RemoteConfigPipeline, PartialDocument,
                         ::testing::Values(R"({"advertisement": {"firstInterstitialLevel": 7},
                          "wand_stats": {"properties": [{"buffValueList": [{"value": 2.5}]}]}})",
                                           R"({"advertisement": "{\"firstInterstitialLevel\": 7}",
                          "wand_stats": "{\"properties\": [{\"buffValueList\": [{\"value\": 2.5}]}]}"})"),
                         [](const auto& info) {
                             // The tests are named by position because the documents contain
                             // characters that a test name may not have.
                             return info.index == 0 ? std::string("objects") : std::string("strings");
                         });

struct Breakage {
    const char* name;
    const char* chests;  // the value of the chest configuration's member
};

void PrintTo(const Breakage& b, std::ostream* os) { *os << b.name; }

class BrokenFeatureDocument : public RemoteConfigPipeline, public ::testing::WithParamInterface<Breakage> {};

// The chest configuration resolves second; a fault there must cost only the chests.
TEST_P(BrokenFeatureDocument, KeepsThatFeaturesDefaultsAndTheLaterStepsStillApply) {
    // The fragment is pasted in as the member's value and must itself be valid JSON, or the whole
    // document would fail to parse and the later features would get nothing. That is why the
    // broken record of "not_json" is wrapped in a string.
    startAndLoad(std::string(R"({"chests_config": )") + GetParam().chests + R"(,
        "pets": {"skipAdsPrice": 9, "powerMultiplier": 2, "pets": [{"name": "Moth", "element": 4, "fireCooldown": 1}]},
        "evolve_interval": 0,
        "double_hand_ab": 2,
        "sr_debugger_is_active": true})");

    // At least one error rather than exactly one, because the ways of failing may log a different
    // number of lines.
    EXPECT_GE(engine::Log::count(LogLevel::Error, "'chests_config'"), 1u);
    const auto& chests = first<ChestsRemoteConfig>();
    EXPECT_EQ(chests.RemoteProperties(), chests.defaultProperties);

    const auto pets = first<PetRemoteConfig>().RemoteProperties();
    EXPECT_EQ(pets.skipAdsPrice, 9);
    ASSERT_EQ(pets.pets.size(), 1u);
    EXPECT_EQ(pets.pets[0].name, "Moth");
    // Zero differs from the default of 8, so this shows that a sent zero is applied and not taken
    // for a missing value.
    EXPECT_EQ(RemoteConfigContainer::EvolveInterval, 0);
    EXPECT_EQ(first<DoubleHandABRemoteConfig>().doubleHandAb(), 2);
    // The debug switch is in the same document, and its effect shows that the fault did not stop
    // the loader before reaching it.
    EXPECT_TRUE(e().debugOptions().isInitialized());
}

// The values fail at different stages: text that breaks off, blank text, an array in place of the
// record, a number in place of a list, and a chest type of 42 in an otherwise well formed entry.
INSTANTIATE_TEST_SUITE_P(RemoteConfigPipeline, BrokenFeatureDocument,
                         ::testing::Values(Breakage{"not_json", R"("{\"chestConfigs\": [")"},
                                           Breakage{"empty_text", R"("")"}, Breakage{"an_array", R"([1, 2])"},
                                           Breakage{"does_not_convert", R"({"chestConfigs": 5})"},
                                           Breakage{"unnamed_chest_type",
                                                    R"({"chestConfigs": [{"chestId": "c", "chestType": 42}]})"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Values that break no reader are taken as sent, however odd: each feature copes with them where
// it uses them.
struct Admitted {
    const char* name;
    // The member of the document under which the record is sent.
    const char* key;
    const char* document;
    // Points to resolvesAsSent for the case's asset class. This lets cases of different record
    // types share one struct and one test.
    bool (*sentAsIs)(const char*);
};

void PrintTo(const Admitted& a, std::ostream* os) { *os << a.name; }

// Reads the document directly into a record and requires both the asset and the store to equal it,
// so a value that was corrected, clamped or dropped on the way would show. It looks at the first
// asset of the kind, so it suits kinds with a single asset.
template <class Asset>
bool resolvesAsSent(const char* document) {
    const auto sent = engine::JsonMapping::read<typename Asset::PropertiesType>(document);
    typename Asset::PropertiesType stored;
    // Calling front() needs at least one asset of the kind in the loaded content.
    const auto& asset = *engine::Engine::current().resources().loadAll<Asset>(ConstValues::RemoteConfigsPath).front();
    return asset.RemoteProperties() == sent && RemoteConfigContainer::TryGetValue(asset.remoteConfigKey, stored) &&
           stored == sent;
}

class AdmittedDocument : public RemoteConfigPipeline, public ::testing::WithParamInterface<Admitted> {};

TEST_P(AdmittedDocument, ResolvesAsSentWithNoError) {
    // Wraps the record into a document with one member, such as {"pets": {...}}.
    startAndLoad(std::string("{\"") + GetParam().key + "\": " + GetParam().document + "}");
    EXPECT_TRUE(GetParam().sentAsIs(GetParam().document));
    // The quotes are part of the search text, so errors about 'double_hand_ab' are not counted for
    // 'double_hand'.
    EXPECT_EQ(engine::Log::count(LogLevel::Error, std::string("'") + GetParam().key + "'"), 0u);
}

// Some values here lie close to ones that are refused further down. A gate may start at 0 hits,
// although a later step of 0 is refused, and a pet may have element 0, although element 1 is
// refused. A level order may name level 99, and a minimum amount of 5 may exceed its maximum of 1.
INSTANTIATE_TEST_SUITE_P(
    RemoteConfigPipeline, AdmittedDocument,
    ::testing::Values(
        Admitted{"double_hand_with_only_its_levels", "double_hand", R"({"offerLevels": [4]})",
                 &resolvesAsSent<DoubleHandRemoteConfig>},
        Admitted{"pet_of_no_element", "pets", R"({"pets": [{"name": "Moth", "element": 0}]})",
                 &resolvesAsSent<PetRemoteConfig>},
        Admitted{"gate_starting_at_no_hit", "gate_stat",
                 R"({"requiredHitRewardPairs": [{"requiredHit": 0, "reward": 1}, {"requiredHit": 3, "reward": 2}]})",
                 &resolvesAsSent<GateStatRemoteConfig>},
        Admitted{"chest_lines_out_of_the_usual", "chests_config",
                 R"({"chestConfigs": [{"chestId": "c", "chestType": 1, "rewards": [
                    {"chestRewardType": 99, "amountMin": 5, "amountMax": 1, "probability": 2}]}, {"chestType": 2}]})",
                 &resolvesAsSent<ChestsRemoteConfig>},
        Admitted{"level_end_block_naming_an_unknown_chest", "level_end_entities",
                 R"({"gap": 0, "entityLevelBased": [{"entityCount": 0, "entityProperties": [{"health": 0}],
                    "rewardPlacements": [{"rowIndex": 9, "rewards": [{"levelEndHexRewardType": 2,
                    "chestId": "tin_box"}]}]}]})",
                 &resolvesAsSent<LevelEndEntitiesRemoteConfig>},
        Admitted{"level_order_past_the_catalogue", "level_order", R"({"levelIndexes": [0, 99]})",
                 &resolvesAsSent<LevelOrderRemoteConfig>},
        Admitted{"spell_unlock_order_of_other_spells", "spell_unlock_order",
                 R"({"spellUnlockOrders": [{"spellId": 33}, {"spellId": 1}]})", &resolvesAsSent<SpellUnlockOrderRemoteConfig>},
        Admitted{"empty_schedules", "no_ads_offer", R"({"levels": []})", &resolvesAsSent<NoAdsRemoteConfig>},
        Admitted{"negative_prices", "advertisement", R"({"firstInterstitialLevel": -3, "interstitialInterval": -1})",
                 &resolvesAsSent<AdvertisementRemoteConfig>}),
    [](const auto& info) { return std::string(info.param.name); });

// What would crash, index out of range or divide by zero where the value is used is refused.
struct Refused {
    const char* name;
    const char* key;
    const char* document;
    // Usually the path of the offending value together with the value itself, so that the log
    // alone is enough to find it.
    const char* logged;
};

void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

class RefusedDocument : public RemoteConfigPipeline, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedDocument, KeepsTheDefaultsAndSaysWhy) {
    startAndLoad(std::string("{\"") + GetParam().key + "\": " + GetParam().document + "}");
    // Exactly one line, even where one document breaks a rule several times.
    EXPECT_EQ(engine::Log::count(LogLevel::Error, GetParam().logged), 1u);
    // Checks all kinds and not just the refused one: the bad record must reach neither its asset
    // nor the store, and the other features must stay as they were. The store still has an entry
    // for the refused key, filled with the defaults.
    expectEveryKindOnItsDefaults(true);
}

// Indexes in the messages count from zero. For the unlock order 6, 1, 6 it is the repeat at index
// 2 that is reported, not the first 6. For the order 1, 2 the first entry passes and index 1 is
// named, because card 2 is a higher level of a spell and not one in the inventory.
INSTANTIATE_TEST_SUITE_P(
    RemoteConfigPipeline, RefusedDocument,
    ::testing::Values(
        Refused{"double_hand_never_offered", "double_hand", R"({"powerMultiplier": 2})", "offerLevels is empty"},
        Refused{"gate_step_of_no_hit", "gate_spell",
                R"({"requiredHitRewardPairs": [{"requiredHit": 0}, {"requiredHit": 0}]})",
                "requiredHitRewardPairs[1].requiredHit is 0, below 1"},
        Refused{"gate_without_steps", "gate_stat", R"({"defaultMaxHit": 3})", "requiredHitRewardPairs is empty"},
        Refused{"scroll_target_of_zero", "wand_progress", R"({"requiredScrollsToUnlock": [3, 0]})",
                "requiredScrollsToUnlock[1] is 0, below 1"},
        Refused{"slider_step_of_zero", "upgrade_steps_new_spell", R"({"steps": [0]})", "steps[0] is 0, below 1"},
        Refused{"spell_unlock_of_the_empty_card", "spell_unlock_order", R"({"spellUnlockOrders": [{"spellId": 0}]})",
                "spellUnlockOrders[0].spellId is 0, which is no spell of the inventory"},
        Refused{"spell_unlock_of_a_higher_level_card", "spell_unlock_order",
                R"({"spellUnlockOrders": [{"spellId": 1}, {"spellId": 2}]})",
                "spellUnlockOrders[1].spellId is 2, which is no spell of the inventory"},
        Refused{"spell_unlock_listed_twice", "spell_unlock_order",
                R"({"spellUnlockOrders": [{"spellId": 6}, {"spellId": 1}, {"spellId": 6}]})",
                "spellUnlockOrders[2].spellId is 6, listed before"},
        Refused{"needle_short_of_slots", "level_end_claim", R"({"multipliers": [1, 2, 3]})",
                "the length of multipliers is 3, below 4"},
        Refused{"unnamed_wand_buff", "wand_stats", R"({"properties": [{"buffValueList": [{"buffType": 7}]}]})",
                "buffType is 7, which is no GateType"},
        Refused{"unnamed_pet_element", "pets", R"({"pets": [{"element": 1}]})", "element is 1, which is no Elements"},
        Refused{"unnamed_block_reward", "level_end_entities",
                R"({"entityLevelBased": [{"entityProperties": [{}], "rewardPlacements": [{"rewards": [
                    {"levelEndHexRewardType": 3}]}]}]})",
                "levelEndHexRewardType is 3"},
        Refused{"empty_level_order", "level_order", R"({"levelIndexes": []})", "levelIndexes is empty"}),
    [](const auto& info) { return std::string(info.param.name); });

// However many entries break a rule, the document costs one line naming the first and the count.
TEST_F(RemoteConfigPipeline, AListBreakingARuleInEveryEntryIsOneLine) {
    std::string pets = R"({"pets": {"pets": [)";
    // Each entry has the same unnamed element, so the problem count must equal the number of
    // entries.
    for (int i = 0; i < 100000; ++i) pets += std::string(i ? "," : "") + R"({"element": 1})";
    startAndLoad(pets + "]}}");
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "'pets'"), 1u);
    // Index 0 is the first offender, and the rest appear only in the count in brackets.
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "pets[0].element is 1, which is no Elements (100000 problems in pets)"), 1u);
    const auto& asset = first<PetRemoteConfig>();
    EXPECT_EQ(asset.RemoteProperties(), asset.defaultProperties);
}

// Only two assets ship: every other kind logs its absence and the two still resolve.
TEST_F(RemoteConfigPipeline, AKindWithoutItsAssetIsLoggedAndTheRestResolves) {
    // The folder has to outlive the load, because the resource root points into it.
    testing_support::ContentFolder content;
    for (const char* name : {"PetRemoteConfig", "AdvertisementRemoteConfig"}) {
        content.write(std::string("RemoteConfigs/") + name,
                      testing_support::readFile(std::string(HEXRING_CONTENT_DIR) + "/RemoteConfigs/" + name + ".json"));
    }
    // The root is switched before the document is loaded, so the loader looks for its assets in
    // the nearly empty folder.
    e().resources().setRoot(content.root());
    startAndLoad(R"({"advertisement": {"interstitialInterval": 4}, "pets": {"powerMultiplier": 3, "pets": [
        {"name": "Moth", "element": 4, "fireCooldown": 1}]}, "evolve_interval": 5})");
    // The chest configuration comes early in the order and the double hand variant is another kind
    // without an asset, so the loader must get past a missing asset more than once.
    EXPECT_GE(engine::Log::count(LogLevel::Error, "there is no ChestsRemoteConfig"), 1u);
    EXPECT_GE(engine::Log::count(LogLevel::Error, "there is no DoubleHandABRemoteConfig"), 1u);
    EXPECT_EQ(first<AdvertisementRemoteConfig>().RemoteProperties().interstitialInterval, 4);
    EXPECT_EQ(first<PetRemoteConfig>().RemoteProperties().powerMultiplier, 3.0f);
    EXPECT_EQ(RemoteConfigContainer::EvolveInterval, 5);
    // There is no boss order asset here, so nothing waits for a second frame and one step is
    // enough to settle.
    EXPECT_TRUE(RemoteConfigLoader::IsSettled());
}

TEST_F(RemoteConfigPipeline, ScalarSwitchesTakeTheirTypedValuesAndKeepThemWhenTheTextDoesNotParse) {
    // Numbers may come as JSON numbers or as text. "6" and "0.75" parse, while "2,5" and "often"
    // do not and leave their switches at the defaults. The document's keys differ from the member
    // names: reset_upgrade_on_boss_killed sets ResetUpgradeWhenSucceed.
    startAndLoad(R"({
        "max_skip_ads_upgrade_count": 5, "max_soft_currency_upgrade_count": "6",
        "incrementals_purchase_type": 7, "incrementals_redirect_type": 2,
        "level_end_tap_timing_duration": 2.5, "ignore_level_count_in_loop": "2,5",
        "clone_projectile_multiplier": "0.75", "reset_upgrade_on_boss_killed": true,
        "evolve_interval": "often"})");
    using C = RemoteConfigContainer;
    EXPECT_EQ(C::MaxSkipAdsUpgradeCountInLevel, 5);
    EXPECT_EQ(C::MaxSoftCurrencyUpgradeCountInLevel, 6);
    // No range check on the two enumeration switches.
    EXPECT_EQ(static_cast<int>(C::IncrementalsPurchaseType), 7);
    EXPECT_EQ(C::IncrementalsRedirectType, IncrementalRedirectType::AllRedirectButGrey);
    EXPECT_EQ(C::LevelEndTapTimingDuration, 2.5f);
    // The text was "2,5". Reading as far as the comma would give 2; the whole text has to parse,
    // so the default of 1 stays.
    EXPECT_EQ(C::IgnoreLevelCountInLoop, 1);
    EXPECT_EQ(C::CloneProjectileMultiplier, 0.75f);
    EXPECT_TRUE(C::ResetUpgradeWhenSucceed);
    EXPECT_EQ(C::EvolveInterval, 8);
}

TEST_F(RemoteConfigPipeline, StoreAmountsAndOrdersGoUnderTheirOwnKeysAndCollidingKeysAreRefused) {
    // Each listed product and bundle brings its own key. Two of those keys, "pets" and
    // "double_hand_ab", are already used by features and must not be overwritten.
    startAndLoad(R"({"iap_products": {
        "coinBundleIds": [2, 2, 2],
        "productAmounts": [{"productKey": "coin_pack_small_amount", "productAmount": 777},
                           {"productKey": "pets", "productAmount": 1}],
        "bundleOrders": [{"bundleKey": "starter_bundle_order", "order": 9},
                         {"bundleKey": "double_hand_ab", "order": 4}]}})");
    int value = 0;
    // The amount is stored as a plain integer under the product's key, apart from the record that
    // listed it.
    ASSERT_TRUE(RemoteConfigContainer::TryGetValue("coin_pack_small_amount", value));
    EXPECT_EQ(value, 777);
    ASSERT_TRUE(RemoteConfigContainer::TryGetValue("starter_bundle_order", value));
    EXPECT_EQ(value, 9);
    // Amounts the document does not list are no longer stored: a document replaces the record.
    EXPECT_FALSE(RemoteConfigContainer::TryGetValue("coin_pack_large_amount", value));

    EXPECT_EQ(engine::Log::count(LogLevel::Error, "the key 'pets' belongs to a feature"), 1u);
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "the key 'double_hand_ab' belongs to a feature"), 1u);
    const auto& pets = first<PetRemoteConfig>();
    // Had the amount 1 been stored under "pets", an integer would sit where the pet record is
    // expected.
    EXPECT_EQ(pets.RemoteProperties(), pets.defaultProperties);
    EXPECT_EQ(first<DoubleHandABRemoteConfig>().doubleHandAb(), first<DoubleHandABRemoteConfig>().defaultValue);

    // The record itself is never stored, so its coin bundles always come from the asset.
    const auto& products = first<IAPProductRemoteConfig>();
    IAPProductProperties stored;
    EXPECT_FALSE(RemoteConfigContainer::TryGetValue(products.remoteConfigKey, stored));
    // The document sent 2, 2, 2 for the bundles, and that has no effect.
    EXPECT_EQ(products.RemoteProperties().coinBundleIds, products.defaultProperties.coinBundleIds);
}

TEST_F(RemoteConfigPipeline, TheDoubleHandVariantFollowsTheRemoteIntegerUnlessOverridden) {
    startAndLoad(R"({"double_hand_ab": "3"})");
    auto& ab = first<DoubleHandABRemoteConfig>();
    EXPECT_EQ(ab.doubleHandAb(), 3);
    // The override is consulted on each call, so it takes effect without another event. The remote
    // 3 is then ignored in favour of the asset's value.
    ab.toggleOverride = true;
    EXPECT_EQ(ab.doubleHandAb(), ab.defaultValue);
}

// A false switch leaves the panel uninitialised, and a later event can still turn it on. The
// second document sends the switch as text, which counts as true as well.
TEST_F(RemoteConfigPipeline, TheDebugPanelWaitsForItsSwitch) {
    startAndLoad(R"({"sr_debugger_is_active": false})");
    EXPECT_FALSE(e().debugOptions().isInitialized());
    ASSERT_TRUE(e().remoteConfig().setDocumentText(R"({"sr_debugger_is_active": "true"})"));
    // Raising the event resolves the document within the call, so the checks follow without a
    // step.
    e().remoteConfig().raiseLoaded();
    EXPECT_TRUE(e().debugOptions().isInitialized());
    EXPECT_TRUE(e().debugOptions().isTriggerEnabled());
}

TEST_F(RemoteConfigPipeline, ASecondEventReplacesEveryStoredRecordAndTheBossOrder) {
    startAndLoad(R"({"advertisement": {"firstInterstitialLevel": 7},
        "boss_order": {"defaultProperties": {"bossConfigs": [{"bossId": "valkyrie_x", "order": 1,
            "healthMultiplier": 2, "bossEnvironment": 4, "chestReward": "gold_chest"}]}}})");
    // The second frame lets the boss order apply its part. Without it GetBossCount() would still
    // give the asset's number.
    step();
    auto& bosses = first<BossOrderRemoteConfig>();
    ASSERT_EQ(bosses.GetBossCount(), 1);

    // The new document mentions neither the advertisement nor the bosses. Both must return to
    // their assets instead of keeping what the first document set.
    ASSERT_TRUE(e().remoteConfig().setDocumentText(R"({"rate_popup": {"interval": 3}})"));
    e().remoteConfig().raiseLoaded();
    // The return of the boss order to its asset also waits for a frame.
    step();
    EXPECT_EQ(RemoteConfigLoader::ResolutionCount(), 2);
    const auto& ads = first<AdvertisementRemoteConfig>();
    EXPECT_EQ(ads.RemoteProperties(), ads.defaultProperties);
    EXPECT_EQ(first<RatePopupRemoteConfig>().RemoteProperties().interval, 3);
    EXPECT_EQ(bosses.GetBossCount(), static_cast<int>(bosses.defaultProperties.bossConfigs.size()));
}

// What --print-config shows: the whole store, the scalars under their keys and the boss order as
// it answers, once the boss order has taken its document.
TEST_F(RemoteConfigPipeline, TheResolvedConfigurationIsSettledOneFrameAfterTheEvent) {
    // Both boss elements give only an order, so their ids can come only from the asset's list.
    startWith(R"({"advertisement": {"firstInterstitialLevel": 7}, "evolve_interval": 0,
        "boss_order": {"defaultProperties": {"bossConfigs": [{"order": 5}, {"order": 1}]}}})");
    EXPECT_FALSE(RemoteConfigLoader::IsSettled());
    step();
    EXPECT_EQ(RemoteConfigLoader::ResolutionCount(), 1);
    // The event has been resolved but the boss order is still pending, so output printed at this
    // point would show the old bosses.
    EXPECT_FALSE(RemoteConfigLoader::IsSettled());
    step();
    ASSERT_TRUE(RemoteConfigLoader::IsSettled());

    const auto printed = RemoteConfigLoader::ResolvedConfiguration();
    // Walks the store itself, so a key added later must also turn up in the printed configuration.
    for (const auto& [key, value] : RemoteConfigContainer::RemoteKeyValuePairs) {
        EXPECT_TRUE(printed.contains(key)) << key;
        EXPECT_FALSE(printed[key].is_null()) << key;
    }
    // The printed record shows what the readers get: the members left out of the document appear
    // as 0 and false, not as the asset's values.
    EXPECT_EQ(printed["advertisement"],
              engine::JsonMapping::parse(
                  R"({"firstInterstitialLevel":7,"interstitialInterval":0,"rewardedIsActive":false})"));
    EXPECT_EQ(printed["evolve_interval"], 0);
    // The document does not mention this switch, so its default is printed. Scalars appear even
    // when nobody sent them.
    EXPECT_EQ(printed["level_end_tap_timing_duration"], 1.25);
    EXPECT_EQ(printed["coin_pack_small_amount"], 5000);
    // Two bosses, matched by position with the asset's first two, sorted by their new orders.
    const auto& defaults = first<BossOrderRemoteConfig>().defaultProperties.bossConfigs;
    const auto& order = printed["boss_order"]["defaultProperties"]["bossConfigs"];
    ASSERT_EQ(order.size(), 2u);
    // The document's second element has order 1 and lies over the asset's second boss, which
    // therefore comes first. The asset's first boss gets order 5 and follows.
    EXPECT_EQ(order[0]["bossId"], defaults[1].bossId);
    EXPECT_EQ(order[0]["order"], 1);
    EXPECT_EQ(order[1]["bossId"], defaults[0].bossId);
}

}  // namespace

namespace {

// The upgrade formulas and the spell cards resolve in their places of the order.
class DataModelSteps : public RemoteConfigPipeline {
protected:
    // Takes the card at position 1 of the spell list, the position the documents below address.
    // at() throws if the list is too short, and the cast is checked, so changed content ends in a
    // clear message and not in a null dereference.
    hexring::SpellAffectorElementDataSo& fireCard() {
        auto* card = dynamic_cast<hexring::SpellAffectorElementDataSo*>(
            hexring::ScriptableObjectManager::SpellData()->allSpellAffectors.at(1).get());
        if (!card) throw std::runtime_error("card 1 is not an element card");
        return *card;
    }
};

TEST_F(DataModelSteps, EachUpgradeFormulaResolvesUnderItsOwnKey) {
    startAndLoad(R"({"upgrade_formula_power": {"priceValuePairs": [{"price": 10, "value": 1}], "maxLevel": 4}})");
    // Both formulas are assets of one class, so they are told apart by key; taking the first asset
    // of the kind could give either.
    UpgradeFormulaRemoteConfig* power = nullptr;
    UpgradeFormulaRemoteConfig* fireRate = nullptr;
    for (auto* f : all<UpgradeFormulaRemoteConfig>()) {
        if (f->remoteConfigKey == "upgrade_formula_power") power = f;
        if (f->remoteConfigKey == "upgrade_formula_fire_rate") fireRate = f;
    }
    // The pointers stay null if a key was renamed, and the checks below dereference them.
    ASSERT_TRUE(power && fireRate);
    EXPECT_EQ(power->RemoteProperties().maxLevel, 4);
    EXPECT_EQ(power->RemoteProperties().skipAdsPrice, 0) << "left out of the document: empty, not the default";
    // The document for the power formula must not spill over to another asset of the same class.
    EXPECT_EQ(fireRate->RemoteProperties(), fireRate->defaultProperties);
    UpgradeFormulaProperties stored;
    EXPECT_TRUE(RemoteConfigContainer::TryGetValue("upgrade_formula_fire_rate", stored));
}

TEST_F(DataModelSteps, TheSpellCardDocumentReachesTheCardsByPosition) {
    // The blank first element only takes up position 0, so that the second one reaches card 1.
    // Elements carry no card id.
    startAndLoad(R"({"spell_affectors": {"remoteSpellAffectors": [{}, {"power": 77, "element": 2}]}})");
    EXPECT_EQ(fireCard().RemoteData().power, 77.0f);
}

class BrokenSpellCards : public DataModelSteps, public ::testing::WithParamInterface<const char*> {};

// The cards resolve tenth; a bad document must cost only the cards.
TEST_P(BrokenSpellCards, LeaveTheLaterStepsApplied) {
    // The pets and the evolve interval are in the same document and resolve after the cards, so
    // they show whether the loader carried on.
    startAndLoad(std::string(R"({"spell_affectors": )") + GetParam() + R"(,
        "pets": {"skipAdsPrice": 9, "powerMultiplier": 2, "pets": [{"name": "Moth", "element": 4, "fireCooldown": 1}]},
        "evolve_interval": 0})");
    EXPECT_GE(engine::Log::count(LogLevel::Error, "'spell_affectors'"), 1u);
    EXPECT_EQ(first<PetRemoteConfig>().RemoteProperties().skipAdsPrice, 9);
    EXPECT_EQ(RemoteConfigContainer::EvolveInterval, 0);
}

// The four values are a string that is no JSON, an object without the expected list, a number in
// place of the list, and a list whose second element has text for its power.
INSTANTIATE_TEST_SUITE_P(RemoteConfigPipeline, BrokenSpellCards,
                         ::testing::Values(R"("not json")", R"({"other": []})", R"({"remoteSpellAffectors": 3})",
                                           R"({"remoteSpellAffectors": [{}, {"power": "x"}]})"));

TEST_F(DataModelSteps, AMissingSpellCardDocumentIsReportedOnlyWhenADocumentCame) {
    // A document that leaves out the cards costs one error naming their key, and the scalar it
    // does contain is still applied.
    startAndLoad(R"({"evolve_interval": 3})");
    EXPECT_EQ(engine::Log::count(LogLevel::Error, "'spell_affectors'"), 1u);
    EXPECT_EQ(RemoteConfigContainer::EvolveInterval, 3);
}

}  // namespace

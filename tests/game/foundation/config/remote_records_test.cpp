/*
 * Checks that remote configuration records survive a trip through compact JSON, that their JSON
 * member names stay fixed, and that the look-up helpers built on them choose the right entry. The
 * record tests are driven by the RemoteRecordTypes tuple: it supplies the types for the round
 * trip, and its size is checked against the hand-written name table. Values for the round trip
 * come from a recursive filler that walks each record's own field list. The later tests call the
 * configuration objects directly and watch how defaults, values put in RemoteConfigContainer,
 * preferences and the error log affect the result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/data/asset_ref.h"
#include "engine/data/json_mapping.h"
#include "engine/log.h"
#include "game/foundation/config/remote_config_assets.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/config/remote_record_types.h"
#include "support/engine_fixture.h"

namespace {

using namespace hexring;

// Answers false for every type but the specialised one below. IsAssetRef follows the same pattern,
// and filled() uses both to pick a branch at compile time.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<engine::AssetRef<T>> : std::true_type {};

// A value with nothing empty in it: the widest numbers, a float with no short binary form,
// escapes in text, the last named value of every enumeration, two elements in every list.
template <class T>
T filled() {
    if constexpr (std::is_same_v<T, bool>) {
        return true;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return 9007199254740993;  // 2^53 + 1: lost by any reader that goes through a double
    } else if constexpr (std::is_same_v<T, int>) {
        // Gives -2147483648, the smallest 32-bit int. It is written as a subtraction because
        // 2147483648 does not fit in an int, so negating that literal would yield a wider type.
        return -2147483647 - 1;
    } else if constexpr (std::is_same_v<T, float>) {
        // The round trip compares with ==, so the writer must emit enough digits for the reader to
        // arrive at the same float again.
        return 0.1f;
    } else if constexpr (std::is_same_v<T, std::string>) {
        // The two hex escapes are the UTF-8 bytes of an accented e. The quotes and the newline
        // have to be escaped on writing: a raw newline would also trip the compactness check in
        // the round-trip test.
        return "caf\xc3\xa9 \"q\"\n";
    } else if constexpr (std::is_enum_v<T>) {
        return EnumValues<T>().back();
    } else if constexpr (IsAssetRef<T>::value) {
        return T("Factory/Preview");
    } else if constexpr (IsVector<T>::value) {
        using E = typename T::value_type;
        // A filled element followed by an empty one shows that an empty value inside a list is
        // kept and that order survives. The braces matter: for a list of int, parentheses would
        // mean a count and a fill value instead of two elements.
        return T{filled<E>(), engine::emptyValue<E>()};
    } else {
        // The condition depends on T, so it is evaluated only when this last branch is
        // instantiated. A field type without a branch above therefore stops the build instead of
        // going untested.
        static_assert(engine::FieldRecord<T>, "a record field of a kind this filler does not know");
        // Starting from the empty value means a member that fields() does not list keeps its empty
        // content.
        T value = engine::emptyValue<T>();
        // Unpacks the tuple of field descriptors and assigns through each member pointer, left to
        // right. Each descriptor arrives as a const reference, so decay_t strips that before the
        // nested Member type can be named. Calling filled() for Member makes the recursion go down
        // through nested records and lists.
        std::apply(
            [&](const auto&... f) {
                ((value.*(f.member) = filled<typename std::decay_t<decltype(f)>::Member>()), ...);
            },
            T::fields());
        return value;
    }
}

// Left undefined on purpose for anything but a tuple, so a wrong argument fails to compile. The
// specialisation hands the tuple's element types to GoogleTest, which means a record added to
// RemoteRecordTypes gets its round-trip test without a change here.
template <class Tuple>
struct AsTestTypes;
template <class... T>
struct AsTestTypes<std::tuple<T...>> {
    using type = ::testing::Types<T...>;
};

// Carries no state; it exists so that the typed suite can be instantiated once per record type,
// with TypeParam naming the record.
template <class T>
class RemoteRecord : public ::testing::Test {};
TYPED_TEST_SUITE(RemoteRecord, AsTestTypes<RemoteRecordTypes>::type);

// Default, to compact JSON, read fresh, equal; the same for a record with every member set.
TYPED_TEST(RemoteRecord, RoundTripsThroughCompactJson) {
    for (const TypeParam& original : {engine::emptyValue<TypeParam>(), filled<TypeParam>()}) {
        const std::string text = engine::JsonMapping::write(original);
        // Compact output has no line breaks. For the filled record this also proves that the
        // newline inside its strings was escaped.
        EXPECT_EQ(text.find('\n'), std::string::npos) << text;
        EXPECT_EQ(engine::JsonMapping::read<TypeParam>(text), original) << text;
    }
}

// Writes an empty record and joins the keys of the resulting object in iteration order. Only the
// outermost level is visited, so a nested record contributes just the name of the member that
// holds it, as with "beginPos,gap,entityLevelBased". A member has to be written even when empty to
// show up here.
template <class T>
std::string memberNames() {
    std::string names;
    // Kept in a named variable because items() only refers to the object, which must outlive the
    // loop.
    const auto json = engine::toJson(engine::emptyValue<T>());
    for (const auto& [name, value] : json.items()) {
        if (!names.empty()) names += ',';
        names += name;
    }
    return names;
}

// One row of the name table. The type text serves only to label a failure; the comparison is
// between the other two members.
struct Wire {
    const char* type;
    std::string actual;
    const char* expected;
};

// The member names are what the publisher's documents use: a renamed field silently drops its value.
TEST(RemoteRecords, MemberNamesAreTheWireFormat) {
    // Each row compares the whole joined string, so a member that is added, removed, renamed or
    // moved fails its row. The order of the rows themselves has no effect.
    const std::vector<Wire> table = {
        {"AdvertisementProperties", memberNames<AdvertisementProperties>(),
         "firstInterstitialLevel,interstitialInterval,rewardedIsActive"},
        {"AffectorChapterUnlockPair", memberNames<AffectorChapterUnlockPair>(), "affectorName,unlockedChapter"},
        {"BossConfig", memberNames<BossConfig>(),
         "bossId,order,bossName,healthMultiplier,sagaMapActive,sagaMapDisabled,skinnedMeshVisualIndex,bossPrefabIndex,"
         "bossEnvironment,chestReward"},
        {"BossConfigList", memberNames<BossConfigList>(), "bossConfigs"},
        {"BossOrderRemoteData", memberNames<BossOrderRemoteData>(), "remoteConfigKey,defaultProperties"},
        {"BuffValuePair", memberNames<BuffValuePair>(), "buffType,value"},
        {"CapacityLayerProperties", memberNames<CapacityLayerProperties>(), "requiredShards"},
        {"ChestConfig", memberNames<ChestConfig>(), "chestId,chestVisualName,chestType,rewards"},
        {"ChestRemoteReward", memberNames<ChestRemoteReward>(), "chestRewardType,amountMin,amountMax,probability"},
        {"ChestsRC", memberNames<ChestsRC>(), "chestConfigs"},
        {"ClaimFactorOfferProperties", memberNames<ClaimFactorOfferProperties>(),
         "firstOfferLevel,levelInterval,deactivate"},
        {"CrystalEvolveOfferProperties", memberNames<CrystalEvolveOfferProperties>(),
         "levelCapacityPairs,skipAdsPrice"},
        {"DoubleHandProperties", memberNames<DoubleHandProperties>(), "powerMultiplier,offerLevels,skipAdsPrice"},
        {"EntityLevelBased", memberNames<EntityLevelBased>(), "entityCount,entityProperties,rewardPlacements"},
        {"EntityProperties", memberNames<EntityProperties>(), "index,health,prize"},
        {"FakeSpellUnlockMap", memberNames<FakeSpellUnlockMap>(), "affectorChapterUnlockPairs"},
        {"FrenzyModeProperties", memberNames<FrenzyModeProperties>(), "fireRateMultiplier,offerLevels,skipAdsPrice"},
        {"GateSpellProperties", memberNames<GateSpellProperties>(),
         "defaultMaxLevel,requiredHitRewardPairs,decreaseSpeed,increaseDuration"},
        {"GateStatProperties", memberNames<GateStatProperties>(), "defaultMaxHit,requiredHitRewardPairs"},
        {"GloveDataProperties", memberNames<GloveDataProperties>(), "buffType,value"},
        {"GloveOfferProperties", memberNames<GloveOfferProperties>(),
         "gloveUnlockLevelInterval,gloveOfferRejectedInterval,skipAdsPrice,gloveProperties"},
        {"IAPBundleOrder", memberNames<IAPBundleOrder>(), "bundleKey,order"},
        {"IAPOfferProperties", memberNames<IAPOfferProperties>(), "properties"},
        {"IAPOfferProperty", memberNames<IAPOfferProperty>(), "offerName,offerLevels"},
        {"IAPProductAmount", memberNames<IAPProductAmount>(), "productKey,productAmount"},
        {"InteractableCrystalRemoteData", memberNames<InteractableCrystalRemoteData>(), "ID,maxHitCount"},
        {"InteractableGateSpellRemoteData", memberNames<InteractableGateSpellRemoteData>(),
         "ID,value,spellAffectorIds,isLocked"},
        {"InteractableGateStatRemoteData", memberNames<InteractableGateStatRemoteData>(), "ID,value,gateType,isLocked"},
        {"InteractableSpellBookRemoteData", memberNames<InteractableSpellBookRemoteData>(), "ID,maxHitCount"},
        {"IAPProductProperties", memberNames<IAPProductProperties>(), "bundleOrders,productAmounts,coinBundleIds"},
        {"LevelEndClaimProperties", memberNames<LevelEndClaimProperties>(), "multipliers,skipAdsPrice"},
        {"LevelEndProperties", memberNames<LevelEndProperties>(), "beginPos,gap,entityLevelBased"},
        {"LevelOrderProperties", memberNames<LevelOrderProperties>(), "levelIndexes"},
        {"LevelValuePair", memberNames<LevelValuePair>(), "offerLevel,value"},
        {"MeteorLikeSpellProperties", memberNames<MeteorLikeSpellProperties>(),
         "distancePerBullet,damageMultiplierPerBullet,radiusMultiplierPerBullet"},
        {"NoAdsProperties", memberNames<NoAdsProperties>(), "levels"},
        {"PetProperties", memberNames<PetProperties>(), "skipAdsPrice,powerMultiplier,pets"},
        {"PetProperty", memberNames<PetProperty>(), "index,name,element,extraPower,fireCooldown,price,offerLevel"},
        {"RatePopupProperties", memberNames<RatePopupProperties>(), "firstLevel,interval,isDeactive"},
        {"RenderObjectMap", memberNames<RenderObjectMap>(), "environment,renderObject"},
        {"RequiredHitRewardPair", memberNames<RequiredHitRewardPair>(), "requiredHit,reward"},
        {"Reward", memberNames<Reward>(), "side,levelEndHexRewardType,chestId,tomeCount"},
        {"RewardPlacement", memberNames<RewardPlacement>(), "rowIndex,rewards"},
        {"ScrollCapacityOfferProperties", memberNames<ScrollCapacityOfferProperties>(),
         "levelCapacityPairs,skipAdsPrice"},
        {"SpellGateOfferProperties", memberNames<SpellGateOfferProperties>(), "levelCapacityPairs,skipAdsPrice"},
        {"SpellUnlockOrderProperties", memberNames<SpellUnlockOrderProperties>(), "spellUnlockOrders"},
        {"SpellUnlockOrderProperty", memberNames<SpellUnlockOrderProperty>(), "spellId"},
        {"SpellUpgradeProperties", memberNames<SpellUpgradeProperties>(),
         "enabledEvolveCoinCost,enabledUpgradeCoinCost,properties"},
        {"SpellUpgradeProperty", memberNames<SpellUpgradeProperty>(),
         "upgradeCardType,evolveTomeCost,evolveCoinCost,upgradeCardRequirementPerLevel,upgradeCoinRequirementPerLevel"},
        {"StatGateOfferProperties", memberNames<StatGateOfferProperties>(), "levelCapacityPairs,skipAdsPrice"},
        {"UnlockSpellOfferProperties", memberNames<UnlockSpellOfferProperties>(),
         "firstOfferLevel,levelInterval,deactivate"},
        {"UpgradeFormulaProperties", memberNames<UpgradeFormulaProperties>(), "priceValuePairs,maxLevel,skipAdsPrice"},
        {"UpgradeStepProperties", memberNames<UpgradeStepProperties>(), "steps"},
        {"WandProgressProperties", memberNames<WandProgressProperties>(), "requiredScrollsToUnlock"},
        {"WandStatsProperties", memberNames<WandStatsProperties>(), "properties,statMultiplier"},
        {"WandStatsProperty", memberNames<WandStatsProperty>(), "index,buffValueList"},
    };
    // A record added to RemoteRecordTypes needs a row in the table too; without one the sizes
    // differ and the test stops before comparing names.
    ASSERT_EQ(table.size(), std::tuple_size_v<RemoteRecordTypes>);
    for (const auto& row : table) EXPECT_EQ(row.actual, row.expected) << row.type;
}

// --- The readers' helpers.

struct PlacementCase {
    // Becomes the last part of the generated test name, so it must be unique within the suite and
    // use only letters, digits and underscores.
    const char* name;
    int row;
    Placement lane;
    bool found;
    // Expected content of the output argument after the call, for misses as well as hits.
    Reward reward;
};

// GoogleTest finds this overload by argument-dependent look-up and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class RewardPlacementLookUp : public ::testing::TestWithParam<PlacementCase> {};

// Row 2 has two entries; the second's left-lane reward is found only by searching both.
TEST_P(RewardPlacementLookUp, TakesTheFirstRewardOfTheLaneOverEveryEntryOfTheRow) {
    const Reward tome{Placement::RIGHT, LevelEndHexRewardType::TOME, "", 2};
    const Reward chest{Placement::LEFT, LevelEndHexRewardType::CHEST, "iron_chest", 0};
    const Reward laterChest{Placement::LEFT, LevelEndHexRewardType::CHEST, "gold_chest", 0};
    EntityLevelBased field;
    field.entityCount = 4;
    // The row 1 entry sits between the two for row 2, so the match must go by row index and not by
    // position. For row 2, left lane, the first entry holds only the right-lane tome, the second
    // is another row, and the third yields iron_chest ahead of gold_chest.
    field.rewardPlacements = {{2, {tome}}, {1, {chest}}, {2, {chest, laterChest}}};
    // Starts as the gold chest, which no case expects, so both a hit and a miss must overwrite it.
    // A miss that left the argument untouched would fail the next comparison.
    Reward result = laterChest;
    EXPECT_EQ(field.TryGetRewardPlacement(GetParam().row, GetParam().lane, result), GetParam().found);
    EXPECT_EQ(result, GetParam().reward);
}

// Both misses expect Reward::Empty, whose side is CENTER. The returned bool is therefore what
// tells a miss from a genuine centre-lane reward.
INSTANTIATE_TEST_SUITE_P(
    EntityLevelBased, RewardPlacementLookUp,
    ::testing::Values(PlacementCase{"first_entry_of_the_row",
                                    2,
                                    Placement::RIGHT,
                                    true,
                                    {Placement::RIGHT, LevelEndHexRewardType::TOME, "", 2}},
                      PlacementCase{"later_entry_of_the_row",
                                    2,
                                    Placement::LEFT,
                                    true,
                                    {Placement::LEFT, LevelEndHexRewardType::CHEST, "iron_chest", 0}},
                      PlacementCase{"lane_without_reward", 2, Placement::CENTER, false, Reward::Empty},
                      PlacementCase{"row_without_entry", 3, Placement::LEFT, false, Reward::Empty}),
    [](const auto& info) { return std::string(info.param.name); });

// The look-up cases compare misses with Reward::Empty itself and would pass whatever it contained,
// so its members are pinned here.
TEST(Reward, EmptyIsTheCentreLaneWithCoinsAndNothingElse) {
    EXPECT_EQ(Reward::Empty.side, Placement::CENTER);
    EXPECT_EQ(Reward::Empty.levelEndHexRewardType, LevelEndHexRewardType::DEFAULT);
    EXPECT_TRUE(Reward::Empty.chestId.empty());
    EXPECT_EQ(Reward::Empty.tomeCount, 0);
}

class ConfigurationHelpers : public testing_support::EngineFixture {};

TEST_F(ConfigurationHelpers, UnlockedPetsCountUpToTheShownLevel) {
    useDataFolder();
    PetRemoteConfig pets;
    // The loop value lands in offerLevel, the last member; the other members are the same for all
    // four pets.
    for (int level : {0, 1, 2, 14}) pets.defaultProperties.pets.push_back({0, "pet", Elements::Fire, 1, 1, 10, level});
    // At level 1 the pets with offer levels 0 and 1 count, while 2 and 14 do not.
    EXPECT_EQ(pets.GetUnlockedPetCount(), 2);  // "VirtualLevel" absent reads as 1
    e().preferences().setInt("VirtualLevel", 14);
    // The pet offered at exactly level 14 is included, so the bound is inclusive.
    EXPECT_EQ(pets.GetUnlockedPetCount(), 4);
}

TEST_F(ConfigurationHelpers, UpgradeCostsOfACardTypeTheResolvedRecordLacksAreAnError) {
    SpellUpgradesRemoteConfig upgrades;
    upgrades.remoteConfigKey = "upgrades";
    upgrades.defaultProperties.properties = {{UpgradeCardType::CARD_FIRE, 3, 10, {1}, {2}}};
    // Nothing has been stored under "upgrades" by this test yet, so the answer comes from
    // defaultProperties.
    EXPECT_EQ(upgrades.GetUpgradeProperty(UpgradeCardType::CARD_FIRE).evolveTomeCost, 3);
    SpellUpgradeProperties remote;
    remote.properties = {{UpgradeCardType::CARD_AIR, 5, 10, {1}, {2}}};
    // A stored record replaces the defaults as a whole and is not merged with them. From here on
    // CARD_AIR is found with cost 5, while CARD_FIRE, present only in the defaults, throws.
    RemoteConfigContainer::AddValueOrUpdate("upgrades", remote);
    EXPECT_EQ(upgrades.GetUpgradeProperty(UpgradeCardType::CARD_AIR).evolveTomeCost, 5);
    EXPECT_THROW(upgrades.GetUpgradeProperty(UpgradeCardType::CARD_FIRE), std::out_of_range);
}

TEST_F(ConfigurationHelpers, AStoredValueOfAnotherTypeIsAnInvalidCast) {
    AdvertisementRemoteConfig ads;
    ads.remoteConfigKey = "shared";
    RemoteConfigContainer::AddValueOrUpdate("shared", 4);
    // A type mismatch surfaces as an exception and does not fall back to the defaults.
    // EXPECT_THROW catches by reference, so a class derived from std::bad_cast satisfies it as
    // well.
    EXPECT_THROW(ads.RemoteProperties(), std::bad_cast);
}

TEST_F(ConfigurationHelpers, PreviewsClampTheStepAndAMissingArenaIsLogged) {
    const engine::AssetRef<engine::Template> a("Previews/A"), b("Previews/B"), c("Previews/C");
    StatGateOfferRemoteConfig stat;
    // TREE_01 appears in both rows with different previews, so the result reveals which row was
    // used.
    stat.renderObjectMap = {{{BossEnvironment::TREE_01}, {c}},
                            {{BossEnvironment::STONE_01, BossEnvironment::TREE_01}, {a, b}}};
    // The STONE_01 row has two previews, so step 5 is clamped to index 1, and step -1 below to
    // index 0.
    EXPECT_EQ(stat.GetRenderObject(BossEnvironment::STONE_01, 5), b);
    EXPECT_EQ(stat.GetRenderObject(BossEnvironment::STONE_01, -1), a);
    // The first row holds a single preview, so step 1 is clamped to 0 and gives c; the second row
    // would have given b.
    EXPECT_EQ(stat.GetRenderObject(BossEnvironment::TREE_01, 1), c);  // the first row that lists it
    EXPECT_TRUE(stat.GetRenderObject(BossEnvironment::PALADIN_01, 0).empty());
    // Exactly one error: the three successful look-ups above must not log this text, and the log
    // must not already contain it.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error,
                                 "This should not happen handle me GetRenderObject StatGateOfferRemoteConfig"),
              1u);

    CrystalEvolveOfferRemoteConfig crystal;
    EXPECT_TRUE(crystal.GetRenderObject(BossEnvironment::STONE_02, 0).empty());
    ScrollCapacityOfferRemoteConfig scroll;
    EXPECT_TRUE(scroll.GetRenderObject(BossEnvironment::STONE_02, 0).empty());
    // The longer stat-gate message contains this shorter text, so the total is one error each from
    // the stat, crystal and scroll look-ups. It depends on the stat-gate miss having run earlier
    // in the same test.
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "This should not happen handle me GetRenderObject"), 3u);
}

}  // namespace

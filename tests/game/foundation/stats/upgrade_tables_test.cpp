/*
 * Checks how three kinds of upgrade turn a level into a price and a value: a formula that carries
 * on past its table, a plain table and a pair of curves. The Formula tests build formulas in
 * memory and evaluate them directly, while the Upgrades tests write JSON documents, load the
 * upgrades through the resources and let save files take part. Both fixtures share the static
 * RemoteConfigContainer::RemoteKeyValuePairs and empty it in SetUp, because a record left under a
 * key would replace a later test's defaults. A test that needs a saved level has to write the save
 * file before it loads the upgrade.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/auto_save_s.h"
#include "engine/data/json_mapping.h"
#include "game/foundation/config/assets/upgrade_formula_remote_config.h"
#include "game/foundation/config/remote_config_container.h"
#include "game/foundation/stats/upgrade_data_formula.h"
#include "game/foundation/stats/upgrade_data_incremental.h"
#include "game/foundation/stats/upgrade_data_pair.h"
#include "support/content_folder.h"
#include "support/engine_fixture.h"

namespace {

using hexring::PriceValuePair;
using hexring::RemoteConfigContainer;
using hexring::UpgradeFormulaProperties;
using hexring::UpgradeFormulaRemoteConfig;
using testing_support::readFile;

// The order of the list becomes the order of the rows, and a row's position is the level it stands
// for, so the first pair is level 0.
std::vector<PriceValuePair> rows(std::initializer_list<std::pair<std::int64_t, float>> pairs) {
    std::vector<PriceValuePair> out;
    for (const auto& [price, value] : pairs) out.emplace_back(price, value);
    return out;
}

// Row values that differ, so a looped table and a plain one part ways past the last row.
class Formula : public ::testing::Test {
protected:
    void SetUp() override { RemoteConfigContainer::RemoteKeyValuePairs = {}; }

    // Formulas made here share one key, so a record stored under it reaches them all, and until
    // one is stored they answer from defaultProperties. The closing 2 is the skip-ads price, which
    // the remote record test reads back.
    std::shared_ptr<UpgradeFormulaRemoteConfig> make(std::vector<PriceValuePair> table, bool looped, int maxLevel = 0) {
        auto formula = std::make_shared<UpgradeFormulaRemoteConfig>();
        formula->remoteConfigKey = "formula_key";
        formula->loopedValue = looped;
        formula->defaultProperties = {std::move(table), maxLevel, 2};
        return formula;
    }
};

// There is one price column because looping changes the values alone; the price of a level is the
// same for both formulas.
struct LevelCase {
    int level;
    std::int64_t price;
    float plainValue;
    float loopedValue;
};

// The price step past the table is the last difference, 230 - 150 = 80, so level 6 costs 230 + 4 *
// 80 = 550. Values are running sums: level 2 gives 1 + 0.5 + 0.25 = 1.75, and the looped level 5
// gives 1.75 + 0.5 + 0.5 + 0.25 = 3.
TEST_F(Formula, PricesGrowByTheLastStepAndValuesSumTheIncrements) {
    const auto plain = make(rows({{100, 1.0f}, {150, 0.5f}, {230, 0.25f}}), false);
    const auto looped = make(rows({{100, 1.0f}, {150, 0.5f}, {230, 0.25f}}), true);
    // Past the table a plain formula adds row 2's 0.25; a looped one adds rows 1, 1, 2, 1, ...
    // (remainders 0 and 1 both read row 1; row 0 never repeats).
    const LevelCase cases[] = {
        {0, 100, 1.0f, 1.0f},   {1, 150, 1.5f, 1.5f},   {2, 230, 1.75f, 1.75f}, {3, 310, 2.0f, 2.25f},
        {4, 390, 2.25f, 2.75f}, {5, 470, 2.5f, 3.0f},   {6, 550, 2.75f, 3.5f},
    };
    // The sums are multiples of 0.25, which a float holds exactly, so whole pairs can be compared
    // without a tolerance.
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(plain->Evaluate(c.level), PriceValuePair(c.price, c.plainValue));
        EXPECT_EQ(looped->Evaluate(c.level), PriceValuePair(c.price, c.loopedValue));
    }
    // SingleEvaluate gives the level's own increment and not the sum: level 1 answers 0.5 here,
    // where Evaluate answers 1.5. The price is the same from both.
    EXPECT_EQ(plain->SingleEvaluate(1), PriceValuePair(150, 0.5f)) << "a row inside the table is that row";
    EXPECT_EQ(looped->SingleEvaluate(3), PriceValuePair(310, 0.5f));
}

// With rows 1 and 2 adding the same 0.5, it no longer matters which of them repeats, so plain and
// looped must agree: level 5 is 230 + 3 * 80 = 470 and 2 + 3 * 0.5 = 3.5.
TEST_F(Formula, TheWorkedExampleOfEqualIncrements) {
    for (bool looped : {false, true}) {
        const auto formula = make(rows({{100, 1.0f}, {150, 0.5f}, {230, 0.5f}}), looped);
        EXPECT_EQ(formula->Evaluate(0), PriceValuePair(100, 1.0f));
        EXPECT_EQ(formula->Evaluate(2), PriceValuePair(230, 2.0f));
        EXPECT_EQ(formula->Evaluate(3), PriceValuePair(310, 2.5f));
        EXPECT_EQ(formula->Evaluate(5), PriceValuePair(470, 3.5f));
    }
}

// An empty table gives a default pair at whatever level is asked. A single row has no difference
// to take a price step from, so its price stays put while its value is added once per level from
// 0: level 3 gives 4 * 2 = 8.
TEST_F(Formula, ShortTablesAnswerFromWhatTheyHave) {
    for (bool looped : {false, true}) {
        SCOPED_TRACE(looped ? "looped" : "plain");
        const auto none = make({}, looped);
        EXPECT_EQ(none->Evaluate(0), PriceValuePair());
        EXPECT_EQ(none->Evaluate(7), PriceValuePair());
        const auto one = make(rows({{50, 2.0f}}), looped);
        EXPECT_EQ(one->Evaluate(0), PriceValuePair(50, 2.0f));
        EXPECT_EQ(one->Evaluate(3), PriceValuePair(50, 8.0f)) << "the row repeats: price 50, 2 more each level";
    }
    EXPECT_EQ(make(rows({{100, 1.0f}, {150, 0.5f}}), false)->Evaluate(-3), PriceValuePair(100, 1.0f))
        << "a negative level reads as 0";
}

TEST_F(Formula, PricesSaturateInsteadOfWrapping) {
    // Half the maximum keeps the rows themselves in range, so the overflow comes from extending
    // them: level 5 would be five times big.
    constexpr std::int64_t big = std::numeric_limits<std::int64_t>::max() / 2;
    EXPECT_EQ(make(rows({{0, 0.0f}, {big, 0.0f}}), false)->Evaluate(5).price, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(make(rows({{0, 0.0f}, {-big, 0.0f}}), false)->Evaluate(5).price, std::numeric_limits<std::int64_t>::min());
    // Here the difference between the two rows, big minus the minimum, is already about one and a
    // half times the largest 64-bit number, so the subtraction has to saturate before any
    // multiplication takes place.
    EXPECT_EQ(make(rows({{std::numeric_limits<std::int64_t>::min(), 0.0f}, {big, 0.0f}}), false)->Evaluate(2).price,
              std::numeric_limits<std::int64_t>::max())
        << "a step that itself overflows";
}

// A save may hold any level: the far ones answer at once, without a step per level, and what the
// sum of values would pass a float's range stops at its largest value.
TEST_F(Formula, FarLevelsAnswerFromWholeTurnsOfTheRepeatedRows) {
    // Held in 64 bits so that top + 1 is a real level and 80 * top in the expected prices does not
    // overflow an int.
    constexpr std::int64_t top = std::numeric_limits<int>::max();
    const auto plain = make(rows({{100, 1.0f}, {150, 0.5f}, {230, 0.25f}}), false);
    const auto looped = make(rows({{100, 1.0f}, {150, 0.5f}, {230, 0.25f}}), true);
    // Row 2 answers level 2, which leaves top - 2 steps of 80 after it.
    EXPECT_EQ(plain->Evaluate(top).price, 230 + 80 * (top - 2));
    // The expected sum is worked out in double and rounded once at the end. Adding 0.25 to a float
    // over and over would stall long before this level.
    EXPECT_FLOAT_EQ(plain->Evaluate(top).value, static_cast<float>(1.75 + 0.25 * (top - 2)));
    // Past the table the looped rows come as 0.5, 0.5, 0.25: 1.25 a turn of three levels.
    EXPECT_FLOAT_EQ(looped->Evaluate(top + 1).value, static_cast<float>(1.75 + 1.25 * ((top - 1) / 3) + 0.5));
    EXPECT_EQ(plain->Evaluate(top + 1).price, 230 + 80 * (top - 1)) << "the level after the largest int";

    // One step already brings the sum of values to 6.0e38, past what a float can hold. The price
    // grows by 1 a level from 0, so at the largest 64-bit level it is exactly that level.
    const auto huge = make(rows({{0, 3.0e38f}, {1, 3.0e38f}}), false);
    EXPECT_EQ(huge->Evaluate(std::numeric_limits<std::int64_t>::max()).value, std::numeric_limits<float>::max());
    EXPECT_EQ(huge->Evaluate(std::numeric_limits<std::int64_t>::max()).price, std::numeric_limits<std::int64_t>::max());
}

TEST_F(Formula, ARemoteRecordReplacesTheDefaultsWhole) {
    // The defaults carry a maximum of 9 and a skip-ads price of 2, so a member that wrongly fell
    // back to them after the record is stored would show up as one of these instead of 0.
    const auto formula = make(rows({{100, 1.0f}, {150, 0.5f}}), false, 9);
    EXPECT_EQ(formula->MaxLevel(), 9);
    EXPECT_EQ(formula->SkipAdsPrice(), 2);

    // What the resolution reads for a remote document that sends only part of the record.
    const auto remote = engine::JsonMapping::read<UpgradeFormulaProperties>(
        R"({"priceValuePairs": [{"index": 0, "price": 9007199254740993, "value": 3}, {"price": 9007199254740995}]})");
    EXPECT_EQ(remote.maxLevel, 0) << "absent members are empty, not the defaults";
    EXPECT_EQ(remote.skipAdsPrice, 0);
    // The formula was asked before this line and is asked again after it, so it has to look up its
    // record on each call and not keep its first answer.
    RemoteConfigContainer::AddValueOrUpdate("formula_key", remote);

    EXPECT_EQ(formula->RemoteProperties(), remote);
    EXPECT_EQ(formula->MaxLevel(), 0);
    EXPECT_EQ(formula->SkipAdsPrice(), 0);
    // The price is 2^53 + 1, the first whole number a double cannot hold, so a price read through
    // a double would come back changed.
    EXPECT_EQ(formula->Evaluate(0), PriceValuePair(9007199254740993, 3.0f)) << "64-bit prices stay exact";
    // The price step is 995 - 993 = 2 in the last digits, so level 2 ends in 997. The second pair
    // was sent without a value and adds 0, which leaves the sum at 3.
    EXPECT_EQ(formula->Evaluate(2), PriceValuePair(9007199254740997, 3.0f));
    formula->MaxLevel(40);
    EXPECT_EQ(formula->MaxLevel(), 0) << "the setters change nothing";
}

// The three upgrade kinds as the editor makes them, loaded with their save files.
class Upgrades : public testing_support::EngineFixture {
protected:
    // The data folder comes first because the save files lie in its VaroSave directory. The
    // documents below are written under the root the resources have just been pointed at.
    void SetUp() override {
        EngineFixture::SetUp();
        RemoteConfigContainer::RemoteKeyValuePairs = {};
        data = useDataFolder();
        kelvaro::AutoSaveS::CreateRuntimeDirectory();
        e().resources().setRoot(content.root());
        // The formula is a document of its own: the upgrade finds it by the path in formulaBase,
        // and a test overrides it by storing a record under "k". Its rows give a price step of 50
        // and 0.5 more value a level.
        content.write("RemoteConfigs/Formula", R"({"$type": "UpgradeFormulaRemoteConfig", "remoteConfigKey": "k",
            "defaultProperties": {"priceValuePairs": [{"price": 100, "value": 1}, {"price": 150, "value": 0.5}],
                                  "maxLevel": 5, "skipAdsPrice": 3}})");
        content.write("Upgrades/Formula", R"({"$type": "UpgradeDataFormula", "savePath": "formula",
            "upgradeName": "power", "formulaBase": "RemoteConfigs/Formula"})");
        // The values of this kind are totals and not increments: level 2 answers 2, the value of
        // its own row.
        content.write("Upgrades/Table", R"({"$type": "UpgradeDataPair", "savePath": "table", "upgradeName": "slots",
            "allPairs": [{"price": 10, "value": 0}, {"price": 20, "value": 1}, {"price": 30, "value": 2},
                         {"price": 40, "value": 3}]})");
        // The level is the time on both curves. 99.9 and -2.5 are chosen to tell truncation, 99
        // and -2, from rounding, which would give 100, and from flooring, which would give -3. The
        // value curve is a straight line, 1 + level.
        content.write("Upgrades/Curves", R"({"$type": "UpgradeDataIncremental", "savePath": "curves",
            "upgradeName": "income", "maxLevel": 2,
            "priceCurve": {"keys": [{"time": 0, "value": 99.9}, {"time": 1, "value": -2.5}]},
            "valueCurve": {"keys": [{"time": 0, "value": 1, "outTangent": 1}, {"time": 10, "value": 11, "inTangent": 1}]}})");
    }

    template <class T>
    T& load(const char* path) {
        auto* asset = e().resources().load<T>(path);
        EXPECT_NE(asset, nullptr) << path;
        return *asset;
    }
    // Returns the raw text, so the tests also hold the order of the members and the two-space
    // indent in place.
    std::string saveFile(const char* savePath) const {
        return readFile(data / "VaroSave" / (std::string(savePath) + ".json"));
    }

    testing_support::ContentFolder content;
    std::filesystem::path data;
};

// Seven upgrades against a maximum of 5 leave the level at 5, where the price is 100 + 5 * 50 =
// 350 and the value 1 + 5 * 0.5 = 3.5. The next level is still worked out from the formula, 400
// and 4, although it cannot be reached.
TEST_F(Upgrades, FormulaKindStopsAtItsMaximumButStillPricesTheNextLevel) {
    auto& upgrade = load<hexring::UpgradeDataFormula>("Upgrades/Formula");
    EXPECT_EQ(upgrade.GetSkipAdsPrice(), 3);
    EXPECT_EQ(upgrade.GetPreviousPriceValue(), PriceValuePair(100, 1.0f)) << "level 0 has no level below";
    for (int i = 0; i < 7; ++i) upgrade.Upgrade();
    EXPECT_EQ(upgrade.level, 5);
    EXPECT_TRUE(upgrade.IsMaxed());
    EXPECT_EQ(upgrade.GetCurrentPriceValue(), PriceValuePair(350, 3.5f));
    EXPECT_EQ(upgrade.GetNextPriceValue(), PriceValuePair(400, 4.0f));
    EXPECT_EQ(upgrade.GetPreviousPriceValue(), PriceValuePair(300, 3.0f));
    // No save is asked for here: Upgrade itself has brought the file up to date.
    EXPECT_EQ(saveFile("formula"), "{\n  \"upgradeName\": \"power\",\n  \"level\": 5\n}");

    // maxLevel is left at its default of 0. The rows repeat the asset's, so the prices do not move
    // and the lifted limit is what lets the level reach 6.
    hexring::UpgradeFormulaProperties unlimited;
    unlimited.priceValuePairs = rows({{100, 1.0f}, {150, 0.5f}});
    RemoteConfigContainer::AddValueOrUpdate("k", unlimited);
    EXPECT_FALSE(upgrade.IsMaxed()) << "a remote maximum of 0 never maxes, and follows at once";
    upgrade.Upgrade();
    EXPECT_EQ(upgrade.level, 6);
}

TEST_F(Upgrades, TableKindIsMaxedOnItsLastRowAndReadsPastItsEnd) {
    auto& table = load<hexring::UpgradeDataPair>("Upgrades/Table");
    EXPECT_EQ(table.GetPreviousPriceValue(), PriceValuePair(10, 0.0f));
    // Four rows make levels 0 to 3, so the last two of these five calls change nothing.
    for (int i = 0; i < 5; ++i) table.Upgrade();
    EXPECT_EQ(table.level, 3);
    EXPECT_TRUE(table.IsMaxed());
    EXPECT_EQ(table.GetNextPriceValue(), PriceValuePair(40, 3.0f)) << "the next row of the last is the last";
    // A table shortened after the level was saved.
    table.allPairs.resize(2);
    // The level is still 3 but rows 0 and 1 are all that is left, so the read is held to the last
    // row, 20 and 1.
    EXPECT_EQ(table.GetCurrentPriceValue(), PriceValuePair(20, 1.0f));
    EXPECT_TRUE(table.IsMaxed());
    // With no rows there is nothing to buy, so the upgrade counts as maxed and answers a default
    // pair.
    table.allPairs.clear();
    EXPECT_EQ(table.GetCurrentPriceValue(), PriceValuePair());
    EXPECT_TRUE(table.IsMaxed());
}

TEST_F(Upgrades, CurveKindTruncatesPricesTowardsZero) {
    auto& curves = load<hexring::UpgradeDataIncremental>("Upgrades/Curves");
    EXPECT_EQ(curves.GetSkipAdsPrice(), 0);
    EXPECT_EQ(curves.GetCurrentPriceValue(), PriceValuePair(99, 1.0f));
    EXPECT_EQ(curves.GetNextPriceValue().price, -2);
    // The value is interpolated between two keys, hence the tolerance; the keys themselves are
    // compared exactly above.
    EXPECT_NEAR(curves.GetNextPriceValue().value, 2.0f, 1e-5f);
    curves.Upgrade();
    curves.Upgrade();
    curves.Upgrade();
    EXPECT_EQ(curves.level, 2);
    EXPECT_TRUE(curves.IsMaxed());
    curves.maxLevel = 0;
    EXPECT_FALSE(curves.IsMaxed()) << "0 means no maximum";
    // The price curve ends at time 1 and holds its last value of -2.5 from there on.
    EXPECT_EQ(curves.At(50).price, -2) << "level past the last key";
}

// Saved levels at the ends of the integer range read their neighbours and never wrap.
TEST_F(Upgrades, LevelsAtTheEndsOfTheIntegerRangeKeepTheirNeighbours) {
    constexpr int top = std::numeric_limits<int>::max();
    constexpr int bottom = std::numeric_limits<int>::min();
    // These files hold nothing but a level, and they must exist before the loads below.
    testing_support::writeFile(data / "VaroSave" / "formula.json", "{\"level\": " + std::to_string(top) + "}");
    testing_support::writeFile(data / "VaroSave" / "table.json", "{\"level\": " + std::to_string(bottom) + "}");
    testing_support::writeFile(data / "VaroSave" / "curves.json", "{\"level\": " + std::to_string(top) + "}");
    // A maximum of 0 takes the asset's limit of 5 away. With that limit in place Upgrade would
    // stop for being maxed, and the end of the integer range would go untested.
    RemoteConfigContainer::AddValueOrUpdate("k", UpgradeFormulaProperties{rows({{100, 1.0f}, {150, 0.5f}}), 0, 0});

    auto& formula = load<hexring::UpgradeDataFormula>("Upgrades/Formula");
    ASSERT_EQ(formula.level, top);
    // The price of a level is 100 + 50 * level, and the next level no longer fits an int, so it
    // has to be formed in 64 bits.
    EXPECT_EQ(formula.GetNextPriceValue().price, 100 + 50 * (std::int64_t{top} + 1));
    formula.Upgrade();
    EXPECT_EQ(formula.level, top) << "the largest level stays";

    auto& table = load<hexring::UpgradeDataPair>("Upgrades/Table");
    ASSERT_EQ(table.level, bottom);
    // One below the smallest int would wrap to the largest and read the last row. Both neighbours
    // are below 0 and read row 0 instead.
    EXPECT_EQ(table.GetPreviousPriceValue(), PriceValuePair(10, 0.0f));
    EXPECT_EQ(table.GetNextPriceValue(), PriceValuePair(10, 0.0f));

    auto& curves = load<hexring::UpgradeDataIncremental>("Upgrades/Curves");
    // As with the formula, the limit is lifted so that the integer range alone stops the level.
    curves.maxLevel = 0;
    EXPECT_EQ(curves.GetNextPriceValue().price, -2);
    curves.Upgrade();
    EXPECT_EQ(curves.level, top);
}

TEST_F(Upgrades, LevelsComeBackFromTheSaveFileAndResetWritesAtOnce) {
    testing_support::writeFile(data / "VaroSave" / "table.json", R"({"upgradeName": "slots", "level": 2})");
    auto& table = load<hexring::UpgradeDataPair>("Upgrades/Table");
    EXPECT_EQ(table.level, 2);
    EXPECT_EQ(table.GetCurrentPriceValue(), PriceValuePair(30, 2.0f));
    // The file is read straight after this call, with nothing else in between that could have
    // saved it.
    table.ResetLevel();
    EXPECT_EQ(table.level, 0);
    EXPECT_EQ(saveFile("table"), "{\n  \"upgradeName\": \"slots\",\n  \"level\": 0\n}");
}

// The upgrade itself loads even though formulaBase names nothing. It then has no price, keeps its
// level and does not count as maxed.
TEST_F(Upgrades, AFormulaUpgradeWithoutItsFormulaLogsAndAnswersNothing) {
    content.write("Upgrades/Orphan", R"({"$type": "UpgradeDataFormula", "savePath": "orphan", "formulaBase": "Nowhere"})");
    auto& orphan = load<hexring::UpgradeDataFormula>("Upgrades/Orphan");
    EXPECT_EQ(orphan.GetCurrentPriceValue(), PriceValuePair());
    orphan.Upgrade();
    EXPECT_EQ(orphan.level, 0);
    EXPECT_FALSE(orphan.IsMaxed());
    // At least one entry is asked for, so the check holds however many of the calls above log.
    EXPECT_GE(engine::Log::count(engine::LogLevel::Error, "has no formula"), 1u);
}

TEST_F(Upgrades, ASaveThatCannotBeWrittenIsLoggedAndTheLevelStays) {
    auto& table = load<hexring::UpgradeDataPair>("Upgrades/Table");
    // The directory goes after the load, so the write is what fails. The upgrade still counts in
    // memory, going from 0 to 1, and the failure is logged once.
    std::filesystem::remove_all(data / "VaroSave");
    table.Upgrade();
    EXPECT_EQ(table.level, 1);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, "cannot be saved"), 1u);
}

}  // namespace

/*
 * Raises the game's signals and reads back what the bridge wrote to the analytics journal, so
 * signal slots, saved preferences and journal are tested as one path. The fixture installs the
 * bridge and saves two numbers that the expected records rest on: 2 successful levels, which gives
 * chapter 3, and shown level 7. Most checks compare a whole record, so an extra field fails as
 * surely as a missing one. Tests that count records, or look them up by event name, clear the
 * journal's memory first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/services/store_product.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/monetisation/publisher/osprel_wrapper.h"
#include "support/run_fixture.h"

namespace {

using engine::Json;
using hexring::CustomParams;
using hexring::GameSignals;
using hexring::OsprelSignals;
using hexring::OsprelWrapper;
using hexring::PlayerPrefsKeys;

class OsprelWrapperTest : public run_testing::RunTest {
protected:
    // The preferences are written after Init, yet the records carry them, so the bridge has to
    // read them when an event is sent. Reading them once in Init would break the expected chapter
    // and level.
    void SetUp() override {
        RunTest::SetUp();
        OsprelWrapper::Init();
        prefs().setInt(PlayerPrefsKeys::SuccessLevelCountInt, 2);
        prefs().setInt(PlayerPrefsKeys::VirtualLevelInt, 7);
    }

    engine::Preferences& prefs() { return e().preferences(); }
    engine::AnalyticsJournal& journal() { return e().analytics(); }

    // The journal's last record without its clock stamps.
    Json last() {
        // Needs at least one record, since back() on an empty list is undefined. The two stamps
        // vary with the run and are erased so that the rest can be compared exactly.
        Json record = journal().records().back();
        record.erase("frame");
        record.erase("time");
        return record;
    }
};

// The journal as written to disk: the event, tagged with the shown level, its parameters and "chapter".
TEST_F(OsprelWrapperTest, AnEventCarriesItsParametersTheChapterAndTheShownLevel) {
    OsprelSignals::OsprelEvent.raise("upgrade_level_up",
                                     {CustomParams("upgrade_name", std::string("fire_rate")), CustomParams("upgrade_level", 4)});
    // Reads the file straight after the raise with no save or flush between, so the line has to be
    // on disk by the time the signal returns.
    std::ifstream in(e().persistentDataPath() / engine::AnalyticsJournal::fileName);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    Json record = Json::parse(line);
    record.erase("frame");
    record.erase("time");
    EXPECT_EQ(record, (Json{{"kind", "event"},
                            {"name", "upgrade_level_up"},
                            {"level", 7},
                            {"params", {{"upgrade_name", "fire_rate"}, {"upgrade_level", 4}, {"chapter", 3}}}}));
}

// Each kind of parameter, and the ones that do not hold what they claim.
TEST_F(OsprelWrapperTest, TheConverterKeepsWhatHoldsItsTypeAndSetsTheChapterLast) {
    // Changes only the declared type of its copy; the stored value stays as constructed, so label
    // and content disagree.
    auto mislabelled = [](CustomParams p, CustomParams::ParamType type) {
        p.Type = type;
        return p;
    };
    struct Case {
        const char* name;
        std::vector<CustomParams> in;
        Json params;
    };
    const Case cases[] = {
        {"none", {}, {{"chapter", 3}}},
        {"each type",
         {CustomParams("s", std::string("x")), CustomParams("i", -5), CustomParams("d", 2.5)},
         {{"s", "x"}, {"i", -5}, {"d", 2.5}, {"chapter", 3}}},
        {"a whole number labelled a double is dropped",
         {mislabelled(CustomParams("i", 1), CustomParams::ParamType::Double), CustomParams("k", 1)},
         {{"k", 1}, {"chapter", 3}}},
        {"an unknown type is dropped",
         {mislabelled(CustomParams("f", 1.5), static_cast<CustomParams::ParamType>(3))},
         {{"chapter", 3}}},
        {"a later name replaces an earlier one", {CustomParams("n", 1), CustomParams("n", 2)}, {{"n", 2}, {"chapter", 3}}},
        {"the game's own chapter loses", {CustomParams("chapter", 99)}, {{"chapter", 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OsprelSignals::OsprelEvent.raise("e", c.in);
        EXPECT_EQ(last()["params"], c.params);
        Json converted = Json::object();
        // Calls the converter directly on the same input. Assigning by name lets a later entry
        // overwrite an earlier one, as with n, 1 then 2, giving 2. For the same reason chapter 99
        // gives way to 3 only if the converter puts its own chapter after it.
        for (const auto& p : OsprelWrapper::CustomParamConverter(c.in)) {
            std::visit([&](const auto& v) { converted[p.name] = v; }, p.value);
        }
        EXPECT_EQ(converted, c.params);
    }
}

// A run started at shown level 7 is recorded as 7 at its start and its end, won or lost.
TEST_F(OsprelWrapperTest, ARunIsRecordedAtTheLevelItWasPlayed) {
    buildRunScene();
    build(R"({"name": "Levels", "components": [{"type": "LevelManager"}]})");
    step();
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "lost");
        // Both values are set again on each pass because a win raises the success count: 2 becomes
        // 3, so the end event says chapter 4, while a loss stays at 3.
        prefs().setInt(PlayerPrefsKeys::VirtualLevelInt, 7);
        prefs().setInt(PlayerPrefsKeys::SuccessLevelCountInt, 2);
        journal().clearMemory();
        GameSignals::StartGame();
        GameSignals::EndGame(won, 4);
        const auto started = journal().recordsOf("level_started");
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0]["level"], 7);
        EXPECT_EQ(started[0]["params"], (Json{{"chapter", 3}}));
        const auto completed = journal().recordsOf("level_completed");
        ASSERT_EQ(completed.size(), 1u);
        EXPECT_EQ(completed[0]["level"], 7);
        const Json& params = completed[0]["params"];
        EXPECT_EQ(params["passed_block_count"], 4);
        // Checks only the JSON type: a whole number stored as an integer would fail here, even if
        // equal in value.
        EXPECT_TRUE(params["earned_money"].is_number_float());
        EXPECT_EQ(params["chapter"], won ? 4 : 3);  // a win has counted itself by then
        // Lowered by hand so that the won pass, and whatever runs later, does not begin with the
        // run already marked as ended.
        GameSignals::_isEnded = false;
    }
}

TEST_F(OsprelWrapperTest, TransactionsPrivacyAndRevenueReachTheJournal) {
    OsprelSignals::Transaction.raise("money", -40, 60, "upgrade");
    EXPECT_EQ(last(), (Json{{"kind", "transaction"},
                            {"type", "money"},
                            {"level", 7},
                            {"amount", -40},
                            {"final_amount", 60},
                            {"source", "upgrade"}}));
    // The expected record is the kind alone, so no level or chapter may be attached to it.
    OsprelSignals::ShowPrivacyPolicy.raise();
    EXPECT_EQ(last(), (Json{{"kind", "privacy_view"}}));
    engine::StoreProduct product{"coins_1", engine::ProductType::Consumable, "$0.90", "0.90", "USD", false};
    OsprelWrapper::SendRevenue("k3x9", product);
    // The product holds its price as text, while the record must hold the number 0.9.
    EXPECT_EQ(last(), (Json{{"kind", "revenue"}, {"token", "k3x9"}, {"amount", 0.9}, {"currency", "USD"}}));
}

// The bridge replaces whatever the slots held; raised again after a second start-up, once.
TEST_F(OsprelWrapperTest, InitReplacesTheSlots) {
    int stale = 0;
    OsprelSignals::OsprelEvent.add(engine::Delegate<void(const std::string&, const std::vector<CustomParams>&)>::callable(
        this, [&](const std::string&, const std::vector<CustomParams>&) { ++stale; }));
    OsprelWrapper::Init();
    OsprelWrapper::Init();
    journal().clearMemory();
    OsprelSignals::OsprelEvent.raise("e", {});
    OsprelSignals::LogLevelStarted.raise(3);
    EXPECT_EQ(stale, 0);
    // One record for each of the two raises; handlers left doubled by the second Init would make
    // four.
    EXPECT_EQ(journal().records().size(), 2u);
}

}  // namespace

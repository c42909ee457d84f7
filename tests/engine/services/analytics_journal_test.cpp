/*
 * Drives the analytics journal through the engine and reads its file back from the data folder as
 * one JSON object per line. Tests that look at the file call useDataFolder first, because without
 * a folder the records exist in memory alone. The file is read through a second stream while the
 * engine is still alive, so the checks depend on each record having reached it by then.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/engine_fixture.h"

namespace {

using engine::AnalyticsJournal;

class Analytics : public testing_support::EngineFixture {};

// A file that cannot be opened gives an empty list, which the size checks in the tests then catch.
std::vector<engine::Json> linesOf(const std::filesystem::path& file) {
    std::vector<engine::Json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(engine::Json::parse(line));
    return out;
}

TEST_F(Analytics, EveryRecordIsOneFlushedLine) {
    const auto folder = useDataFolder();
    auto& journal = e().analytics();
    step(3);
    journal.customEvent("rw_tapped", 6, {{"rw_name", std::string("double_hand")}, {"chapter", 2}, {"money", 12.5}});
    // Read while the journal is still open: each line is on disk as soon as it is written.
    auto lines = linesOf(folder / AnalyticsJournal::fileName);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["kind"], "event");
    EXPECT_EQ(lines[0]["name"], "rw_tapped");
    EXPECT_EQ(lines[0]["params"]["rw_name"], "double_hand");
    EXPECT_EQ(lines[0]["params"]["chapter"], 2);
    EXPECT_EQ(lines[0]["params"]["money"], 12.5);
    EXPECT_EQ(lines[0]["level"], 6);
    EXPECT_EQ(lines[0]["frame"], 3);

    journal.levelStarted(4);
    journal.levelCompleted(4, {{"passed_block_count", 7}});
    journal.transaction("money", 6, 50, 150, "level_end");
    journal.privacyView();
    journal.revenue("tok123", 0.99, "USD");
    lines = linesOf(folder / AnalyticsJournal::fileName);
    // The event above and five more calls make six lines in call order, so index 3 is the
    // transaction and index 5 the revenue.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3]["final_amount"], 150);
    EXPECT_EQ(lines[3]["level"], 6);
    // Comparing the whole object also fails on an extra field. The time cannot be predicted, so it
    // is taken from the record itself.
    EXPECT_EQ(lines[5], (engine::Json{{"kind", "revenue"}, {"token", "tok123"}, {"amount", 0.99}, {"currency", "USD"},
                                      {"frame", 3}, {"time", lines[5]["time"]}}));
    EXPECT_EQ(journal.recordsOf("level_completed").at(0)["params"]["passed_block_count"], 7);
}

TEST_F(Analytics, LaterRunsAppend) {
    const auto folder = useDataFolder();
    e().analytics().customEvent("first", 1, {});
    // The old engine is gone before the new one is set up, so the first record can come from the
    // file alone.
    engine.reset();
    engine.emplace();
    engine->setPersistentDataPath(folder);
    engine->analytics().customEvent("second", 1, {});
    auto lines = linesOf(folder / AnalyticsJournal::fileName);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["name"], "second");
}

TEST_F(Analytics, WithoutADataFolderRecordsStayInMemory) {
    e().analytics().customEvent("only_here", 1, {});
    EXPECT_EQ(e().analytics().records().size(), 1u);
}

}  // namespace

/*
 * Checks how a BossOrderRemoteConfig answers chapter lookups and how it takes remote documents. A
 * test builds an asset in memory with make(), hands text to CloneRemoteData() and calls step(),
 * since the document is applied on the next frame; until then the previous order still answers.
 * Results are read through ids(), which shows the sorted order and not the order of the list.
 * Accepted documents are laid over a copy of the asset's list, and refused ones leave the last
 * accepted order in place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "game/foundation/config/assets/boss_order_remote_config.h"
#include "support/engine_fixture.h"

namespace {

using namespace hexring;

// The name and the map path are built from the id, so after a document changes an id a test can
// still tell which element of the asset's list the remaining values came from.
BossConfig boss(const char* id, int order, const char* chest = "iron_chest") {
    BossConfig b;
    b.bossId = id;
    b.order = order;
    b.bossName = std::string("name of ") + id;
    b.healthMultiplier = 1.0f;
    b.sagaMapActive = std::string("Maps/") + id;
    b.bossEnvironment = BossEnvironment::TREE_02;
    b.chestReward = chest;
    return b;
}

// Reads through the public lookup, so it sees the order after sorting. Staying below
// GetBossCount() keeps the index from wrapping and repeating bosses.
std::vector<std::string> ids(BossOrderRemoteConfig& order) {
    std::vector<std::string> out;
    for (int i = 0; i < order.GetBossCount(); ++i) out.push_back(order.GetBossConfig(i).bossId);
    return out;
}

// The shipped content's chests are the ones boss documents may name.
class BossOrder : public testing_support::EngineFixture {
protected:
    // The list is given in asset order, not sorted. The asset is filled by hand rather than
    // loaded, so it holds exactly the bosses a test names.
    std::shared_ptr<BossOrderRemoteConfig> make(std::vector<BossConfig> bosses) {
        auto order = std::make_shared<BossOrderRemoteConfig>();
        order->remoteConfigKey = "boss_order";
        order->defaultProperties.bossConfigs = std::move(bosses);
        return order;
    }
};

struct PickCase {
    // A chapter index, which may be larger than the number of bosses.
    int index;
    const char* id;
};

class BossPick : public BossOrder, public ::testing::WithParamInterface<PickCase> {};

// Equal orders keep their list order; chapters past the end start the order again.
TEST_P(BossPick, SortsStablyByOrderAndWrapsTheIndex) {
    // Sorting puts "twenty" last and keeps "first_ten" ahead of "second_ten", because their orders
    // are equal. An unstable sort could swap those two between runs or platforms.
    auto order = make({boss("twenty", 20), boss("first_ten", 10), boss("second_ten", 10)});
    EXPECT_EQ(order->GetBossCount(), 3);
    EXPECT_EQ(order->GetBossConfig(GetParam().index).bossId, GetParam().id);
}

// With three bosses the index is taken modulo 3: 3 gives 0, 5 gives 2 and 301 gives 1. The numbers
// also name the tests, so each index may appear once.
INSTANTIATE_TEST_SUITE_P(BossOrder, BossPick,
                         ::testing::Values(PickCase{0, "first_ten"}, PickCase{1, "second_ten"}, PickCase{2, "twenty"},
                                           PickCase{3, "first_ten"}, PickCase{5, "twenty"},
                                           PickCase{301, "second_ten"}),
                         [](const auto& info) { return "index" + std::to_string(info.param.index); });

// There is nothing to wrap an index into here, so the lookup throws instead of taking a remainder
// by zero.
TEST_F(BossOrder, AnEmptyOrderHasNoBossForAnyChapter) {
    auto order = make({});
    EXPECT_EQ(order->GetBossCount(), 0);
    EXPECT_THROW(order->GetBossConfig(0), std::out_of_range);
}

TEST_F(BossOrder, ADocumentAppliesOneFrameLaterOverACopyAndTheDefaultsStay) {
    auto order = make({boss("a", 1), boss("b", 2), boss("c", 3)});
    // A copy taken before the document arrives; comparing with it at the end shows that the
    // asset's own list was not written to.
    const auto defaults = order->defaultProperties;
    ASSERT_EQ(ids(*order), (std::vector<std::string>{"a", "b", "c"}));

    // The first element changes only the order of "a" to 9. The second turns "b" into "z" with
    // order 0. The list takes the document's length, so "c" is dropped, and sorting puts "z"
    // before "a".
    order->CloneRemoteData(R"({"defaultProperties": {"bossConfigs": [{"order": 9}, {"bossId": "z", "order": 0}]}})");
    EXPECT_TRUE(order->IsApplyPending());
    EXPECT_EQ(ids(*order), (std::vector<std::string>{"a", "b", "c"}));  // the previous order until the next frame
    step();
    EXPECT_FALSE(order->IsApplyPending());
    EXPECT_EQ(ids(*order), (std::vector<std::string>{"z", "a"}));
    // Elements keep what the document leaves out at their position: the map pictures survive.
    EXPECT_EQ(order->GetBossConfig(0).sagaMapActive, "Maps/b");
    EXPECT_EQ(order->GetBossConfig(1).bossName, "name of a");
    EXPECT_EQ(order->defaultProperties, defaults);
    // The applied copy is kept beside the defaults and has the document's two elements.
    ASSERT_TRUE(order->remoteData);
    EXPECT_EQ(order->remoteData->defaultProperties.bossConfigs.size(), 2u);
}

// Each document starts from the asset, so a later one replaces an earlier one's effect.
TEST_F(BossOrder, WithoutADocumentTheOrderGoesBackToTheAssets) {
    auto order = make({boss("a", 2), boss("b", 1)});
    order->CloneRemoteData(R"({"defaultProperties": {"bossConfigs": [{"bossId": "only", "order": 1}]}})");
    step();
    ASSERT_EQ(ids(*order), (std::vector<std::string>{"only"}));
    // No text and blank text both mean that there is no document. The asset's list then answers
    // again, sorted: "b" has order 1 and "a" has 2.
    for (const std::optional<std::string>& none : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        order->CloneRemoteData(none);
        step();
        EXPECT_EQ(ids(*order), (std::vector<std::string>{"b", "a"}));
    }
}

struct BadDocument {
    const char* name;
    const char* json;
    // Part of the error message that must be logged.
    const char* logged;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// its pointers.
void PrintTo(const BadDocument& d, std::ostream* os) { *os << d.name; }

class RefusedBossDocument : public BossOrder, public ::testing::WithParamInterface<BadDocument> {};

// A good document is applied first so that two outcomes can be told apart: falling back to the
// asset would give "b", "a", whereas keeping the last accepted order gives "kept".
TEST_P(RefusedBossDocument, IsLoggedAndTheOrderStaysAsItWas) {
    auto order = make({boss("a", 2), boss("b", 1)});
    order->CloneRemoteData(R"({"defaultProperties": {"bossConfigs": [{"bossId": "kept", "order": 1}]}})");
    step();
    order->CloneRemoteData(GetParam().json);
    step();
    EXPECT_EQ(ids(*order), (std::vector<std::string>{"kept"}));
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error, GetParam().logged), 1u);
    EXPECT_EQ(order->remoteData->defaultProperties.bossConfigs[0].bossId, "kept");
}

// The first text breaks off in the middle and the second has an object where the list belongs, so
// neither can be read. The third reads well but would leave no boss to pick, and is refused with
// its own message.
INSTANTIATE_TEST_SUITE_P(
    BossOrder, RefusedBossDocument,
    ::testing::Values(BadDocument{"not_json", R"({"defaultProperties": )", "cannot be read"},
                      BadDocument{"wrong_shape", R"({"defaultProperties": {"bossConfigs": {}}})", "cannot be read"},
                      BadDocument{"empty_list", R"({"defaultProperties": {"bossConfigs": []}})", "lists no boss"}),
    [](const auto& info) { return std::string(info.param.name); });

// A boss the arenas cannot show or a chest nobody defines is for the arena and the chest queue to
// drop; a chapter order may come back to the same boss.
TEST_F(BossOrder, TakesBossesAsSentThatNoRuleOfTheArenaNeeds) {
    // The asset has one boss and the document three, so the last two elements have no asset
    // element to start from.
    auto order = make({boss("a", 1)});
    order->CloneRemoteData(R"({"defaultProperties": {"bossConfigs": [
        {"bossId": "twice", "order": 1, "bossEnvironment": 42},
        {"bossId": "twice", "order": 2, "chestReward": "tin_box"},
        {"bossId": "", "order": 3, "chestReward": ""}]}})");
    step();
    EXPECT_EQ(ids(*order), (std::vector<std::string>{"twice", "twice", ""}));
    // The number goes into the enumeration unchecked and can be read back unchanged, although no
    // name is expected for it here.
    EXPECT_EQ(static_cast<int>(order->GetBossConfig(0).bossEnvironment), 42);
    EXPECT_EQ(order->GetBossConfig(1).chestReward, "tin_box");
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error), 0u);
}

// Repeated ids and equal orders are both allowed, so a very long list of them must neither be cut
// short nor produce an error per entry.
TEST_F(BossOrder, AHundredThousandBossesOfOneIdAreTakenWithoutAWord) {
    auto order = make({boss("a", 1)});
    std::string document = R"({"defaultProperties": {"bossConfigs": [)";
    // The comma goes before each element but the first, which keeps the text valid JSON.
    for (int i = 0; i < 100000; ++i) document += std::string(i ? "," : "") + R"({"bossId": "same", "order": 1})";
    document += "]}}";
    order->CloneRemoteData(document);
    step();
    EXPECT_EQ(order->GetBossCount(), 100000);
    EXPECT_EQ(engine::Log::count(engine::LogLevel::Error), 0u);
}

TEST_F(BossOrder, AnAssetUnloadedBeforeItsFrameTakesNothingAndLeavesNoPendingWork) {
    auto order = make({boss("a", 1)});
    order->CloneRemoteData(R"({"defaultProperties": {"bossConfigs": [{"bossId": "late", "order": 1}]}})");
    // The asset is destroyed while its document still waits for the next frame. The shared pointer
    // keeps the object itself alive, so its state can be queried afterwards.
    order->destroyAsset();
    // Two frames cover the one in which the document would have been applied and one more.
    step(2);
    EXPECT_FALSE(order->IsApplyPending());
    EXPECT_FALSE(order->remoteData);
}

}  // namespace

/*
 * Checks the shipped finish area in two ways: the validator must notice damage to it, and each
 * chapter must play through in it. The first suite edits a copy of the area's JSON, runs the
 * validator and compares the boss problems it reports. The second loads the area as a level would,
 * kills the chapter's boss and follows the death scene by the clock up to the level's end. Both
 * depend on the node names and component order of the shipped document.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/data/asset_ref.h"
#include "engine/data/json_value.h"
#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/log.h"
#include "game/foundation/config/assets/boss_order_remote_config.h"
#include "game/foundation/data/content_validator.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/signals/boss_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/progression/chests/chest_manager.h"
#include "game/run/bosses/boss_chest_animation.h"
#include "game/run/bosses/boss_controller_base.h"
#include "game/run/bosses/boss_fixture.h"
#include "game/run/bosses/boss_manager.h"
#include "game/run/course/boss_layer.h"
#include "support/shipped_content.h"

namespace {

using engine::Json;
using hexring::GameSignals;

// Returns a reference into the document, so assigning through it edits the area itself. An empty
// name gives the BossLayer node. A missing node throws, so a fault aimed at a renamed node fails
// loudly instead of changing nothing.
Json& arenaNode(Json& area, const std::string& name) {
    for (auto& node : area["children"]) {
        if (node["name"] == "BossLayer") {
            if (name.empty()) return node;
            for (auto& child : node["children"]) {
                if (child["name"] == name) return child;
            }
        }
    }
    throw std::runtime_error("no " + name + " in the arena");
}

// One way to damage the area: the name labels the test case, change edits the document, and
// reported is a piece of the message the validator must give.
struct Fault {
    const char* name;
    std::function<void(Json&)> change;
    const char* reported;
};
// GoogleTest finds this by its name and argument types, and uses it to show the fault's name when
// it prints the parameter.
void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.name; }

class BrokenArena : public testing_support::ShippedContentCopy, public ::testing::WithParamInterface<Fault> {};

// Each fault, written into a copy of the shipped finish area, is reported by the boss check alone.
TEST_P(BrokenArena, IsReported) {
    content.edit("Levels/FinishArea", GetParam().change);
    std::vector<std::string> bossProblems;
    for (const auto& problem : hexring::ContentValidator::Run()) {
        // Keeps the boss check's messages by their prefix. Exactly one must remain, so a fault
        // that sets off two boss reports fails the test just as one that goes unnoticed does.
        if (problem.starts_with("Bosses:")) bossProblems.push_back(problem);
    }
    ASSERT_EQ(bossProblems.size(), 1u) << testing::PrintToString(bossProblems);
    EXPECT_NE(bossProblems[0].find(GetParam().reported), std::string::npos) << bossProblems[0];
}

INSTANTIATE_TEST_SUITE_P(
    Bosses, BrokenArena,
    ::testing::Values(
        Fault{"PaladinWithOneCone",
              [](Json& area) {
                  // Replaces the whole indicator list with a single entry, one fewer than the
                  // paladin needs.
                  arenaNode(area, "Paladin02")["overrides"]["BossControllerPaladin"]["indicators"] =
                      Json::array({"Indicators/Cone0#BossDamageIndicator"});
              },
              "Paladin paladin_02 needs at least two indicators"},
        Fault{"HastyMage",
              [](Json& area) { arenaNode(area, "Mage03")["overrides"]["BossControllerMage"]["attackInterval"] = 3.0; },
              "Mage mage_03 attacks every 3"},
        Fault{"MissingBoss",
              [](Json& area) {
                  // Relies on the BossLayer component being the first on its node.
                  Json& bosses = arenaNode(area, "")["components"][0]["fields"]["allBosses"];
                  Json kept = Json::array();
                  for (const auto& entry : bosses) {
                      // Compares the full reference string. If the shipped spelling changes,
                      // nothing is removed and the test fails for want of a reported problem.
                      if (entry != "BossLayer/Valkyrie02#BossControllerValkyre") kept.push_back(entry);
                  }
                  bosses = kept;
              },
              "no boss valkyrie_02"},
        Fault{"EntryNamesNoBoss",
              [](Json& area) {
                  // The real entries stay in place, so the added one, which points at the floor,
                  // is the sole cause of the report.
                  arenaNode(area, "")["components"][0]["fields"]["allBosses"].push_back("BossLayer/Floor#BossControllerMage");
              },
              "BossLayer/Floor#BossControllerMage names no boss"}),
    [](const auto& info) { return std::string(info.param.name); });

// The shipped finish area with the shipped boss order, chapter by chapter.
class ShippedArena : public boss_testing::BossFixture, public ::testing::WithParamInterface<int> {
protected:
    // The base fixture must run first, because the boss manager's Instance is used right after it.
    // The shipped order and the tagged segment are in place before the area is instantiated.
    void SetUp() override {
        BossFixture::SetUp();
        hexring::BossManager::Instance->bossOrderRemoteConfig =
            engine::AssetRef<hexring::BossOrderRemoteConfig>("RemoteConfigs/BossOrderRemoteConfig");
        // The track's last segment, for the finish area to follow.
        engine::GameObject::create("Segment").setTag("Platform");
        auto* area = e().resources().load<engine::Template>("Levels/FinishArea");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the body can
        // count on the area being there.
        ASSERT_NE(area, nullptr);
        engine::ObjectDocument::instantiate(area->document());
        step();
    }
};

TEST_P(ShippedArena, HostsTheChaptersBossAndShowsItsChestOnceItIsKilled) {
    e().preferences().setInt(hexring::PlayerPrefsKeys::SuccessLevelCountInt, GetParam());
    hexring::BossManager& bosses = *hexring::BossManager::Instance;
    // Both answers are taken before the fight, because a finished kill raises the beaten count on
    // which the current and the next boss depend. The row is a copy and keeps this chapter's
    // values.
    const hexring::BossConfig row = bosses.GetCurrentBossConfig();
    const std::string next = bosses.NextBossId();
    GameSignals::LevelCreated.raise();
    hexring::BossLayer& layer = *hexring::BossSignals::GetBossLayer();
    ASSERT_TRUE(layer.boss);
    EXPECT_EQ(layer.boss->bossId, row.bossId);
    // Checks both directions at once: the chosen boss is active and every other one is not.
    for (const auto& boss : layer.GetAllBosses()) EXPECT_EQ(boss->gameObject().activeSelf(), boss == layer.boss) << boss->bossId;

    fight();
    step();
    EXPECT_GT(layer.boss->maxHealth(), 0.0f);
    layer.boss->KillInstant();
    // The waits add up from the kill: the chest is on show at 1.5 s, the next boss at 4 s, and by
    // 9 s the level has ended.
    seconds(1.5);
    hexring::BossChestAnimation& scene = *e().findObjectOfType<hexring::BossChestAnimation>();
    // The result is dereferenced unchecked, so each of the chapters tested must have a boss whose
    // reward names a known chest.
    const hexring::ChestType won = hexring::ChestManager::FindChestSo(row.chestReward)->chestType;
    for (const auto& chest : scene.chests) EXPECT_EQ(chest.visual->activeSelf(), chest.chestType == won) << ToString(chest.chestType);
    seconds(2.5);
    for (const auto& beyond : scene.nextBosses) EXPECT_EQ(beyond.visualRoot->activeSelf(), beyond.nextBossId == next) << beyond.nextBossId;
    // The opening doors raise the dust.
    for (const auto& dust : scene.allParticles) EXPECT_TRUE(dust->gameObject().activeSelf());
    seconds(5);
    // One entry, and it is a win; a second end would make the vector longer.
    EXPECT_EQ(ends, std::vector<bool>{true});
    // The scene has no level manager to move the level on; nothing else is amiss.
    for (const auto& entry : engine::Log::entries()) {
        if (entry.level >= engine::LogLevel::Error && !entry.text.starts_with("No level manager")) ADD_FAILURE() << entry.text;
    }
}

// Range leaves out its upper bound, so this runs chapters 0 to 8.
INSTANTIATE_TEST_SUITE_P(Bosses, ShippedArena, ::testing::Range(0, 9));

}  // namespace

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/autoplay.h"
#include "engine/signals/delegate.h"
#include "game/foundation/signals/game_signals.h"
#include "engine/signals/signal_registry.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/spell_signals.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/game_scenes.h"
#include "game/progression/chests/chest_manager.h"
#include "game/progression/chests/chest_so.h"
#include "game/progression/wallets/economy_manager.h"
#include "game/run/bosses/boss_manager.h"
#include "support/bot_lines.h"
#include "support/shipped_content.h"

namespace {

// Four bare segments and, down the centre: a row of two gates, a coin block, a book, a crystal and
// the spell-slot layer its shards fly into.
const std::string kCourseLevel = std::string(R"({"name": "Fixture", "children": [
  {"name": "A", "tag": "Platform", "position": {"x": 0, "y": 0, "z": 0}},
  {"name": "B", "tag": "Platform", "position": {"x": 0, "y": 0, "z": 20}},
  {"name": "C", "tag": "Platform", "position": {"x": 0, "y": 0, "z": 40}},
  {"name": "D", "tag": "Platform", "position": {"x": 0, "y": 0, "z": 60}},
  {"template": "Levels/Prefabs/GateRow", "name": "Row", "position": {"x": 0, "y": 0, "z": 12}, "children": [
    {"template": "Levels/Prefabs/StatGate", "name": "Rate", "position": {"x": -2.3, "y": 0, "z": 0},
     "overrides": {"InteractableGateStat": {"ID": 1, "gateType": 0, "value": 1}}},
    {"template": "Levels/Prefabs/StatGate", "name": "Power", "position": {"x": 2.3, "y": 0, "z": 0},
     "overrides": {"InteractableGateStat": {"ID": 2, "gateType": 1, "value": 1}}}]},
  {"template": "Levels/Prefabs/CoinBlock", "name": "Coins", "position": {"x": 0, "y": 0, "z": 26},
   "overrides": {"InteractableCoin": {"health": 2, "rewardCoin": 4}}},
  {"template": "Levels/Prefabs/SpellBook", "name": "Book", "position": {"x": 0, "y": 0, "z": 36},
   "overrides": {"InteractableSpellBook": {"ID": 1, "maxHitCount": 2}}},
  {"template": "Levels/Prefabs/Crystal", "name": "Crystal", "position": {"x": 0, "y": 0, "z": 48},
   "overrides": {"InteractableCrystal": {"ID": 1, "maxHitCount": 3}}},
  )") + R"({"name": "Slots", "position": {"x": 0, "y": 0, "z": 62}, "components": [{"type": "CapacityInterLayer", "fields": {"config": "RemoteConfigs/CapacityLayerRemoteConfig", "elementRefs": ["Slots/Landing", "Slots/Flight1", "Slots/Flight2", "Slots/Flight3"], "gradientObject": "Slots/Gate", "multiplierCurve": {"keys": [{"time": 0, "value": 1.0, "inTangent": 0, "outTangent": 0}, {"time": 20, "value": 1.05, "inTangent": 0, "outTangent": 0}]}}}], "children": [{"name": "Landing", "position": {"x": 0, "y": 1.5, "z": 0}}, {"name": "Flight1", "position": {"x": -1.5, "y": 3.5, "z": -4}}, {"name": "Flight2", "position": {"x": 1.5, "y": 4.5, "z": -2}}, {"name": "Flight3", "position": {"x": 0, "y": 3.0, "z": -0.5}}, {"name": "Gate", "children": [{"name": "Frame", "position": {"x": 0, "y": 1.5, "z": 0}, "scale": {"x": 8, "y": 3, "z": 0.2}, "components": [{"type": "MeshRenderer", "fields": {"shape": 0, "color": {"r": 0.35, "g": 0.85, "b": 1.0, "a": 0.45}}}]}, {"name": "PillarLeft", "position": {"x": -4.1, "y": 1.6, "z": 0}, "scale": {"x": 0.3, "y": 3.2, "z": 0.3}, "components": [{"type": "MeshRenderer", "fields": {"shape": 0, "color": {"r": 0.3, "g": 0.24, "b": 0.55, "a": 1.0}}}]}, {"name": "PillarRight", "position": {"x": 4.1, "y": 1.6, "z": 0}, "scale": {"x": 0.3, "y": 3.2, "z": 0.3}, "components": [{"type": "MeshRenderer", "fields": {"shape": 0, "color": {"r": 0.3, "g": 0.24, "b": 0.55, "a": 1.0}}}]}]}, {"name": "Begin", "position": {"x": 0, "y": 1.5, "z": 0}, "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "size": {"x": 8, "y": 3, "z": 0.5}}}, {"type": "InteractableBeginLayer"}]}]}]})";

// Three rows of weak blocks with coins only, so the one chest a run can win is the boss's.
constexpr const char* kField = R"({"$type": "LevelEndEntitiesRemoteConfig", "remoteConfigKey": "level_end_entities",
  "defaultProperties": {"beginPos": 10, "gap": 5, "entityLevelBased": [{"entityCount": 3,
    "entityProperties": [{"index": 0, "health": 1, "prize": 5}], "rewardPlacements": []}]}})";

class CourseRoad : public testing_support::ShippedContentCopy {
protected:
    void SetUp() override {
        ShippedContentCopy::SetUp();
        engine::SignalRegistry::resetAll();
        useDataFolder();
        content.write("Levels/Prefabs/Level01", kCourseLevel);
        content.write("RemoteConfigs/LevelEndEntitiesRemoteConfig", kField);
        hexring::GameScenes::RegisterAll(e().scenes());
        hexring::SpellSignals::AddSpellScrollValue.add(
            engine::Delegate<void(int)>::callable(this, [this](int value) { scrolls += value; }));
    }

    int scrolls = 0;
    testing_support::BotLines out;
};

// The bot plays the level as a player would: it runs through a gate it shot up, breaks the coin
// block, fills the book and breaks the crystal, whose shards open spell slots; it breaks through
// the field and kills the boss, which wins the boss's chest and counts the level as won.
TEST_F(CourseRoad, TheBotPlaysThroughTheCourseAndTheFieldToTheBossKill) {
    hexring::Autoplay bot(1, 90.0, out.stream());
    e().startUp();
    int slotsBefore = -1;
    std::string bossChest;
    // The slots as the level left them: a boss kill goes straight on to the next level.
    int slotsAtEnd = -1;
    hexring::GameSignals::EndGameAction.add(engine::Delegate<void(bool)>::callable(&slotsAtEnd, [&slotsAtEnd](bool) {
        slotsAtEnd = hexring::ScriptableObjectManager::SpellData()->UnlockableCapacityCount(false);
    }));
    for (int frame = 0; frame < 60 * 100 && !bot.finished(); ++frame) {
        step();
        if (slotsBefore < 0 && hexring::ScriptableObjectManager::SpellData()) {
            slotsBefore = hexring::ScriptableObjectManager::SpellData()->UnlockableCapacityCount(false);
        }
        if (bossChest.empty() && hexring::BossManager::Instance) {
            bossChest = hexring::BossManager::Instance->GetCurrentBossConfig().chestReward;
        }
        bot.afterFrame(e());
    }
    ASSERT_TRUE(bot.finished());
    EXPECT_EQ(bot.exitStatus(), 0);
    const auto line = out.only();
    EXPECT_EQ(line["result"], "boss_killed") << line.dump();
    EXPECT_EQ(line["boss"], "mage_01");
    EXPECT_EQ(line["gates"], 1);
    // The coin block's 4 at once, the rest with the level's income.
    EXPECT_EQ(line["coins"].get<std::int64_t>(), 4 + line["earned"].get<std::int64_t>());
    EXPECT_EQ(hexring::EconomyManager::GetSavedMoney(), line["coins"].get<std::int64_t>());
    EXPECT_EQ(e().preferences().getInt(hexring::PlayerPrefsKeys::SuccessLevelCountInt, 0), 1);
    ASSERT_FALSE(bossChest.empty());
    const hexring::ChestSo* won = hexring::ChestManager::DequeueChestReward();
    ASSERT_TRUE(won);
    EXPECT_EQ(won->chestId, bossChest);
    EXPECT_FALSE(hexring::ChestManager::HasChestReward());
    EXPECT_GT(scrolls, 0);
    ASSERT_GE(slotsBefore, 0);
    EXPECT_LT(slotsAtEnd, slotsBefore);
}

}  // namespace

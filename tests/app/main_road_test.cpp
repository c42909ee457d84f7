#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/autoplay.h"
#include "engine/cameras/camera.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "engine/signals/signal_registry.h"
#include "game/foundation/data/player_prefs_keys.h"
#include "game/foundation/data/scriptable_object_manager.h"
#include "game/foundation/signals/custom_params.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/nav_bar_signals.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/spells/spell_data_so.h"
#include "game/game_scenes.h"
#include "game/run/course/capacity_inter_layer.h"
#include "game/run/course/finish_inter_layer.h"
#include "game/run/finish_area_spawner.h"
#include "game/run/game_manager.h"
#include "game/run/player/i_collectable.h"
#include "game/run/player/movement_controller.h"
#include "game/run/player/player_controller.h"
#include "game/run/states/input_manager.h"
#include "support/bot_lines.h"
#include "support/shipped_content.h"
#include "support/test_shard.h"

namespace {

using hexring::StateEnum;
using StateChange = std::pair<StateEnum, StateEnum>;

using testing_support::TestShard;

// Two track segments and a spell-slot layer on each.
std::string fixtureLevel() {
    auto layer = [](const std::string& name, int z) {
        return R"({"name": ")" + name + R"(", "position": {"x": 0, "y": 0, "z": )" + std::to_string(z) + R"(},
          "components": [{"type": "CapacityInterLayer", "fields": {"config": "RemoteConfigs/CapacityLayerRemoteConfig",
            "elementRefs": ["P0", "P1", "P2", "P3"], "gradientObject": "Gate",
            "multiplierCurve": {"keys": [{"time": 0, "value": 1, "inTangent": 0, "outTangent": 0}]}}}],
          "children": [{"name": "P0", "position": {"x": 0, "y": 1, "z": 0}}, {"name": "P1", "position": {"x": 0, "y": 3, "z": -3}},
                       {"name": "P2", "position": {"x": 0, "y": 4, "z": -2}}, {"name": "P3", "position": {"x": 0, "y": 3, "z": 0}},
                       {"name": "Gate"},
                       {"name": "Begin", "position": {"x": 0, "y": 1.5, "z": 0}, "components": [
                         {"type": "BoxCollider", "fields": {"isTrigger": true, "size": {"x": 8, "y": 3, "z": 0.5}}},
                         {"type": "InteractableBeginLayer"}]}]})";
    };
    return R"({"name": "Fixture", "children": [
      {"name": "A", "tag": "Platform", "position": {"x": 0, "y": 0, "z": 0}},
      {"name": "B", "tag": "Platform", "position": {"x": 0, "y": 0, "z": 20}}, )" +
           layer("SlotsNear", 10) + ", " + layer("SlotsFar", 30) + "]}";
}

// The real scenes with the first level swapped for the fixture, played by the bot.
class MainRoad : public testing_support::ShippedContentCopy {
protected:
    void SetUp() override {
        ShippedContentCopy::SetUp();
        engine::SignalRegistry::resetAll();
        useDataFolder();
        content.write("Levels/Prefabs/Level01", fixtureLevel());
        // Thirty shards reach the second slot threshold (30 of 10, 30, 60...).

        hexring::GameSignals::stateChange.add(engine::Delegate<void(StateEnum, StateEnum)>::callable(
            this, [this](StateEnum from, StateEnum to) {
                changes.emplace_back(from, to);
                if (to == StateEnum::FinishState) {
                    xAtFinish = player()->transform().position().x;
                    if (auto* camera = engine::Camera::main()) cameraBehind = player()->transform().position().z - camera->transform().position().z;
                }
            }));
        hexring::GameScenes::RegisterAll(e().scenes());
    }

    static hexring::PlayerController* player() { return hexring::PlayerSignals::GetPlayerController(); }
    static StateEnum state() {
        auto* input = hexring::InputManager::Instance();
        return input ? input->CurrentStateEnum() : StateEnum::None;
    }

    // Thirty shards fly into the nearest layer as soon as the level stands.
    void feedTheNearestLayer() {
        auto* manager = hexring::GameManager::Instance();
        if (fed || !manager || manager->interLayers().empty()) return;
        fed = true;
        auto& layer = *manager->interLayers().front();
        for (int i = 0; i < 30; ++i) {
            auto& shard = engine::GameObject::create("Shard");
            shard.transform().setPosition({0, 1, 2});
            layer.RegisterElement(shard.addComponent<TestShard>(), {});
        }
    }

    std::vector<StateChange> changes;
    // The capacity each spell-slot gate event in the analytics journal added.
    std::vector<int> slotsAdded() {
        std::vector<int> out;
        for (const auto& record : e().analytics().recordsOf("event")) {
            if (record["name"] == "spell_slot_gate") out.push_back(record["params"]["spell_capacity_added"].get<int>());
        }
        return out;
    }
    float xAtFinish = 99.0f;
    float cameraBehind = -1.0f;
    bool fed = false;
    testing_support::BotLines out;
};

TEST_F(MainRoad, TheBotPlaysTheLevelFromTheLoadingScreenToTheBossKill) {
    hexring::Autoplay bot(1, 60.0, out.stream());
    e().startUp();
    int slotsBefore = -1;
    bool pushed = false;
    // The slots as the level left them: a boss kill goes straight on to the next level.
    int slotsAtEnd = -1;
    hexring::GameSignals::EndGameAction.add(engine::Delegate<void(bool)>::callable(&slotsAtEnd, [&slotsAtEnd](bool) {
        slotsAtEnd = hexring::ScriptableObjectManager::SpellData()->UnlockableCapacityCount(false);
    }));
    for (int frame = 0; frame < 60 * 70 && !bot.finished(); ++frame) {
        step();
        feedTheNearestLayer();
        if (slotsBefore < 0 && hexring::ScriptableObjectManager::SpellData() && state() == StateEnum::EmptyState) {
            slotsBefore = hexring::ScriptableObjectManager::SpellData()->UnlockableCapacityCount(false);
        }
        // A shove to the side once running: the bot has to drag the hand back to its lane.
        if (!pushed && state() == StateEnum::RunState) {
            pushed = true;
            player()->getComponent<hexring::MovementController>()->MoveHorizontal(2.5f);
        }
        bot.afterFrame(e());
    }
    ASSERT_TRUE(bot.finished());
    EXPECT_EQ(bot.exitStatus(), 0);

    EXPECT_EQ(changes, (std::vector<StateChange>{{StateEnum::None, StateEnum::EmptyState},
                                                 {StateEnum::EmptyState, StateEnum::RunState},
                                                 {StateEnum::RunState, StateEnum::FinishState},
                                                 {StateEnum::FinishState, StateEnum::EmptyState},
                                                 {StateEnum::EmptyState, StateEnum::BossState},
                                                 {StateEnum::BossState, StateEnum::EmptyState}}));
    EXPECT_EQ(slotsAdded(), (std::vector<int>{2, 0}));
    ASSERT_GE(slotsBefore, 0);
    EXPECT_EQ(slotsBefore - slotsAtEnd, 2);
    EXPECT_NEAR(xAtFinish, 0.0f, 0.1f);
    // The view came along: at the end of the track the main camera is still the default's 9 behind.
    EXPECT_NEAR(cameraBehind, 9.0f, 0.5f);

    // The finish area sits past the last segment and lives in the scene that survives loads.
    engine::GameObject* area = hexring::FinishAreaSpawner::Area();
    ASSERT_TRUE(area);
    EXPECT_FLOAT_EQ(area->transform().position().z, 40.0f);

    const auto line = out.only();
    EXPECT_EQ(line["level"], 1);
    EXPECT_EQ(line["level_index"], 0);
    EXPECT_EQ(line["result"], "boss_killed");
    EXPECT_EQ(line["boss"], "mage_01");
    EXPECT_LT(line["seconds"].get<double>(), 60.0);
}

// A level that ends by itself is reported and the bot moves on to the next one, in a reloaded scene
// that finds the finish area the first one left.
TEST_F(MainRoad, AfterALevelEndsTheBotMovesOnToTheNextLevel) {
    hexring::Autoplay bot(2, 30.0, out.stream());
    std::vector<std::string> tabs;
    hexring::NavBarSignals::OnNavBarCategorySelected.add(engine::Delegate<void(const std::string&)>::callable(
        &tabs, [&tabs](const std::string& category) { tabs.push_back(category); }));
    e().startUp();
    bool stopped = false;
    engine::GameObject* firstArea = nullptr;
    for (int frame = 0; frame < 60 * 80 && !bot.finished(); ++frame) {
        step();
        if (!firstArea) firstArea = hexring::FinishAreaSpawner::Area();
        bot.afterFrame(e());
        // As a block would, between frames the bot has seen.
        if (!stopped && state() == StateEnum::RunState) {
            stopped = true;
            hexring::GameSignals::EndGame(false, 3);
        }
    }
    ASSERT_TRUE(bot.finished());
    EXPECT_EQ(bot.exitStatus(), 1);

    const std::vector<nlohmann::json> lines = out.all();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["level"], 1);
    EXPECT_EQ(lines[0]["result"], "stopped");
    EXPECT_EQ(lines[0]["state"], "RunState");
    EXPECT_EQ(lines[1]["level"], 2);
    EXPECT_EQ(lines[1]["level_index"], 1);
    EXPECT_EQ(lines[1]["result"], "timeout");
    // The second level's menu opened on the spell book (which, once shown, marks its own tab again):
    // the bot went home by its tab and tapped to play.
    EXPECT_EQ(lines[1]["state"], "RunState");
    EXPECT_EQ(tabs, (std::vector<std::string>{"Home", "Spellbook", "Spellbook", "Home"}));

    ASSERT_TRUE(firstArea);
    EXPECT_EQ(hexring::FinishAreaSpawner::Area(), firstArea);
    int areas = 0;
    for (auto* layer : e().world().findObjectsOfType<hexring::FinishInterLayer>()) areas += layer ? 1 : 0;
    EXPECT_EQ(areas, 1);
}

}  // namespace

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/json_value.h"
#include "engine/data/object_document.h"
#include "engine/data/template.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"
#include "engine/ui/text.h"
#include "game/foundation/signals/boss_signals.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/state_enum.h"
#include "game/progression/chests/boss_chest_reward_giver.h"
#include "game/run/bosses/player_controller_boss.h"
#include "game/run/states/input_manager.h"
#include "support/combat_fixture.h"
#include "support/run_fixture.h"

namespace boss_testing {

// Three chapters: a Mage worth three times the ring's power who gives a gold chest, a Valkyrie whose
// chest is no chest, a Paladin.
inline const char* kBossOrder = R"({"$type": "BossOrderRemoteConfig", "remoteConfigKey": "test_boss_order",
  "defaultProperties": {"bossConfigs": [
    {"bossId": "mage_01", "order": 1, "bossName": "First", "healthMultiplier": 3, "bossEnvironment": 0, "chestReward": "gold_chest"},
    {"bossId": "valkyrie_01", "order": 2, "bossName": "Second", "healthMultiplier": 1, "bossEnvironment": 3, "chestReward": "no_such_chest"},
    {"bossId": "paladin_01", "order": 3, "bossName": "Third", "healthMultiplier": 1, "bossEnvironment": 6, "chestReward": "iron_chest"}]}})";

// The fight in a scene of the tests' own: the test card table with the shipped stat tables and
// effects, the modifiers, the state machine, a main camera, the boss manager on the order above,
// and one player object with both its run and its fight side, standing at the origin.
class BossFixture : public combat_testing::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        for (const char* shipped : {"Animators", "Levels", "Data/Chests", "Data/ChestRewards",
                                    "Data/ChestRewardData.json"}) {
            content.copyShipped(shipped);
        }
        content.write("Test/BossOrder", kBossOrder);
        hexring::GameSignals::_isEnded = false;
        build(R"({"name": "Main Camera", "tag": "MainCamera", "position": {"x": 0, "y": 7, "z": -9}, "components": [{"type": "Camera"}]})");
        build(run_testing::kModifiers);
        build(run_testing::kInputSurface);
        build(R"({"name": "Managers", "components": [{"type": "CameraManager"},
                 {"type": "BossManager", "fields": {"bossOrderRemoteConfig": "Test/BossOrder"}}]})");
        playerObject = &build(R"({"name": "Player", "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": true, "size": {"x": 1, "y": 2, "z": 1}}},
            {"type": "PlayerController"}, {"type": "PlayerControllerBoss", "fields": {"maxHealth": 3}}]})");
        hexring::BossChestRewardGiver::Init();
        hexring::GameSignals::EndGameAction.add(
            engine::Delegate<void(bool)>::callable(this, [this](bool success) { ends.push_back(success); }));
        hexring::BossSignals::OnPlayerTakeDamage.add(
            engine::Delegate<void(float)>::callable(this, [this](float damage) { playerHits.push_back(damage); }));
        // Four orders of 10 each.
        setOrders({{testing_support::cards::Fire0}, {testing_support::cards::Fire0}, {testing_support::cards::Fire0},
                   {testing_support::cards::Fire0}});
        step();
    }

    static engine::GameObject& build(const std::string& document) {
        return engine::ObjectDocument::instantiate(engine::Json::parse(document));
    }
    // A shipped boss template with `bossId`, at `position`.
    engine::GameObject& shippedBoss(const char* kind, const char* bossId, engine::Vector3 position) {
        auto* source = e().resources().load<engine::Template>(std::string("Levels/Prefabs/Bosses/") + kind);
        EXPECT_NE(source, nullptr) << kind;
        engine::Json document = source->document();
        for (auto& component : document["components"]) {
            if (component["type"].get<std::string>().starts_with("BossController")) component["fields"]["bossId"] = bossId;
        }
        auto& boss = engine::ObjectDocument::instantiate(document);
        boss.transform().setPosition(position);
        return boss;
    }

    hexring::InputManager& input() { return *hexring::InputManager::Instance(); }
    hexring::StateEnum state() { return input().CurrentStateEnum(); }
    hexring::PlayerControllerBoss& fighter() { return *playerObject->getComponent<hexring::PlayerControllerBoss>(); }
    void fight() { input().SetState(hexring::StateEnum::BossState); }
    void seconds(double s) { step(static_cast<int>(s * 60.0 + 0.5)); }

    // The texts of the damage notices showing now.
    std::vector<std::string> notices() {
        std::vector<std::string> out;
        for (auto* text : e().world().findObjectsOfType<engine::Text>()) {
            if (text->gameObject().activeInHierarchy() && text->text().starts_with("-")) out.push_back(text->text());
        }
        return out;
    }

    engine::GameObject* playerObject = nullptr;
    std::vector<bool> ends;
    std::vector<float> playerHits;
};

}  // namespace boss_testing

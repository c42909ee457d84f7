#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/data/json_value.h"
#include "engine/data/object_document.h"
#include "engine/scene/game_object.h"
#include "engine/signals/signal_registry.h"
#include "game/foundation/signals/game_signals.h"
#include "game/foundation/signals/player_signals.h"
#include "game/foundation/signals/state_enum.h"
#include "game/foundation/stats/float_effect.h"
#include "game/run/level_manager.h"
#include "game/run/player/movement_controller.h"
#include "game/run/player/player_controller.h"
#include "game/run/states/input_manager.h"
#include "support/engine_fixture.h"

namespace run_testing {

using StateChange = std::pair<hexring::StateEnum, hexring::StateEnum>;

// The modifiers' keeper, as the game scene brings it.
inline const char* kModifiers = R"({"name": "Modifiers", "components": [
  {"type": "FloatEffectAdjuster", "fields": {"floatEffectsSO": [
    "Data/FloatEffects/Speed", "Data/FloatEffects/FireRate", "Data/FloatEffects/Power"]}}]})";

// The full-screen input surface with the state machine and the boss arena's joystick.
inline const char* kInputSurface = R"({"name": "InputCanvas",
  "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
  "children": [{"name": "Surface",
    "components": [
      {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1},
                                           "sizeDelta": {"x": 0, "y": 0}}},
      {"type": "Image"},
      {"type": "InputManager", "fields": {"joystick": "Surface/Joystick#Joystick"}}],
    "children": [{"name": "Joystick",
      "components": [{"type": "RectTransform"}, {"type": "Joystick", "fields": {"joystickHandle": "Surface/Joystick/Handle"}}],
      "children": [{"name": "Handle", "components": [{"type": "RectTransform"}]}]}]}]})";

inline const char* kManagers = R"({"name": "Managers", "components": [{"type": "GameManager"}, {"type": "CameraManager"}]})";

// The player rig: its trigger volume and the two components on its root.
inline const char* kPlayer = R"({"name": "Player",
  "components": [
    {"type": "BoxCollider", "fields": {"isTrigger": true, "size": {"x": 1, "y": 2, "z": 1}}},
    {"type": "PlayerController"},
    {"type": "MovementController"}]})";

// A fresh engine and data folder, with builders for the pieces of a game scene.
class RunTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The hubs are process-wide: nothing an earlier test added may hear this one.
        engine::SignalRegistry::resetAll();
        hexring::GameSignals::_isEnded = false;
        hexring::LevelManager::PassedLevelThisSession = 0;
        useDataFolder();
        hexring::GameSignals::stateChange.add(
            engine::Delegate<void(hexring::StateEnum, hexring::StateEnum)>::callable(
                this, [this](hexring::StateEnum from, hexring::StateEnum to) { changes.emplace_back(from, to); }));
    }

    static engine::GameObject& build(const char* document) {
        return engine::ObjectDocument::instantiate(engine::Json::parse(document));
    }
    static engine::GameObject& build(const std::string& document) { return build(document.c_str()); }

    // Modifiers, input surface, managers and player, as the game scene holds them.
    void buildRunScene() {
        build(kModifiers);
        build(kInputSurface);
        build(kManagers);
        playerObject = &build(kPlayer);
    }

    hexring::FloatEffect& speed() { return *hexring::PlayerSignals::GetSpeedEffect()(); }
    hexring::InputManager& input() { return *hexring::InputManager::Instance(); }
    hexring::PlayerController& player() { return *playerObject->getComponent<hexring::PlayerController>(); }
    hexring::MovementController& movement() { return *playerObject->getComponent<hexring::MovementController>(); }
    hexring::StateEnum state() { return input().CurrentStateEnum(); }

    engine::GameObject* playerObject = nullptr;
    std::vector<StateChange> changes;
};

}  // namespace run_testing

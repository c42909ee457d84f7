/*
 * Holds the level in the empty state until StartGame is called, and keeps a list of layers sorted
 * along z. Layers register and unregister themselves by reference, and each change to the list
 * sorts it again, so readers get the order without sorting.
 */
#include "game/run/game_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "game/foundation/signals/game_signals.h"
#include "game/run/bound_calls.h"
#include "game/run/course/inter_layer_base.h"
#include "game/run/states/input_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<GameManager> componentType("GameManager");
const BoundCalls::Method<GameManager, &GameManager::StartGame> startGameCall("GameManager.StartGame");

}  // namespace

void GameManager::start() {
    InputManager* input = InputManager::Instance();
    if (!input) {
        engine::Log::error("No input manager in the scene: the level cannot wait for the tap to play");
        return;
    }
    input->SetState(StateEnum::EmptyState, true);
}

void GameManager::StartGame() { GameSignals::StartGame(); }

void GameManager::RegisterInterLayer(InterLayerBase& layer) {
    // Compares addresses, so a layer that registers twice is kept once.
    const auto found = std::find_if(_interLayers.begin(), _interLayers.end(), [&](const auto& r) { return r.get() == &layer; });
    if (found != _interLayers.end()) return;
    _interLayers.emplace_back(layer);
    Sort();
}

void GameManager::UnregisterInterLayer(InterLayerBase& layer) {
    const auto found = std::find_if(_interLayers.begin(), _interLayers.end(), [&](const auto& r) { return r.get() == &layer; });
    if (found == _interLayers.end()) return;
    _interLayers.erase(found);
    Sort();
}

void GameManager::Sort() {
    // References to destroyed layers must go first, because the comparison below dereferences both
    // sides without a test.
    std::erase_if(_interLayers, [](const auto& r) { return !r; });
    // Layers at z 30, 10 and 20 end up as 10, 20, 30, and equal ones keep their order. Positions
    // are read only here, so a layer that moves later keeps its place until the next change.
    std::stable_sort(_interLayers.begin(), _interLayers.end(), [](const auto& a, const auto& b) {
        return a->transform().position().z < b->transform().position().z;
    });
}

}  // namespace hexring

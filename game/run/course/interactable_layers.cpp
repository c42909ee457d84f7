// The four course-layer triggers.
#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "engine/tween/tweens.h"
#include "game/foundation/signals/player_signals.h"
#include "game/run/course/finish_inter_layer.h"
#include "game/run/course/inter_layer_base.h"
#include "game/run/course/interactable_begin_boss_layer.h"
#include "game/run/course/interactable_begin_finish_layer.h"
#include "game/run/course/interactable_begin_layer.h"
#include "game/run/course/interactable_end_layer.h"
#include "game/run/player/player_controller.h"
#include "game/run/states/input_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<InteractableBeginLayer> beginType("InteractableBeginLayer");
const engine::ComponentType<InteractableEndLayer> endType("InteractableEndLayer");
const engine::ComponentType<InteractableBeginFinishLayer> finishType("InteractableBeginFinishLayer");
const engine::ComponentType<InteractableBeginBossLayer> bossType("InteractableBeginBossLayer");

// The template argument decides which layer counts: the finish trigger looks for a
// FinishInterLayer, the begin and end triggers accept any InterLayerBase. The result may be null,
// so callers test it.
template <class Layer>
Layer* layerAbove(const engine::Component& trigger) {
    auto* layer = trigger.gameObject().getComponentInParent<Layer>();
    if (!layer) engine::Log::error("The trigger " + trigger.gameObject().name() + " has no layer above it");
    return layer;
}

StateEnum currentState() {
    const InputManager* input = InputManager::Instance();
    // None matches neither state guard below, so a missing input manager does not block an entry
    // at the guard; the boss trigger tests for the manager itself.
    return input ? input->CurrentStateEnum() : StateEnum::None;
}

}  // namespace

void InteractableBeginLayer::InteractEnter() {
    if (_used) return;
    // Spent even when no layer is found, so later entries neither search nor log again.
    _used = true;
    if (auto* layer = layerAbove<InterLayerBase>(*this)) layer->StartLayer();
}

void InteractableEndLayer::InteractEnter() {
    if (_used) return;
    // Separate from the begin trigger's flag, so the layer can be ended even if its begin trigger
    // was not entered.
    _used = true;
    if (auto* layer = layerAbove<InterLayerBase>(*this)) layer->EndLayer();
}

void InteractableBeginFinishLayer::InteractEnter() {
    // Tests the state instead of a used flag, so the trigger can fire again once the state has
    // moved on.
    if (currentState() == StateEnum::FinishState) return;
    if (auto* layer = layerAbove<FinishInterLayer>(*this)) layer->StartLayer();
}

void InteractableBeginBossLayer::InteractEnter() {
    if (currentState() == StateEnum::BossState) return;
    InputManager* input = InputManager::Instance();
    if (!input) {
        engine::Log::error("No input manager to enter the boss arena with");
        return;
    }
    // Set before the walk is built, so the whole walk runs in this state.
    input->SetState(StateEnum::EmptyState);
    PlayerController* player = PlayerSignals::GetPlayerController();
    const engine::GameObject* entry = target.get();
    if (!player || !entry) {
        engine::Log::error("The boss arena's entry needs the player and its entry point; the player stays put");
        return;
    }
    engine::GameObject& runner = player->gameObject();
    // The moves run one after the other: 0.2 s to x = 0, then 0.3 s to the entry point, so the
    // boss state begins about 0.5 s after the touch.
    engine::Tweens::sequence()
        .append(engine::Tweens::moveX(runner, 0.0f, CentreSeconds))
        .append(engine::Tweens::move(runner, entry->transform().position(), EntrySeconds))
        .setTarget(runner)
        .onComplete([] {
            // Looked up again on arrival, since the manager may be gone by the time the walk ends.
            if (InputManager* arrived = InputManager::Instance()) arrived->SetState(StateEnum::BossState);
        });
}

}  // namespace hexring

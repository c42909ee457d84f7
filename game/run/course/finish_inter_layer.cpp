/*
 * Switches the input manager to the finish state after the base layer has started, then raises
 * "finish_layer_began", which goes out even when no input manager exists.
 */
#include "game/run/course/finish_inter_layer.h"

#include "engine/log.h"
#include "engine/scene/component_types.h"
#include "game/foundation/signals/osprel_signals.h"
#include "game/run/states/input_manager.h"

namespace hexring {
namespace {

const engine::ComponentType<FinishInterLayer> componentType("FinishInterLayer");

}  // namespace

bool FinishInterLayer::TryUnregisterFirstElement(std::vector<ICollectable*>& elements, int) {
    // Whatever count is asked for, the list is emptied and false returned.
    elements.clear();
    return false;
}

void FinishInterLayer::StartLayer() {
    InterLayerBase::StartLayer();
    if (InputManager* input = InputManager::Instance()) input->SetState(StateEnum::FinishState);
    else engine::Log::error("No input manager to enter the finish state with");
    OsprelSignals::OsprelEvent.raise("finish_layer_began", {});
}

}  // namespace hexring

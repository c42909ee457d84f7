/*
 * Gathers the gates below its object at start and listens to each one's OnInteracted. The first
 * signal marks the row as passed and deactivates the gathered gates, the passed one included.
 */
#include "game/run/course/gates/gate_controller.h"

#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/signals/delegate.h"

namespace hexring {
namespace {

const engine::ComponentType<GateController> componentType("GateController");

using Handler = engine::Delegate<void()>;

}  // namespace

void GateController::start() {
    for (InteractableGateBase* gate : gameObject().getComponentsInChildren<InteractableGateBase>()) {
        _gates.emplace_back(*gate);
        gate->OnInteracted.add(Handler::bind<&GateController::DisableAllGates>(*this));
    }
}

void GateController::onDestroy() {
    for (const auto& ref : _gates) {
        // A gate that outlives this controller would otherwise call into a destroyed object.
        if (InteractableGateBase* gate = ref.get()) gate->OnInteracted.remove(Handler::bind<&GateController::DisableAllGates>(*this));
    }
}

void GateController::DisableAllGates() {
    // Later signals change nothing, so the row is closed once.
    if (_interacted) return;
    _interacted = true;
    for (const auto& ref : _gates) {
        if (InteractableGateBase* gate = ref.get()) gate->isDeactive = true;
    }
}

}  // namespace hexring

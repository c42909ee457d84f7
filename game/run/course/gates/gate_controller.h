#pragma once

#include <vector>

#include "engine/ref.h"
#include "engine/scene/component.h"
#include "game/run/course/gates/interactable_gate_base.h"

namespace hexring {

// A row of gates across the track: the first one the player passes closes the others.
class GateController : public engine::Component {
public:
    const std::vector<engine::Ref<InteractableGateBase>>& Gates() const { return _gates; }
    // A gate of the row has been passed.
    bool Interacted() const { return _interacted; }

    void DisableAllGates();

protected:
    void start() override;
    void onDestroy() override;

private:
    std::vector<engine::Ref<InteractableGateBase>> _gates;
    bool _interacted = false;
};

}  // namespace hexring

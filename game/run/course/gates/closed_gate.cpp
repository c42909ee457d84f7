/*
 * Wears a lock down shot by shot and keeps the gate above it deactivated meanwhile. Health comes
 * from the number of unlock clips, enabling the lock sets the gate's isDeactive, and the last hit
 * clears it again through Open.
 */
#include "game/run/course/gates/closed_gate.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "game/run/course/gates/gate_controller.h"

namespace hexring {
namespace {

const engine::ComponentType<ClosedGate> componentType("ClosedGate");

}  // namespace

void ClosedGate::awake() {
    // Replaces any health set in the editor, so clips and hits cannot drift apart.
    health = static_cast<int>(unlockAnimations.size());
    _currentHealth = health;
    _played.assign(unlockAnimations.size(), false);
    engine::GameObject* above = gameObject().parent();
    if (InteractableGateBase* gate = above ? above->getComponentInParent<InteractableGateBase>(true) : nullptr) {
        _interactableGateBase = *gate;
    }
}

void ClosedGate::onEnable() {
    // Without clips there is nothing to shoot at, so the lock hides itself before it touches the
    // gate.
    if (health <= 0) {
        gameObject().setActive(false);
        return;
    }
    if (engine::Collider* collider = coll.get()) collider->setEnabled(true);
    if (InteractableGateBase* gate = Gate()) gate->isDeactive = true;
}

// A lock taken away while it still stands frees its gate, unless the gate's row was passed.
void ClosedGate::onDisable() {
    InteractableGateBase* gate = Gate();
    if (_currentHealth <= 0 || !gate) return;
    const GateController* row = gate->gameObject().getComponentInParent<GateController>(true);
    // Passing the row deactivated its gates; clearing the flag here would open this one again.
    if (row && row->Interacted()) return;
    gate->isDeactive = false;
}

engine::Task<bool> ClosedGate::InteractWithBullet(BulletArgs) {
    _currentHealth -= 1;
    const float standing = health > 0 ? static_cast<float>(_currentHealth) / static_cast<float>(health) : 0.0f;
    if (engine::Slider* bar = slider.get()) bar->setValue(standing);
    if (!unlockAnimations.empty()) {
        // Gives one new clip per hit: with 4 clips the first hit leaves 0.75 standing, worn is
        // 0.25 * 3 = 0.75 and clip 0 plays; the fourth gives 3 and clip 3.
        const float worn = (1.0f - standing) * static_cast<float>(unlockAnimations.size() - 1);
        const auto last = std::min(static_cast<std::size_t>(std::max(std::floor(worn), 0.0f)), unlockAnimations.size() - 1);
        for (std::size_t i = 0; i <= last; ++i) {
            if (_played[i]) continue;
            _played[i] = true;
            if (engine::ClipAnimation* clip = unlockAnimations[i].get()) clip->play();
        }
    }
    if (_currentHealth <= 0) Open();
    co_return true;
}

void ClosedGate::Open() {
    if (engine::Slider* bar = slider.get()) bar->gameObject().setActive(false);
    if (engine::Collider* collider = coll.get()) collider->setEnabled(false);
    if (InteractableGateBase* gate = Gate()) gate->isDeactive = false;
}

}  // namespace hexring

#pragma once

#include <tuple>
#include <vector>

#include "engine/animation/clip_animation.h"
#include "engine/physics/collider.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/ui/slider.h"
#include "game/foundation/stats/gate_type.h"
#include "game/run/combat/i_bullet_interact.h"
#include "game/run/course/gates/interactable_gate_base.h"

namespace hexring {

// A lock in front of a gate: one shot of any power per unlock clip opens it, and the gate takes
// shots and the player only once it is open.
class ClosedGate : public engine::ComponentOf<ClosedGate>, public IBulletInteract {
public:
    // The lock's health bar.
    engine::Ref<engine::Slider> slider;
    int health = 0;
    // One per hit, played in order as the lock wears.
    std::vector<engine::Ref<engine::ClipAnimation>> unlockAnimations;
    engine::Ref<engine::Collider> coll;
    // Editor data; nothing reads it.
    GateType gateType = GateType::FireRate;

    static constexpr auto fields() {
        using C = ClosedGate;
        return std::make_tuple(engine::field("slider", &C::slider), engine::field("health", &C::health),
                               engine::field("unlockAnimations", &C::unlockAnimations), engine::field("coll", &C::coll),
                               engine::field("gateType", &C::gateType));
    }

    engine::Transform& Transform() override { return transform(); }
    bool Interactable() const override { return _currentHealth > 0; }
    engine::Task<bool> InteractWithBullet(BulletArgs args) override;

    int CurrentHealth() const { return _currentHealth; }
    InteractableGateBase* Gate() const { return _interactableGateBase.get(); }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void Open();

    engine::Ref<InteractableGateBase> _interactableGateBase;
    int _currentHealth = 0;
    std::vector<bool> _played;
};

}  // namespace hexring

#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "engine/scene/component_of.h"
#include "engine/tasks/task.h"
#include "game/run/combat/pooled_projectile.h"

namespace hexring {

// The evolved shot on a pooled template: it runs along the ground for `duration` seconds of
// unscaled time and hits everything it touches on the way, neither stopping nor hopping.
class EvolvedBulletController : public engine::ComponentOf<EvolvedBulletController, PooledProjectile> {
public:
    // Seconds of unscaled time, so it also ends while game time stands still.
    float duration = 2.0f;

    static constexpr auto fields() { return std::make_tuple(engine::field("duration", &EvolvedBulletController::duration)); }

    // The basic projectile's sounds, but Air's blows up.
    static SoundType ThrowSound(Elements element);

    void Init(const BulletArgs& args, const SpellOrder& spellOrder, float powerMultiplier) override;
    engine::Task<bool> Interact(IBulletInteract& target) override;

protected:
    void update() override;
    engine::Task<> Contact(InterfaceRef<IBulletInteract> target) override;
    SoundType Sound(Elements element) const override { return ThrowSound(element); }

private:
    float _speedMultiplier = 1.0f;
    float _time = 0.0f;
};

}  // namespace hexring

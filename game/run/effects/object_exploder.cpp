/*
 * Hides the intact renderer, then builds one sequence in which all pieces hop at the same time and
 * shrink once they land. Boom uses the object's own position as the centre of the blast.
 */
#include "game/run/effects/object_exploder.h"

#include "engine/scene/component_types.h"
#include "engine/tween/tweens.h"
#include "game/run/bound_calls.h"

namespace hexring {
namespace {

const engine::ComponentType<ObjectExploder> componentType("ObjectExploder");
const BoundCalls::Method<ObjectExploder, &ObjectExploder::Boom> boomCall("ObjectExploder.Boom");

constexpr float sameSpot = 0.00001f;

}  // namespace

void ObjectExploder::Boom() { Explode(transform().position()); }

void ObjectExploder::Explode(engine::Vector3 origin) {
    if (engine::Renderer* intact = originalRend.get()) intact->setEnabled(false);
    engine::Sequence pieces = engine::Tweens::sequence().setOwner(gameObject());
    for (const auto& ref : objects) {
        engine::GameObject* piece = ref.get();
        if (!piece) continue;
        piece->setActive(true);
        const engine::Vector3 at = piece->transform().position();
        const engine::Vector3 away = at - origin;
        // A piece at the very centre has no outward direction, so it hops without moving sideways.
        const engine::Vector3 u = away.magnitude() > sameSpot ? away.normalized() : engine::Vector3::zero();
        // The direction is normalized with its height included, so high pieces land nearer. With
        // power 10 and the origin at zero, a piece at (3, 4, 0) lands at (9, 0, 0).
        const engine::Vector3 landing{at.x + u.x * power, origin.y, at.z + u.z * power};
        pieces.insert(0.0f, engine::Tweens::jump(*piece, landing, JumpPower, 1, JumpSeconds));
        pieces.insert(JumpSeconds, engine::Tweens::scale(*piece, 0.0f, ShrinkSeconds));
    }
}

}  // namespace hexring

/*
 * Connects a collider to the physics: enabling adds it, disabling removes it, and setting writes
 * are reported by slot while it is registered. Geometric queries rebuild the world shape on each
 * call.
 */
#include "engine/physics/collider.h"

#include "engine/engine.h"

namespace engine {

Collider::~Collider() {
    // A collider always leaves in onDisable; this only covers one freed without going through
    // the world.
    if (isRegistered()) {
        if (Engine* e = Engine::tryCurrent()) e->physics().forget(*this);
    }
}

Bounds Collider::bounds() const {
    Vector3 lo, hi;
    worldShape().bounds(lo, hi);
    Bounds b;
    b.setMinMax(lo, hi);
    return b;
}

Vector3 Collider::closestPoint(Vector3 position) const {
    const detail::ConvexShape shape = worldShape();
    const Vector3 core = shape.closestCorePoint(position);
    const Vector3 offset = position - core;
    const float d = offset.magnitude();
    // Within the radius the point is inside. This also catches d = 0, so the division below has a
    // nonzero divisor.
    if (d <= shape.radius) return position;
    return core + offset * (shape.radius / d);
}

void detail::noteColliderWrite(Collider& collider) {
    // An unregistered collider has no valid slot to report.
    if (!collider.isRegistered()) return;
    if (Engine* e = Engine::tryCurrent()) e->physics().colliderChanged(collider._physicsSlot);
}

void Collider::onEnable() { Engine::current().physics().add(*this); }

void Collider::onDisable() { Engine::current().physics().remove(*this); }

}  // namespace engine

#pragma once

#include <cstddef>
#include <tuple>

#include "engine/data/json_field.h"
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider_field.h"
#include "engine/physics/convex_shape.h"
#include "engine/physics/world_pose.h"
#include "engine/scene/component.h"

namespace engine {

class Physics;

// A volume on its object, for trigger contacts and physics queries. Its shape lives in the
// object's local space and follows the transform; there are no bodies: objects move by their
// transforms and the physics step notices. Only an enabled collider on an active object takes part.
class Collider : public Component {
public:
    ~Collider() override;

    // A trigger reports contacts; two colliders that are not triggers pass through each other unheard.
    ColliderField<bool> isTrigger{*this, false};
    ColliderField<Vector3> center{*this, Vector3::zero()};

    // The shape in world space, as it stands now.
    detail::ConvexShape worldShape() const { return shapeAt(detail::WorldPose::of(transform())); }
    // The axis-aligned box around the shape in world space.
    Bounds bounds() const;
    // The collider's point nearest `position` (the position itself when it is inside).
    Vector3 closestPoint(Vector3 position) const;

    // Taking part in the physics step right now.
    bool isRegistered() const { return _physicsSlot != noSlot; }

protected:
    Collider() = default;

    // The shape for `pose`, from the settings as they stand. Settings that shape it are
    // ColliderFields, so that the physics hears of every change to them.
    virtual detail::ConvexShape shapeAt(const detail::WorldPose& pose) const = 0;

    static constexpr auto colliderFields() {
        return std::make_tuple(field("isTrigger", &Collider::isTrigger), field("center", &Collider::center));
    }

    void onEnable() final;
    void onDisable() final;

private:
    friend class Physics;
    friend void detail::noteColliderWrite(Collider& collider);
    static constexpr std::size_t noSlot = static_cast<std::size_t>(-1);

    std::size_t _physicsSlot = noSlot;
};

}  // namespace engine

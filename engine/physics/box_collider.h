#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component_of.h"

namespace engine {

// A box of `size` around `center`, turning and scaling with its object.
class BoxCollider final : public ComponentOf<BoxCollider, Collider> {
public:
    ColliderField<Vector3> size{*this, Vector3::one()};

    static constexpr auto fields() {
        return fieldsOf(colliderFields(), std::make_tuple(field("size", &BoxCollider::size)));
    }

private:
    detail::ConvexShape shapeAt(const detail::WorldPose& pose) const override;
};

}  // namespace engine

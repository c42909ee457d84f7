#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component_of.h"

namespace engine {

// A box of `size` around `center`, turning and scaling with its object.
class BoxCollider final : public ComponentOf<BoxCollider, Collider> {
public:
    Vector3 size = Vector3::one();

    static constexpr auto fields() {
        return fieldsOf(colliderFields(), std::make_tuple(field("size", &BoxCollider::size)));
    }

    detail::ConvexShape worldShape() const override;
};

}  // namespace engine

#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component_of.h"

namespace engine {

// A ball of `radius` around `center`; an uneven scale grows it by its largest axis.
class SphereCollider final : public ComponentOf<SphereCollider, Collider> {
public:
    ColliderField<float> radius{*this, 0.5f};

    static constexpr auto fields() {
        return fieldsOf(colliderFields(), std::make_tuple(field("radius", &SphereCollider::radius)));
    }

private:
    detail::ConvexShape shapeAt(const detail::WorldPose& pose) const override;
};

}  // namespace engine

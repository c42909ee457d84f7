#pragma once

#include "engine/data/json_value.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_of.h"

namespace engine {

// A capsule around `center`: `height` from end to end (never less than its diameter) along the
// local axis `direction` (0 x, 1 y, 2 z), `radius` grown by the larger of the other two axes' scale.
class CapsuleCollider final : public ComponentOf<CapsuleCollider, Collider> {
public:
    ColliderField<float> radius{*this, 0.5f};
    ColliderField<float> height{*this, 2.0f};
    ColliderField<int> direction{*this, 1};

    static constexpr auto fields() {
        return fieldsOf(colliderFields(),
                        std::make_tuple(field("radius", &CapsuleCollider::radius), field("height", &CapsuleCollider::height),
                                        field("direction", &CapsuleCollider::direction)));
    }

    // A direction other than 0, 1 or 2 is logged and read as 1.
    void readFields(const Json& fields) override;

private:
    // A direction out of range counts as 1 here too.
    detail::ConvexShape shapeAt(const detail::WorldPose& pose) const override;
};

}  // namespace engine

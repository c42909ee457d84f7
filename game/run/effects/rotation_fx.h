#pragma once

#include <tuple>

#include "engine/math/vector3.h"
#include "engine/scene/component_of.h"

namespace hexring {

// Spins the object on its local Euler angles, `speed` degrees a second weighted per axis.
class RotationFX : public engine::ComponentOf<RotationFX> {
public:
    float speed = 0.0f;
    engine::Vector3 direction = engine::Vector3::up();

    static constexpr auto fields() {
        return std::make_tuple(engine::field("speed", &RotationFX::speed), engine::field("direction", &RotationFX::direction));
    }

protected:
    void update() override;
};

}  // namespace hexring

#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component_of.h"

namespace kelvaro {

// Pins chosen axes of its object's world position to fixed values, every frame.
class PositionLocker : public engine::ComponentOf<PositionLocker> {
public:
    bool x = false;
    bool y = false;
    bool z = false;
    engine::Vector3 overridePos;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("x", &PositionLocker::x), engine::field("y", &PositionLocker::y),
                               engine::field("z", &PositionLocker::z), engine::field("overridePos", &PositionLocker::overridePos));
    }

protected:
    void update() override;
};

}  // namespace kelvaro

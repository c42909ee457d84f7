#pragma once

#include "engine/component.h"
#include "engine/vector3.h"

namespace kelvaro {

// Pins chosen axes of its object's world position to fixed values, every frame.
class PositionLocker : public engine::Component {
public:
    bool x = false;
    bool y = false;
    bool z = false;
    engine::Vector3 overridePos;

protected:
    void update() override;
};

}  // namespace kelvaro

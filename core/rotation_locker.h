#pragma once

#include "engine/component.h"
#include "engine/quaternion.h"

namespace kelvaro {

// Pins chosen raw components (x, y, z) of its object's rotation, every frame, to 0 or to the
// rotation it had before its first frame; w is left as it is.
class RotationLocker : public engine::Component {
public:
    bool x = false;
    bool y = false;
    bool z = false;
    bool isLocal = false;
    bool isZero = false;
    engine::Quaternion firstRotation;

protected:
    void start() override;
    void update() override;

private:
    engine::Quaternion read() const;
};

}  // namespace kelvaro

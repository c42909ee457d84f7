#pragma once

#include "engine/math/quaternion.h"
#include "engine/scene/component_of.h"

namespace kelvaro {

// Pins chosen raw components (x, y, z) of its object's rotation, every frame, to 0 or to the
// rotation it had before its first frame; w is left as it is.
class RotationLocker : public engine::ComponentOf<RotationLocker> {
public:
    bool x = false;
    bool y = false;
    bool z = false;
    bool isLocal = false;
    bool isZero = false;
    engine::Quaternion firstRotation;

    static constexpr auto fields() {
        using R = RotationLocker;
        return std::make_tuple(engine::field("x", &R::x), engine::field("y", &R::y), engine::field("z", &R::z),
                               engine::field("isLocal", &R::isLocal), engine::field("isZero", &R::isZero),
                               engine::field("firstRotation", &R::firstRotation));
    }

protected:
    void start() override;
    void update() override;

private:
    engine::Quaternion read() const;
};

}  // namespace kelvaro

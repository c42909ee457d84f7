#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"
#include "engine/tween/detail/tween_core.h"
#include "engine/tween/rotate_mode.h"

namespace engine::detail {

// Turns a GameObject by tweening Euler angles (or an added angle), never by a slerp, so turns
// beyond 360 degrees keep turning.
class RotateTweenCore final : public TweenCore {
public:
    RotateTweenCore(GameObject& object, Vector3 endEuler, RotateMode mode, bool local);

protected:
    void startup() override;
    double distance() const override;
    void apply(double fraction) override;

private:
    Quaternion read(const GameObject& object) const;
    void write(GameObject& object, Quaternion value) const;

    Ref<GameObject> _object;
    Vector3 _given;
    RotateMode _mode;
    bool _local;
    Quaternion _startRotation;
    Vector3 _startAngles;
    Vector3 _endAngles;
    Vector3 _added;
};

}  // namespace engine::detail

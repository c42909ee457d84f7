#pragma once

#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"
#include "engine/tween/detail/tween_core.h"

namespace engine::detail {

// Carries a GameObject's world position to an end point in `count` hops of height `power`
// above the straight line; the end point is reached exactly.
class JumpTweenCore final : public TweenCore {
public:
    JumpTweenCore(GameObject& object, Vector3 end, float power, int count);

protected:
    void startup() override;
    double distance() const override;
    void apply(double fraction) override;

private:
    Ref<GameObject> _object;
    Vector3 _given;
    float _power;
    int _count;
    Vector3 _start;
    Vector3 _end;
};

}  // namespace engine::detail

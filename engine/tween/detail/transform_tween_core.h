#pragma once

#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"
#include "engine/tween/detail/tween_core.h"

namespace engine::detail {

// Moves or scales a GameObject, on every axis or on one (the others are left to whoever else
// moves them and read afresh at every step).
class TransformTweenCore final : public TweenCore {
public:
    enum class Property { Position, LocalPosition, LocalScale };
    static constexpr int allAxes = -1;

    TransformTweenCore(GameObject& object, Property property, Vector3 end, int axis = allAxes);

protected:
    void startup() override;
    double distance() const override;
    void apply(double fraction) override;

private:
    Vector3 read(const GameObject& object) const;
    void write(GameObject& object, Vector3 value) const;

    Ref<GameObject> _object;
    Property _property;
    int _axis;
    Vector3 _given;
    Vector3 _start;
    Vector3 _end;
};

}  // namespace engine::detail

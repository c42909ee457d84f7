#pragma once

#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"
#include "engine/tween/detail/tween_core.h"

namespace engine::detail {

// Punches and shakes: the local position, rotation (Euler offsets) or scale swings through a
// path of offsets around its start value and comes back to it exactly at the end.
//
// A punch swings towards `vector`, then back past the start by `elasticity` of the last swing,
// and so on, shrinking to nothing; a shake swings in random directions, each roughly opposite
// the one before (within `randomness` degrees), scaled per axis by `vector`, shrinking when it
// fades out. `vibrato` is swings per second of the tween (at least one).
class VibrationTweenCore final : public TweenCore {
public:
    enum class Property { LocalPosition, LocalRotation, LocalScale };
    enum class Kind { Punch, Shake };

    struct Shape {
        Kind kind = Kind::Punch;
        Vector3 vector;
        int vibrato = 10;
        float elasticity = 1.0f;   // punch
        float randomness = 90.0f;  // shake, degrees
        bool fadeOut = true;       // shake
    };

    VibrationTweenCore(GameObject& object, Property property, Shape shape);

protected:
    void startup() override;
    void apply(double fraction) override;

private:
    Vector3 offsetAt(float t) const;
    void buildPunch(int swings);
    void buildShake(int swings);

    Ref<GameObject> _object;
    Property _property;
    Shape _shape;
    Vector3 _startVector;
    Quaternion _startRotation;
    std::vector<Vector3> _path;  // the offsets swung through after the start; the last is zero
};

}  // namespace engine::detail

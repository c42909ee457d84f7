#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "engine/math/vector3.h"

namespace engine {

// One key of a transform curve: the value at `time` seconds of the clip.
struct CurveKey {
    float time = 0.0f;
    Vector3 value;

    static constexpr auto fields() { return std::make_tuple(field("time", &CurveKey::time), field("value", &CurveKey::value)); }
};

}  // namespace engine

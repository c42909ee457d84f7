#pragma once

#include "engine/math/vector2.h"

namespace engine {

// A vector's component along a layout axis: 0 is x, 1 is y.
inline float axisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
inline void setAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace engine

#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/ui/fill_method.h"

namespace frontend {

// The part of a filled image that shows, as triangles over the unit square (x right, y up), for a
// fill amount, method, origin and direction. Radial fills sweep an angle in proportion to the
// amount (not an area) from a pivot: a corner (Radial90; origins bottom left, top left, top right,
// bottom right), an edge's middle (Radial180; bottom, left, top, right) or the centre (Radial360;
// starting down, right, up, left). Horizontal fills grow from the left (origin 0) or right, vertical
// ones from the bottom (origin 0) or top.
class FillGeometry {
public:
    // Three points per triangle; none for an amount of 0 or less.
    static std::vector<engine::Vector2> triangles(engine::FillMethod method, int origin, bool clockwise, float amount);
    // Of the triangles above, for checks and for skipping empty fills.
    static float area(const std::vector<engine::Vector2>& triangles);
};

}  // namespace frontend

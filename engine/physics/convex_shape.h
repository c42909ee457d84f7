#pragma once

#include <cstdint>

#include "engine/math/vector3.h"

namespace engine::detail {

// A collider as the physics sees it, in world space: a convex core (a point, a segment or a box)
// grown by a radius, and optionally stretched along a sweep (every position from the core to the
// core moved by `sweep`). Spheres are points, capsules segments, boxes boxes with radius 0.
struct ConvexShape {
    enum class Kind : std::uint8_t { Point, Segment, Box };

    Kind kind = Kind::Point;
    Vector3 center;
    // A box's unit axes; for a segment axes[0] is the vector from the centre to one end.
    Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    Vector3 half;  // a box's half extents along its axes
    float radius = 0.0f;
    Vector3 sweep;

    static ConvexShape point(Vector3 center, float radius);
    static ConvexShape segment(Vector3 center, Vector3 halfSegment, float radius);
    static ConvexShape box(Vector3 center, const Vector3 (&axes)[3], Vector3 half);

    ConvexShape swept(Vector3 by) const {
        ConvexShape s = *this;
        s.sweep = by;
        return s;
    }

    // The core's farthest point along `direction` (sweep included, radius not).
    Vector3 support(Vector3 direction) const;
    // The core's point nearest `p`, sweep ignored.
    Vector3 closestCorePoint(Vector3 p) const;
    // World bounds, radius and sweep included.
    void bounds(Vector3& lo, Vector3& hi) const;

    bool operator==(const ConvexShape& o) const;
};

}  // namespace engine::detail

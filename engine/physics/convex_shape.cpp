/*
 * Describes convex volumes as a core (point, segment or box) with a radius around it and an
 * optional sweep. The factories fill the fields their kind uses, and the queries switch on kind to
 * read them back. Support and closest-point queries return points of the core, leaving the radius
 * to the caller, while bounds includes it.
 */
#include "engine/physics/convex_shape.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

ConvexShape ConvexShape::point(Vector3 center, float radius) {
    ConvexShape s;
    s.kind = Kind::Point;
    s.center = center;
    s.radius = radius;
    return s;
}

ConvexShape ConvexShape::segment(Vector3 center, Vector3 halfSegment, float radius) {
    ConvexShape s;
    s.kind = Kind::Segment;
    s.center = center;
    // For a segment, axes[0] is not a unit axis: it runs from the center to one end, so its length
    // is half the segment's.
    s.axes[0] = halfSegment;
    s.radius = radius;
    return s;
}

ConvexShape ConvexShape::box(Vector3 center, const Vector3 (&axes)[3], Vector3 half) {
    ConvexShape s;
    s.kind = Kind::Box;
    s.center = center;
    for (int i = 0; i < 3; ++i) s.axes[i] = axes[i];
    s.half = half;
    return s;
}

// Returns the core point farthest along d, which need not be normalized because only signs of dot
// products are used.
Vector3 ConvexShape::support(Vector3 d) const {
    Vector3 p = center;
    switch (kind) {
        case Kind::Point: break;
        case Kind::Segment: p += Vector3::dot(d, axes[0]) >= 0.0f ? axes[0] : -axes[0]; break;
        case Kind::Box:
            for (int i = 0; i < 3; ++i) p += axes[i] * (Vector3::dot(d, axes[i]) >= 0.0f ? half[i] : -half[i]);
            break;
    }
    // The swept volume is farthest at its end position only when the sweep points along d.
    if (Vector3::dot(d, sweep) > 0.0f) p += sweep;
    return p;
}

// Neither radius nor sweep enters here. The box case relies on unit, perpendicular axes and on
// halves that are not negative, as clamp needs its bounds in order.
Vector3 ConvexShape::closestCorePoint(Vector3 p) const {
    const Vector3 rel = p - center;
    switch (kind) {
        case Kind::Point: return center;
        case Kind::Segment: {
            const float len2 = axes[0].sqrMagnitude();
            if (len2 <= 0.0f) return center;
            // t runs from -1 at one end to 1 at the other, because axes[0] spans half the segment.
            const float t = std::clamp(Vector3::dot(rel, axes[0]) / len2, -1.0f, 1.0f);
            return center + axes[0] * t;
        }
        case Kind::Box: {
            Vector3 q = center;
            for (int i = 0; i < 3; ++i) q += axes[i] * std::clamp(Vector3::dot(rel, axes[i]), -half[i], half[i]);
            return q;
        }
    }
    return center;
}

void ConvexShape::bounds(Vector3& lo, Vector3& hi) const {
    Vector3 extent;
    switch (kind) {
        case Kind::Point: break;
        case Kind::Segment: extent = {std::fabs(axes[0].x), std::fabs(axes[0].y), std::fabs(axes[0].z)}; break;
        case Kind::Box:
            for (int i = 0; i < 3; ++i) {
                // Each turned axis adds its share: halves of 1 turned 45 degrees about z reach
                // 0.707 + 0.707 = 1.414 along x.
                extent.x += std::fabs(axes[i].x) * half[i];
                extent.y += std::fabs(axes[i].y) * half[i];
                extent.z += std::fabs(axes[i].z) * half[i];
            }
            break;
    }
    extent += Vector3(radius, radius, radius);
    lo = center - extent;
    hi = center + extent;
    // Covers both start and end of the sweep: a sweep of 5 along x leaves lo.x alone and raises
    // hi.x by 5.
    lo = Vector3::min(lo, lo + sweep);
    hi = Vector3::max(hi, hi + sweep);
}

bool ConvexShape::operator==(const ConvexShape& o) const {
    if (kind != o.kind || center != o.center || radius != o.radius || sweep != o.sweep) return false;
    // Only the fields the kind uses are compared, so leftovers in the others cannot make equal
    // shapes differ.
    switch (kind) {
        case Kind::Point: return true;
        case Kind::Segment: return axes[0] == o.axes[0];
        case Kind::Box: return half == o.half && axes[0] == o.axes[0] && axes[1] == o.axes[1] && axes[2] == o.axes[2];
    }
    return true;
}

}  // namespace engine::detail

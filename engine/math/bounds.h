/*
 * Stores a box as centre and size and derives its corners on demand; growing the box works on the
 * corners and converts back through setMinMax().
 */
#pragma once

#include "engine/math/vector3.h"

namespace engine {

// An axis-aligned box given by its centre and size.
struct Bounds {
    Vector3 center;
    Vector3 size;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 c, Vector3 s) : center(c), size(s) {}

    constexpr Vector3 extents() const { return size * 0.5f; }
    constexpr Vector3 min() const { return center - extents(); }
    constexpr Vector3 max() const { return center + extents(); }
    // `lo` must not exceed `hi` on any axis: a negative size puts min() above max(), and
    // contains() then rejects every point.
    void setMinMax(Vector3 lo, Vector3 hi) {
        size = hi - lo;
        center = lo + size * 0.5f;
    }
    constexpr bool contains(Vector3 p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Boxes overlap only if they do on all three axes; touching faces count.
    constexpr bool intersects(const Bounds& o) const {
        const Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    // Growing a box spanning -1..1 in x to reach 3 gives size 4 and centre 1.
    void encapsulate(Vector3 p) { setMinMax(Vector3::min(min(), p), Vector3::max(max(), p)); }
    void encapsulate(const Bounds& o) {
        setMinMax(Vector3::min(min(), o.min()), Vector3::max(max(), o.max()));
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine

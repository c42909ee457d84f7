/*
 * Turns a fill setting into triangles over the unit square. Straight fills become a single box of
 * two triangles. Radial fills become a fan around a pivot: the swept angle is cut at each corner
 * of the square it passes, and each cut is carried out to the square's edge, so the outline
 * follows the edge exactly. All angles are in radians inside the helpers and in degrees in the
 * tables.
 */
#include "frontend/fill_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/mathf.h"

namespace frontend {
namespace {

using engine::Vector2;

constexpr float tiny = 1e-6f;

// Brings any origin into 0 to count - 1, negatives too: -1 with a count of 4 gives (-1 + 4) % 4 =
// 3.
int wrap(int origin, int count) { return ((origin % count) + count) % count; }

// Where a ray from `p` (inside the unit square or on its edge) leaves the square.
Vector2 exitPoint(Vector2 p, float angle) {
    const Vector2 d{std::cos(angle), std::sin(angle)};
    // t is the distance to the nearest side the ray heads for. Directions almost parallel to a
    // side skip it, which avoids dividing by nearly zero. From (0.5, 0.5) at angle 0 only the
    // right side counts: t = 0.5, giving (1, 0.5).
    float t = std::numeric_limits<float>::max();
    if (d.x > tiny) t = std::min(t, (1.0f - p.x) / d.x);
    if (d.x < -tiny) t = std::min(t, -p.x / d.x);
    if (d.y > tiny) t = std::min(t, (1.0f - p.y) / d.y);
    if (d.y < -tiny) t = std::min(t, -p.y / d.y);
    if (t == std::numeric_limits<float>::max()) t = 0.0f;
    return {std::clamp(p.x + d.x * t, 0.0f, 1.0f), std::clamp(p.y + d.y * t, 0.0f, 1.0f)};
}

// A fan from `pivot` over the sweep from `start` by `sweep` radians (negative: clockwise), with
// the square's corners that fall inside it, so the fan is exact.
std::vector<Vector2> fan(Vector2 pivot, float start, float sweep) {
    const float length = std::fabs(sweep);
    const float direction = sweep < 0.0f ? -1.0f : 1.0f;
    std::vector<float> progress = {0.0f, length};
    for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        const Vector2 offset = corner - pivot;
        // A corner that is the pivot itself has no direction from it.
        if (offset.sqrMagnitude() < tiny) continue;
        float along = (std::atan2(offset.y, offset.x) - start) * direction;
        // The corner's angle is measured from the start in the direction of the sweep and brought
        // into one turn, so it compares directly with the sweep's length.
        along = std::fmod(along, 2.0f * engine::Mathf::pi);
        if (along < 0.0f) along += 2.0f * engine::Mathf::pi;
        // Corners at either end of the sweep are left out, as the end points already cover them
        // and would give triangles of no width.
        if (along > tiny && along < length - tiny) progress.push_back(along);
    }
    std::sort(progress.begin(), progress.end());
    std::vector<Vector2> out;
    Vector2 previous = exitPoint(pivot, start);
    // Each pair of neighbouring cuts gives one triangle. A full turn from the centre starting
    // downwards has cuts at 0, 45, 135, 225, 315 and 360 degrees, so five triangles.
    for (std::size_t i = 1; i < progress.size(); ++i) {
        const Vector2 next = exitPoint(pivot, start + progress[i] * direction);
        out.insert(out.end(), {pivot, previous, next});
        previous = next;
    }
    return out;
}

std::vector<Vector2> box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}};
}

}  // namespace

std::vector<Vector2> FillGeometry::triangles(engine::FillMethod method, int origin, bool clockwise, float amount) {
    // Written as a negation so that NaN also gives no triangles.
    if (!(amount > 0.0f)) return {};
    amount = std::min(amount, 1.0f);
    const float deg = engine::Mathf::deg2Rad;
    switch (method) {
        case engine::FillMethod::Horizontal:
            return wrap(origin, 2) == 0 ? box(0, 0, amount, 1) : box(1.0f - amount, 0, 1, 1);
        case engine::FillMethod::Vertical:
            return wrap(origin, 2) == 0 ? box(0, 0, 1, amount) : box(0, 1.0f - amount, 1, 1);
        case engine::FillMethod::Radial90: {
            static constexpr Vector2 pivots[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr float centres[4] = {45, -45, -135, 135};
            const int o = wrap(origin, 4);
            // The sweep starts half the quarter turn to one side of the centre line. Origin 0
            // clockwise starts at 45 + 45 = 90 degrees, and an amount of 0.5 sweeps -45 degrees,
            // ending on the diagonal.
            const float half = 45.0f * (clockwise ? 1.0f : -1.0f);
            return fan(pivots[o], (centres[o] + half) * deg, (clockwise ? -90.0f : 90.0f) * amount * deg);
        }
        case engine::FillMethod::Radial180: {
            static constexpr Vector2 pivots[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr float centres[4] = {90, 0, -90, 180};
            const int o = wrap(origin, 4);
            const float half = 90.0f * (clockwise ? 1.0f : -1.0f);
            return fan(pivots[o], (centres[o] + half) * deg, (clockwise ? -180.0f : 180.0f) * amount * deg);
        }
        case engine::FillMethod::Radial360: {
            static constexpr float starts[4] = {-90, 0, 90, 180};
            return fan({0.5f, 0.5f}, starts[wrap(origin, 4)] * deg, (clockwise ? -360.0f : 360.0f) * amount * deg);
        }
    }
    return {};
}

float FillGeometry::area(const std::vector<Vector2>& t) {
    float sum = 0.0f;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector2 a = t[i + 1] - t[i], b = t[i + 2] - t[i];
        // Half the cross product of two edges; the absolute value is needed because clockwise fans
        // wind the other way and would count as negative.
        sum += std::fabs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return sum;
}

}  // namespace frontend

/*
 * Evaluates position, tangent and roll along a chain of waypoints. Each query passes through
 * standardize to bring the position into range, segmentAt to pick four control indices and a local
 * t, and controlPoints to fetch the values or extrapolate them at an open end. The cubic helpers
 * then blend the four values, for vectors and plain floats alike.
 */
#include "engine/math/spline_curve.h"

#include <cmath>
#include <tuple>

namespace engine {
namespace {

// Catmull-Rom as a cubic Hermite segment from p1 to p2 with tangents (p2 - p0) / 2, (p3 - p1) / 2.
template <class T>
T hermite(T p0, T p1, T p2, T p3, float t) {
    const T m1 = (p2 - p0) * 0.5f;
    const T m2 = (p3 - p1) * 0.5f;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // The weights are 1, 0, 0, 0 at t = 0 and 0, 0, 1, 0 at t = 1, so the segment meets p1 and p2
    // exactly.
    return p1 * (2 * t3 - 3 * t2 + 1) + m1 * (t3 - 2 * t2 + t) + p2 * (-2 * t3 + 3 * t2) + m2 * (t3 - t2);
}

template <class T>
T hermiteDerivative(T p0, T p1, T p2, T p3, float t) {
    const T m1 = (p2 - p0) * 0.5f;
    const T m2 = (p3 - p1) * 0.5f;
    const float t2 = t * t;
    // Term by term the t derivative of hermite's weights; a change to one function needs the same
    // change in the other.
    return p1 * (6 * t2 - 6 * t) + m1 * (3 * t2 - 4 * t + 1) + p2 * (-6 * t2 + 6 * t) + m2 * (3 * t2 - 2 * t);
}

}  // namespace

float SplineCurve::maxPos() const {
    const std::size_t n = _waypoints.size();
    if (n == 0) return 0.0f;
    // Three waypoints give 2 on an open curve and 3 on a looped one, whose last unit leads back to
    // the start.
    return static_cast<float>(_looped ? n : n - 1);
}

float SplineCurve::standardize(float pos) const {
    if (std::isnan(pos)) return 0.0f;
    const float max = maxPos();
    if (max <= 0.0f) return 0.0f;
    if (!_looped) return pos < 0.0f ? 0.0f : (pos > max ? max : pos);
    float wrapped = std::fmod(pos, max);
    // fmod keeps the sign of pos, so -0.5 on a loop of 3 stays -0.5 and becomes 2.5 here.
    if (wrapped < 0.0f) wrapped += max;
    return wrapped >= max ? 0.0f : wrapped;  // -tiny wraps to max in float
}

// Needs at least one waypoint, since n - 1 would wrap around on an empty curve; the callers return
// early in that case.
SplineCurve::Segment SplineCurve::segmentAt(float pos) const {
    const std::size_t n = _waypoints.size();
    const float p = standardize(pos);
    const std::size_t segments = _looped ? n : n - 1;
    std::size_t index = static_cast<std::size_t>(p);
    // A single open waypoint has no segment, so all four indices name it and the curve stays at
    // that point.
    if (segments == 0) return {0, 0, 0, 0, 0.0f};
    // With three open waypoints, pos 2 truncates to index 2; stepping back to 1 makes t equal 1
    // instead of reading past the last point.
    if (index >= segments) index = segments - 1;  // the far end of an open curve
    const float t = p - static_cast<float>(index);
    // With four looped waypoints, pos 3.25 gives indices 2, 3, 0, 1 and t = 0.25.
    if (_looped) return {(index + n - 1) % n, index, (index + 1) % n, (index + 2) % n, t};
    // n stands for a mirrored point beyond either end.
    return {index == 0 ? n : index - 1, index, index + 1, index + 2 < n ? index + 2 : n, t};
}

namespace {

// The point before `from` or after `to` when the segment runs off an open end.
template <class Get>
auto controlPoints(const SplineCurve::Waypoint* points, std::size_t n, std::size_t before, std::size_t from,
                   std::size_t to, std::size_t after, Get get) {
    const auto a = get(points[from]);
    const auto b = get(points[to]);
    // For two rolls of 10 and 30 the outer values become -10 and 50, so both tangents are 20 and
    // the blend is linear.
    const auto p0 = before < n ? get(points[before]) : a * 2.0f - b;
    const auto p3 = after < n ? get(points[after]) : b * 2.0f - a;
    return std::make_tuple(p0, a, b, p3);
}

}  // namespace

Vector3 SplineCurve::position(float pos) const {
    if (_waypoints.empty()) return Vector3::zero();
    const Segment s = segmentAt(pos);
    const auto [p0, p1, p2, p3] = controlPoints(_waypoints.data(), _waypoints.size(), s.before, s.from, s.to, s.after,
                                                [](const Waypoint& w) { return w.position; });
    return hermite(p0, p1, p2, p3, s.t);
}

Vector3 SplineCurve::tangent(float pos) const {
    if (_waypoints.empty()) return Vector3::zero();
    const Segment s = segmentAt(pos);
    const auto [p0, p1, p2, p3] = controlPoints(_waypoints.data(), _waypoints.size(), s.before, s.from, s.to, s.after,
                                                [](const Waypoint& w) { return w.position; });
    return hermiteDerivative(p0, p1, p2, p3, s.t);
}

// Rolls blend as plain numbers, not as angles: going from 350 to 10 passes through 180 rather than
// through 360.
float SplineCurve::roll(float pos) const {
    if (_waypoints.empty()) return 0.0f;
    const Segment s = segmentAt(pos);
    const auto [r0, r1, r2, r3] = controlPoints(_waypoints.data(), _waypoints.size(), s.before, s.from, s.to, s.after,
                                                [](const Waypoint& w) { return w.roll; });
    return hermite(r0, r1, r2, r3, s.t);
}

}  // namespace engine

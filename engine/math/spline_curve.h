#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

// A smooth curve through waypoints, measured in path units: 0 at the first waypoint, 1 at the
// second and so on; a looped curve adds the closing segment back to the first.
// Uniform Catmull-Rom: it passes through every waypoint; an open end mirrors its neighbour, so
// two waypoints make a straight line travelled at constant speed.
class SplineCurve {
public:
    struct Waypoint {
        Vector3 position;
        float roll = 0.0f;  // degrees about the direction of travel
    };

    SplineCurve() = default;
    explicit SplineCurve(std::vector<Waypoint> waypoints, bool looped = false)
        : _waypoints(std::move(waypoints)), _looped(looped) {}

    const std::vector<Waypoint>& waypoints() const { return _waypoints; }
    void setWaypoints(std::vector<Waypoint> waypoints) { _waypoints = std::move(waypoints); }
    bool looped() const { return _looped; }
    void setLooped(bool looped) { _looped = looped; }
    std::size_t waypointCount() const { return _waypoints.size(); }

    float minPos() const { return 0.0f; }
    float maxPos() const;
    // Clamped into [minPos, maxPos] on an open curve, wrapped into [0, maxPos) on a looped one;
    // not-a-number reads as 0.
    float standardize(float pos) const;

    // Zero without waypoints.
    Vector3 position(float pos) const;
    // The derivative of the position per path unit.
    Vector3 tangent(float pos) const;
    float roll(float pos) const;

private:
    struct Segment {
        std::size_t before, from, to, after;
        float t;
    };
    Segment segmentAt(float pos) const;

    std::vector<Waypoint> _waypoints;
    bool _looped = false;
};

}  // namespace engine

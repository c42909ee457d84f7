#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/spline_curve.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

// A path for virtual cameras and followers: a SplineCurve whose waypoints sit in the owning
// object's local space and are evaluated in world space. Without an owner it evaluates in place.
// The curve is uniform Catmull-Rom through every waypoint (a straight line for two).
class SplinePath : public Component {
public:
    using Waypoint = SplineCurve::Waypoint;

    SplinePath() = default;
    explicit SplinePath(std::vector<Waypoint> waypoints, bool looped = false) : _curve(std::move(waypoints), looped) {}

    const SplineCurve& curve() const { return _curve; }
    const std::vector<Waypoint>& waypoints() const { return _curve.waypoints(); }
    void setWaypoints(std::vector<Waypoint> waypoints) { _curve.setWaypoints(std::move(waypoints)); }
    bool looped() const { return _curve.looped(); }
    void setLooped(bool looped) { _curve.setLooped(looped); }
    std::size_t waypointCount() const { return _curve.waypointCount(); }

    float minPos() const { return _curve.minPos(); }
    float maxPos() const { return _curve.maxPos(); }
    float standardizePos(float pos) const { return _curve.standardize(pos); }

    // World position at `pos` path units (clamped, or wrapped on a looped path).
    Vector3 evaluatePosition(float pos) const;
    // World derivative of the position per path unit.
    Vector3 evaluateTangent(float pos) const;
    // Looking along the tangent with world up as up, then rolled by the waypoints' roll. Where
    // the path has no direction (coincident waypoints) the owner's rotation stands in.
    Quaternion evaluateOrientation(float pos) const;

private:
    bool placed() const { return hasGameObject() && !isDestroyed(); }

    SplineCurve _curve;
};

}  // namespace engine

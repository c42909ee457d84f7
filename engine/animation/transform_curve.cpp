/*
 * Finds the first pair of keys whose later key is not before the time, and blends linearly between
 * them.
 */
#include "engine/animation/transform_curve.h"

namespace engine {

Vector3 TransformCurve::evaluate(double time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const CurveKey& a = keys[i - 1];
        const CurveKey& b = keys[i];
        if (time > b.time) continue;
        const double span = static_cast<double>(b.time) - a.time;
        // Between keys at 1 s and 3 s, time 1.5 gives 0.25.
        const float t = span > 0.0 ? static_cast<float>((time - a.time) / span) : 1.0f;
        return Vector3::lerpUnclamped(a.value, b.value, t);
    }
    return keys.back().value;
}

}  // namespace engine

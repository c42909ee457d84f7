/*
 * Keeps keys sorted by time and evaluates the curve by binary search for the segment around a
 * time, then a cubic blend of its two keys. The search relies on that order, which the constructor
 * sets up and addKey() preserves.
 */
#include "engine/math/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys sharing a time stay in the order given, which decides the value a jump lands
    // on.
    std::stable_sort(_keys.begin(), _keys.end(), earlier);
}

AnimationCurve AnimationCurve::linear(float time0, float value0, float time1, float value1) {
    // Equal times would divide by zero, so the slope is then 0.
    const float slope = time1 != time0 ? (value1 - value0) / (time1 - time0) : 0.0f;
    return AnimationCurve({{time0, value0, 0.0f, slope}, {time1, value1, slope, 0.0f}});
}

std::size_t AnimationCurve::addKey(const Keyframe& key) {
    const auto at = std::upper_bound(_keys.begin(), _keys.end(), key, earlier);
    // Measured after the insert: it may move the keys.
    const auto inserted = _keys.insert(at, key);
    return static_cast<std::size_t>(inserted - _keys.begin());
}

float AnimationCurve::evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    const Keyframe& first = _keys.front();
    const Keyframe& last = _keys.back();
    if (std::isnan(time) || time <= first.time) return first.value;
    // With both ends handled, the search below finds a key that is neither the first nor past the
    // last.
    if (time >= last.time) return last.value;

    // The segment [k0, k1) holding `time`; keys sharing a time make a jump, taken at that time.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float span = k1.time - k0.time;
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;

    // Tangents are per unit of time, hence the factor `span` below. For linear(0, 0, 2, 10) at
    // time 1, s is 0.5 and the sum is 0 + 1.25 + 5 - 1.25 = 5.
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace engine

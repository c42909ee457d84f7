#pragma once

#include <cstddef>
#include <vector>

#include "engine/data/json_value.h"
#include "engine/math/keyframe.h"

namespace engine {

// An editor-made curve from a time to a value. Between two keys it is the cubic Hermite spline of
// their values and tangents; before the first key and after the last it holds their values. Keys
// are kept in time order, however they were given.
//
// A document writes it as {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]}.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (time0, value0) to (time1, value1), level outside.
    static AnimationCurve linear(float time0, float value0, float time1, float value1);

    const std::vector<Keyframe>& keys() const { return _keys; }
    std::size_t length() const { return _keys.size(); }
    // Inserts the key in time order (after keys of the same time) and returns its index.
    std::size_t addKey(const Keyframe& key);

    // 0 without keys; not-a-number reads as the first key's time.
    float evaluate(float time) const;

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> _keys;
};

template <>
struct JsonValue<AnimationCurve> {
    static Json write(const AnimationCurve& curve) {
        Json o = Json::object();
        o["keys"] = toJson(curve.keys());
        return o;
    }
    static void read(const Json& j, AnimationCurve& out) {
        if (j.is_null()) {
            out = {};
            return;
        }
        if (!j.is_object()) detail::mismatch(j, "an object");
        std::vector<Keyframe> keys;
        if (auto it = j.find("keys"); it != j.end()) detail::within("keys", [&] { fromJson(*it, keys); });
        out = AnimationCurve(std::move(keys));
    }
};

}  // namespace engine

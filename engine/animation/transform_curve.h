#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/curve_key.h"
#include "engine/data/json_field.h"
#include "engine/math/vector3.h"

namespace engine {

enum class TransformProperty { LocalPosition = 0, LocalEulerAngles = 1, LocalScale = 2 };

// Keys of one local transform property of the animated object or of a descendant, named by its
// path of child names ("" is the animated object, "Doors/Left" a grandchild). Values between keys
// are linear; before the first key and after the last the end values hold.
struct TransformCurve {
    std::string path;
    TransformProperty property = TransformProperty::LocalPosition;
    std::vector<CurveKey> keys;

    static constexpr auto fields() {
        return std::make_tuple(field("path", &TransformCurve::path), field("property", &TransformCurve::property),
                               field("keys", &TransformCurve::keys));
    }

    // Keys are expected in time order.
    Vector3 evaluate(double time) const;
};

}  // namespace engine

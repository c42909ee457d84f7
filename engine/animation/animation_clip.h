#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/animation_event.h"
#include "engine/animation/transform_curve.h"
#include "engine/data/json_field.h"

namespace engine {

// A clip: how long it lasts, whether it loops, the events it calls at its times and the transform
// curves it poses. Editor data, kept inline in the documents and controllers that play it.
struct AnimationClip {
    // Used for a clip whose length is not positive (an empty state of a controller).
    static constexpr double emptyLength = 1.0;

    std::string name;
    float length = 0.0f;  // seconds
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<TransformCurve> curves;

    static constexpr auto fields() {
        return std::make_tuple(field("name", &AnimationClip::name), field("length", &AnimationClip::length),
                               field("loop", &AnimationClip::loop), field("events", &AnimationClip::events),
                               field("curves", &AnimationClip::curves));
    }

    double duration() const { return length > 0.0f ? static_cast<double>(length) : emptyLength; }
};

}  // namespace engine

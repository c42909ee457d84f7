#pragma once

#include <tuple>

#include "engine/data/json_field.h"
#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/scene/game_object.h"

namespace engine {

// Keeps its object's world position at `source`'s plus `offset` (world axes), its rotation and
// scale its own. Applied when enabled and after every frame's updates, so whatever moved the
// source this frame is already in. Disabled, or with no source (or one destroyed), the object
// stays where it is.
class PositionConstraint : public ComponentOf<PositionConstraint> {
public:
    Ref<GameObject> source;
    Vector3 offset;

    static constexpr auto fields() {
        return std::make_tuple(field("source", &PositionConstraint::source), field("offset", &PositionConstraint::offset));
    }

    // Moves the object onto the source now; nothing without a source.
    void apply();

protected:
    void onEnable() override { apply(); }
    void lateUpdate() override { apply(); }
};

}  // namespace engine

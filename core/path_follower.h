#pragma once

#include <tuple>

#include "engine/math/quaternion.h"
#include "engine/math/spline_path.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"

namespace kelvaro {

// Places its object on a spline path and moves it along it, back and forth between the ends of a
// path that does not loop.
class PathFollower : public engine::ComponentOf<PathFollower> {
public:
    engine::Ref<engine::SplinePath> path;
    float pathPos = 0.0f;
    engine::Quaternion rotOffset;
    int _multiplier = 1;

    static constexpr auto fields() {
        return std::make_tuple(engine::field("path", &PathFollower::path), engine::field("pathPos", &PathFollower::pathPos),
                               engine::field("rotOffset", &PathFollower::rotOffset),
                               engine::field("_multiplier", &PathFollower::_multiplier));
    }

    // Positions of 0 or less become 0.01. With a time, the move is tweened over that many seconds.
    void SetPathPosition(float pathPosition, float time);
    void AddPosition(float addPos);

protected:
    void start() override;

private:
    void Place();
};

}  // namespace kelvaro

#pragma once

#include <optional>

#include "engine/math/vector3.h"
#include "engine/physics/convex_shape.h"

namespace engine::detail {

// Nearest points of two shapes' cores (radii left out): 0 apart when the cores overlap.
struct ClosestPoints {
    float distance = 0.0f;
    Vector3 onA;
    Vector3 onB;
};

// Where a cast sphere first touches a shape.
struct CastContact {
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
};

class ShapeDistance {
public:
    // Slack on every contact test, so shapes that just touch count as touching despite rounding.
    static constexpr float touchTolerance = 1e-5f;

    static ClosestPoints closest(const ConvexShape& a, const ConvexShape& b);
    static bool touching(const ConvexShape& a, const ConvexShape& b);
    // A sphere of `radius` moved from `origin` along the unit `direction` up to `maxDistance`; a
    // sphere that starts touching the shape hits at distance 0 at `origin`, facing back along the cast.
    static std::optional<CastContact> castSphere(const ConvexShape& target, Vector3 origin, float radius,
                                                 Vector3 direction, float maxDistance);
};

}  // namespace engine::detail

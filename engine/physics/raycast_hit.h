#pragma once

#include "engine/math/vector3.h"
#include "engine/ref.h"

namespace engine {

class Collider;

// One collider met by a physics cast.
struct RaycastHit {
    Ref<Collider> collider;
    // Where the cast first touched the collider's surface; for a collider the cast started in,
    // the cast's origin.
    Vector3 point;
    // The surface's outward normal there; for a collider the cast started in, against the cast.
    Vector3 normal;
    // How far the cast had travelled; 0 for a collider it started in.
    float distance = 0.0f;
};

}  // namespace engine

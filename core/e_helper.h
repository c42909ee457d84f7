#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"

namespace engine {
class CanvasGroup;
}

namespace kelvaro {

// Small vector, number and bounds helpers shared by the game.
class EHelper {
public:
    // Heading on the ground plane from `source` to `target` in degrees, in (0, 360]; straight
    // ahead (+z) reads 180.
    static float CalculateAngleBetween(engine::Vector3 source, engine::Vector3 target);

    // Every collider on the layers of `layerMask` that a sphere of `radius` meets moving from
    // `origin` straight ahead (+z) over `maxDistance`, nearest first; those it starts in at 0.
    static std::vector<engine::RaycastHit> GetRaycastHitsWithSphereCast(engine::Vector3 origin, float radius,
                                                                        float maxDistance, int layerMask);

    static engine::Vector3 SetX(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
    static engine::Vector3 SetY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
    static engine::Vector3 SetZ(engine::Vector3 v, float z) { return {v.x, v.y, z}; }
    static engine::Vector2 SetX(engine::Vector2 v, float x) { return {x, v.y}; }
    static engine::Vector2 SetY(engine::Vector2 v, float y) { return {v.x, y}; }

    // `seperateCount` equal shares of `source` (truncated) and then the remainder, so the
    // entries add up to `source`; a count of 0 gives `source` alone. A negative count is
    // logged and treated as 0.
    static std::vector<std::int64_t> GetSeperatedNumberList(std::int64_t source, int seperateCount);
    static std::vector<int> GetSeperatedNumberList(int source, int seperateCount);

    // How much of `obj` lies inside `region`, as the product of a per-axis share in [0, 1].
    static float BoundsContainedPercentage(const engine::Bounds& obj, const engine::Bounds& region);

    // Maps `value` from one range onto another, without clamping.
    static float Map(float value, float fromSource, float toSource, float fromTarget, float toTarget);

    static engine::Vector3 ClampVector3(engine::Vector3 position, engine::Vector3 min, engine::Vector3 max);
    static engine::Vector2 ClampVector2(engine::Vector2 position, engine::Vector2 min, engine::Vector2 max);

    // How far `vector` points along `direction` (their dot product).
    static float GetDirection(engine::Vector2 vector, engine::Vector2 direction) {
        return engine::Vector2::dot(vector, direction);
    }

    static engine::Vector3 ToVector3Z0(engine::Vector2 v) { return {v.x, v.y, 0.0f}; }
    static engine::Vector3 ToVector3Y0(engine::Vector2 v) { return {v.x, 0.0f, v.y}; }
    static engine::Vector3 ToVector3X0(engine::Vector2 v) { return {0.0f, v.x, v.y}; }

    // Each component truncated toward zero.
    static engine::Vector3 ToInt(engine::Vector3 v);
    static engine::Vector2 ToInt(engine::Vector2 v);

    // The layer of a one-layer mask: its highest set bit, or -1 for 0 and negative masks.
    static int LayerMaskToLayer(int mask);

    // An angle in degrees brought into [0, 360).
    static float Clamp0360(float eulerAngles);

    // Shows a canvas group and lets it take pointers and input (state true), or hides it from
    // both (false).
    static void ToggleCg(engine::CanvasGroup& cg, bool state);
};

}  // namespace kelvaro

/*
 * Implements stateless helpers for angles, number splitting, ranges, bounds and layer masks. Most
 * are pure arithmetic on their arguments; the sphere cast asks the current engine's physics, and
 * ToggleCg changes the group it is given. Both GetSeperatedNumberList overloads share one
 * template, so they split and handle bad counts alike.
 */
#include "core/e_helper.h"

#include <bit>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas_group.h"

namespace kelvaro {
namespace {

constexpr float kRadToDeg = 57.29578f;

// Integer division truncates toward zero and the remainder takes the sign of the source, so the
// sum holds for negatives too: 17 in 5 gives 3, 3, 3, 3, 3, 2, and -7 in 3 gives -2, -2, -2, -1.
// The result has count + 1 entries, the last being 0 when the split is even.
template <class Number>
std::vector<Number> separate(Number source, int count) {
    if (count < 0) {
        engine::Log::error("GetSeperatedNumberList: the count must not be negative, got " + std::to_string(count));
        count = 0;
    }
    // Must come before the division, which would otherwise divide by zero.
    if (count == 0) return {source};
    const Number share = source / count;
    std::vector<Number> out(static_cast<std::size_t>(count), share);
    out.push_back(source % count);
    return out;
}

// One axis of BoundsContainedPercentage.
float containedShare(float objMin, float objMax, float objSize, float regionCenter, float regionMin,
                     float regionMax) {
    const float outside = regionCenter < objMin ? objMax - regionMax : regionMin - objMin;
    // A flat box is either wholly in or wholly out on that axis.
    if (objSize == 0.0f) return outside > 0.0f ? 0.0f : 1.0f;
    return engine::Mathf::clamp01(1.0f - outside / objSize);
}

}  // namespace

float EHelper::CalculateAngleBetween(engine::Vector3 source, engine::Vector3 target) {
    // Passing x before z measures the angle from +z toward +x. A target straight along +x gives 90
    // + 180 = 270, and two equal points give 180, since atan2(0, 0) is 0.
    return std::atan2(target.x - source.x, target.z - source.z) * kRadToDeg + 180.0f;
}

std::vector<engine::RaycastHit> EHelper::GetRaycastHitsWithSphereCast(engine::Vector3 origin, float radius,
                                                                      float maxDistance, int layerMask) {
    return engine::Engine::current().physics().sphereCastAll(origin, radius, engine::Vector3::forward(), maxDistance,
                                                             layerMask);
}

std::vector<std::int64_t> EHelper::GetSeperatedNumberList(std::int64_t source, int seperateCount) {
    return separate<std::int64_t>(source, seperateCount);
}

std::vector<int> EHelper::GetSeperatedNumberList(int source, int seperateCount) {
    return separate<int>(source, seperateCount);
}

float EHelper::BoundsContainedPercentage(const engine::Bounds& obj, const engine::Bounds& region) {
    const engine::Vector3 objMin = obj.min(), objMax = obj.max();
    const engine::Vector3 regionMin = region.min(), regionMax = region.max();
    // Starts at 1 so that the axes multiply cleanly: shares of 0.5, 0.5 and 1 give 0.25, and a
    // single 0 makes the whole result 0.
    float product = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        product *= containedShare(objMin[axis], objMax[axis], obj.size[axis], region.center[axis], regionMin[axis],
                                  regionMax[axis]);
    }
    return product;
}

float EHelper::Map(float value, float fromSource, float toSource, float fromTarget, float toTarget) {
    // fromSource and toSource must differ, as their difference is the divisor. Mapping 5 from
    // 0..10 onto 100..200 gives 0.5 * 100 + 100 = 150; reversed target ranges work too.
    return (value - fromSource) / (toSource - fromSource) * (toTarget - fromTarget) + fromTarget;
}

engine::Vector3 EHelper::ClampVector3(engine::Vector3 position, engine::Vector3 min, engine::Vector3 max) {
    using engine::Mathf;
    return {Mathf::clamp(position.x, min.x, max.x), Mathf::clamp(position.y, min.y, max.y),
            Mathf::clamp(position.z, min.z, max.z)};
}

engine::Vector2 EHelper::ClampVector2(engine::Vector2 position, engine::Vector2 min, engine::Vector2 max) {
    using engine::Mathf;
    return {Mathf::clamp(position.x, min.x, max.x), Mathf::clamp(position.y, min.y, max.y)};
}

// Truncation turns -1.7 into -1, where floor would give -2. The components stay floats, so large
// values do not overflow an int.
engine::Vector3 EHelper::ToInt(engine::Vector3 v) { return {std::trunc(v.x), std::trunc(v.y), std::trunc(v.z)}; }

engine::Vector2 EHelper::ToInt(engine::Vector2 v) { return {std::trunc(v.x), std::trunc(v.y)}; }

int EHelper::LayerMaskToLayer(int mask) {
    if (mask <= 0) return -1;
    // bit_width is one more than the index of the highest set bit: mask 8 has width 4 and gives
    // layer 3.
    return std::bit_width(static_cast<unsigned>(mask)) - 1;
}

float EHelper::Clamp0360(float eulerAngles) {
    // For 370 the ceiling is 2, leaving 370 - 720 = -350, and the next step makes it 10. For -90
    // the ceiling is 0, so -90 becomes 270.
    float result = eulerAngles - std::ceil(eulerAngles / 360.0f) * 360.0f;  // in (-360, 0]
    if (result < 0.0f) result += 360.0f;
    // A remainder a hair below 0 rounds up to a full turn.
    if (result >= 360.0f) result = 0.0f;
    return result;
}

void EHelper::ToggleCg(engine::CanvasGroup& cg, bool state) {
    cg.setAlpha(state ? 1.0f : 0.0f);
    cg.setBlocksRaycasts(state);
    cg.setInteractable(state);
}

}  // namespace kelvaro

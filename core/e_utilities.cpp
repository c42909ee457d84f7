#include "core/e_utilities.h"

#include <string>

#include "engine/log.h"
#include "engine/ref.h"
#include "engine/tween/tweens.h"

namespace kelvaro {
namespace {

float direction(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

}  // namespace

engine::Vector3 EUtilities::ConvertDirection(engine::Vector3 v) { return {direction(v.x), direction(v.y), direction(v.z)}; }

engine::Vector2 EUtilities::ConvertDirection(engine::Vector2 v) { return {direction(v.x), direction(v.y)}; }

engine::Tween EUtilities::TweenBlendShape(engine::SkinnedMeshRenderer& target, float endValue, float duration, int index) {
    if (index < 0 || index >= target.blendShapeCount()) {
        engine::Log::error("TweenBlendShape: the skinned mesh on " + target.name() + " has no blend shape " +
                           std::to_string(index));
        return {};
    }
    const engine::Ref<engine::SkinnedMeshRenderer> mesh(target);
    auto tween = engine::Tweens::to<float>(
        [mesh, index] { return mesh ? mesh->getBlendShapeWeight(index) : 0.0f; },
        [mesh, index](float weight) {
            if (mesh) mesh->setBlendShapeWeight(index, weight);
        },
        endValue, duration);
    tween.setTarget(target);
    return tween;
}

}  // namespace kelvaro

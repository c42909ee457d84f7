/*
 * Writes a clip's curves to the local position, rotation and scale of the playing object and its
 * descendants. bind() resolves each curve's path to a target kept at the curve's index, and
 * apply() samples the curves and blends them in. The clip is held by plain pointer, so it must
 * outlive its use here.
 */
#include "engine/animation/clip_pose.h"

#include <cmath>
#include <string_view>

#include "engine/math/quaternion.h"
#include "engine/scene/transform.h"

namespace engine {

void ClipPose::bind(GameObject& root, const AnimationClip* clip) {
    _root = root;
    _clip = clip;
    _targets.clear();
    if (!clip) return;
    for (const TransformCurve& curve : clip->curves) _targets.push_back(resolve(curve));
}

Ref<GameObject> ClipPose::resolve(const TransformCurve& curve) const {
    GameObject* at = _root.get();
    std::string_view rest = curve.path;
    // For "Doors/Left" the first pass takes "Doors" and the second "Left"; a missing child makes
    // `at` null and ends the walk.
    while (at && !rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty()) continue;
        GameObject* next = nullptr;
        for (const auto& child : at->children()) {
            // Among children of the same name the first live one is taken.
            if (!child->isDestroyed() && child->name() == part) {
                next = child.get();
                break;
            }
        }
        at = next;
    }
    return at;
}

void ClipPose::apply(double playTime, float weight) {
    if (!_clip || _clip->curves.empty() || !(weight > 0.0f)) return;
    const double length = _clip->duration();
    // In a 2 s clip, play time 5 samples 1 s when looping and 2 s when not.
    const double t = _clip->loop ? std::fmod(playTime, length) : std::min(playTime, length);
    const float w = weight < 1.0f ? weight : 1.0f;
    // Curves added to the clip since bind() have no target yet and are left out.
    for (std::size_t i = 0; i < _clip->curves.size() && i < _targets.size(); ++i) {
        const TransformCurve& curve = _clip->curves[i];
        if (curve.keys.empty()) continue;
        if (!_targets[i]) _targets[i] = resolve(curve);
        GameObject* target = _targets[i].get();
        if (!target) continue;
        Transform& tr = target->transform();
        const Vector3 value = curve.evaluate(t);
        switch (curve.property) {
            case TransformProperty::LocalPosition:
                tr.setLocalPosition(Vector3::lerpUnclamped(tr.localPosition(), value, w));
                break;
            case TransformProperty::LocalEulerAngles: {
                const Quaternion goal = Quaternion::euler(value);
                tr.setLocalRotation(w >= 1.0f ? goal : Quaternion::slerp(tr.localRotation(), goal, w));
                break;
            }
            case TransformProperty::LocalScale:
                tr.setLocalScale(Vector3::lerpUnclamped(tr.localScale(), value, w));
                break;
        }
    }
}

}  // namespace engine

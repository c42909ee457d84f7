#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/ref.h"
#include "engine/scene/game_object.h"

namespace engine {

// Poses the transforms a clip's curves name, under the object that plays it. The paths are looked
// up when bound and again for a curve whose object has gone.
class ClipPose {
public:
    void bind(GameObject& root, const AnimationClip* clip);
    const AnimationClip* clip() const { return _clip; }

    // The pose at `playTime` clip seconds (wrapped for a looping clip, held at the end otherwise),
    // blended over the current values by `weight` (1 replaces them).
    void apply(double playTime, float weight);

private:
    Ref<GameObject> resolve(const TransformCurve& curve) const;

    Ref<GameObject> _root;
    const AnimationClip* _clip = nullptr;
    std::vector<Ref<GameObject>> _targets;
};

}  // namespace engine

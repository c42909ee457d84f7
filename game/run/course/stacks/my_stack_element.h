#pragma once

#include <tuple>

#include "engine/math/vector3.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "engine/tween/tween_id.h"

namespace hexring {

class MyStack;

// One link of a trailing chain: it follows the element behind it in place and heading, and takes
// the scale of the one in front, with springy smoothing.
class MyStackElement : public engine::ComponentOf<MyStackElement> {
public:
    engine::Ref<MyStack> ownerStack;
    // The element added after this one.
    engine::Ref<MyStackElement> frontElement;
    // The element added before this one, which it follows.
    engine::Ref<MyStackElement> rearElement;
    bool disablePosition = false;
    bool disableScale = false;
    bool disableLookAt = false;

    static constexpr auto fields() {
        using E = MyStackElement;
        return std::make_tuple(engine::field("disablePosition", &E::disablePosition),
                               engine::field("disableScale", &E::disableScale),
                               engine::field("disableLookAt", &E::disableLookAt));
    }

    void ClearLinks();
    // While a tween of this id runs, the element keeps its own scale.
    engine::TweenId ScaleTweenId() const;

protected:
    void lateUpdate() override;

private:
    void FollowPosition(const MyStack& stack, int index, int count);
    void FollowScale(const MyStack& stack);

    engine::Vector3 _velocity;
    engine::Vector3 _scaleVelocity;
};

}  // namespace hexring

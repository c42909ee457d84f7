#pragma once

#include <functional>
#include <limits>
#include <tuple>
#include <vector>

#include "engine/math/animation_curve.h"
#include "engine/math/vector2.h"
#include "engine/ref.h"
#include "engine/scene/component_of.h"
#include "game/run/course/stacks/my_stack_element.h"

namespace hexring {

// A chain of objects trailing one another, front to end in the order they were added.
class MyStack : public engine::ComponentOf<MyStack> {
public:
    float maxSpeed = 120.0f;
    float stackOffset = 2.0f;
    float smoothTime = 0.125f;
    bool addThisObjectToTheStack = false;
    bool followRotation = false;
    bool followScale = false;
    bool followPosition = false;
    // The sideways offset by place from the end of the chain.
    engine::AnimationCurve stackCurve;

    static constexpr auto fields() {
        using S = MyStack;
        return std::make_tuple(engine::field("maxSpeed", &S::maxSpeed), engine::field("stackOffset", &S::stackOffset),
                               engine::field("smoothTime", &S::smoothTime),
                               engine::field("addThisObjectToTheStack", &S::addThisObjectToTheStack),
                               engine::field("followRotation", &S::followRotation),
                               engine::field("followScale", &S::followScale),
                               engine::field("followPosition", &S::followPosition),
                               engine::field("stackCurve", &S::stackCurve));
    }

    // No sideways limit: the largest finite floats.
    static constexpr engine::Vector2 HorizontalMinMax{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};

    const std::vector<engine::Ref<MyStackElement>>& AllStackElements() const { return _allStackElements; }
    // The element's place in the chain; -1 when it is not in it.
    int IndexOf(const MyStackElement& element) const;

    void AddStackElement(MyStackElement& element);
    void RemoveStackElement(MyStackElement& element);
    void RemoveStackElementsFront(MyStackElement& start, const std::function<void(MyStackElement&)>& onElementRemoved = {});
    void SetSmoothTime(float value);

protected:
    void awake() override;

private:
    std::vector<engine::Ref<MyStackElement>> _allStackElements;
};

}  // namespace hexring

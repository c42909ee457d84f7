/*
 * Keeps a chain of elements as an ordered list plus front and rear links. New elements join at the
 * end of the list, which is the front of the chain. Each frame an element takes its position from
 * its rear neighbour and its scale from its front one, so movement spreads from index 0 onwards
 * and scale spreads back from the newest. List, links and owner must change together, because the
 * follow code reads all three.
 */
#include "game/run/course/stacks/my_stack.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"

namespace hexring {
namespace {

const engine::ComponentType<MyStack> stackType("MyStack");
const engine::ComponentType<MyStackElement> elementType("MyStackElement");

constexpr float smoothTimeTweenSeconds = 0.3f;

}  // namespace

void MyStack::awake() {
    if (!addThisObjectToTheStack) return;
    // An element already on the object is reused. If nothing was added earlier it becomes index 0,
    // which has no rear and so is not moved by the chain.
    MyStackElement* own = gameObject().getComponent<MyStackElement>();
    if (!own) own = &gameObject().addComponent<MyStackElement>();
    AddStackElement(*own);
}

int MyStack::IndexOf(const MyStackElement& element) const {
    for (std::size_t i = 0; i < _allStackElements.size(); ++i) {
        if (_allStackElements[i].get() == &element) return static_cast<int>(i);
    }
    return -1;
}

void MyStack::AddStackElement(MyStackElement& element) {
    // Read before the append, when the last entry is still the neighbour. Adding A and then B
    // gives B the rear A, and A the front B. The element must not be in a stack yet, as membership
    // is not tested.
    MyStackElement* rear = _allStackElements.empty() ? nullptr : _allStackElements.back().get();
    element.ownerStack = *this;
    element.frontElement = nullptr;
    element.rearElement = rear;
    if (rear) rear->frontElement = element;
    _allStackElements.emplace_back(element);
}

void MyStack::RemoveStackElement(MyStackElement& element) {
    const int index = IndexOf(element);
    // An element that is not in this list keeps its links, which may belong to another stack.
    if (index < 0) return;
    MyStackElement* front = element.frontElement.get();
    MyStackElement* rear = element.rearElement.get();
    // Taking B out of A, B, C leaves A and C linked to each other.
    if (front) front->rearElement = rear;
    if (rear) rear->frontElement = front;
    element.ClearLinks();
    _allStackElements.erase(_allStackElements.begin() + index);
}

// Removes the start element and those added after it: from A, B, C, D with start C, both C and D
// go.
void MyStack::RemoveStackElementsFront(MyStackElement& start, const std::function<void(MyStackElement&)>& onElementRemoved) {
    const int index = IndexOf(start);
    if (index < 0) return;
    // A copy: the callback may change the chain.
    const std::vector<engine::Ref<MyStackElement>> removed(_allStackElements.begin() + index, _allStackElements.end());
    for (const auto& ref : removed) {
        MyStackElement* element = ref.get();
        if (!element) continue;
        if (MyStackElement* rear = element->rearElement.get()) rear->frontElement = nullptr;
        element->ClearLinks();
        if (onElementRemoved) onElementRemoved(*element);
        // Searched again because the callback may have removed this element or shifted the others.
        const int at = IndexOf(*element);
        if (at >= 0) _allStackElements.erase(_allStackElements.begin() + at);
    }
}

void MyStack::SetSmoothTime(float value) {
    // The tween holds a reference that can turn null, so its accessors do nothing harmful once the
    // stack is gone.
    engine::Ref<MyStack> self(*this);
    engine::Tweens::to<float>([self] { return self ? self->smoothTime : 0.0f; },
                              [self](float v) {
                                  if (MyStack* stack = self.get()) stack->smoothTime = v;
                              },
                              value, smoothTimeTweenSeconds)
        .setTarget(*this);
}

// The transform's text form followed by "scale", as a scale tween on the element is named.
engine::TweenId MyStackElement::ScaleTweenId() const { return gameObject().name() + " (Transform)scale"; }

void MyStackElement::ClearLinks() {
    frontElement = nullptr;
    rearElement = nullptr;
    ownerStack = nullptr;
}

void MyStackElement::lateUpdate() {
    const MyStack* stack = ownerStack.get();
    if (!stack) return;
    const auto& all = stack->AllStackElements();
    FollowPosition(*stack, stack->IndexOf(*this), static_cast<int>(all.size()));
    FollowScale(*stack);
    const MyStackElement* rear = rearElement.get();
    if (!disableLookAt && stack->followRotation && rear) {
        const engine::Vector3 towards = rear->transform().position() - transform().position();
        // Closer than about 0.000001 units there is no usable direction, so the rotation is kept.
        if (towards.sqrMagnitude() > 1e-12f) {
            transform().setRotation(engine::Quaternion::lookRotation(towards, rear->transform().up()));
        }
    }
}

void MyStackElement::FollowPosition(const MyStack& stack, int index, int count) {
    const MyStackElement* rear = rearElement.get();
    if (disablePosition || !stack.followPosition || !rear) return;
    const engine::Vector3 r = rear->transform().position();
    // Measured from the front of the chain: of five elements, index 4 samples the curve at 0 and
    // index 1 at 3.
    const float c = stack.stackCurve.evaluate(static_cast<float>(count - 1 - index));
    const engine::Vector3 goal{r.x + c, r.y, r.z};
    const engine::Vector3 current = transform().position();
    // Below 0.3 the smooth time drives a damped spring; from there on it is the fraction of the
    // gap closed per frame, so 0.5 covers half and 1 or more lands on the goal.
    const engine::Vector3 s =
        stack.smoothTime < 0.3f
            ? engine::Vector3::smoothDamp(current, goal, _velocity, stack.smoothTime, engine::Time::deltaTime(), stack.maxSpeed)
            : engine::Vector3::lerp(current, goal, std::clamp(stack.smoothTime, 0.0f, 1.0f));
    float z = r.z + stack.stackOffset;
    // Far out of place (a jump of the chain), it closes in instead of snapping.
    if (std::fabs(current.z - r.z) >= std::fabs(1.5f * stack.stackOffset)) {
        // With r.z 10, offset 2, smooth time 0.5 and s.z 20, the place to reach is 12 and a
        // quarter of the gap is closed, giving 18.
        z = s.z + (r.z + stack.stackOffset - s.z) * std::clamp(0.5f * stack.smoothTime, 0.0f, 1.0f);
    }
    transform().setPosition({std::clamp(s.x, MyStack::HorizontalMinMax.x, MyStack::HorizontalMinMax.y), s.y, z});
}

void MyStackElement::FollowScale(const MyStack& stack) {
    const MyStackElement* front = frontElement.get();
    if (disableScale || !stack.followScale || !front) return;
    // A running scale tween has priority; following as well would overwrite its values.
    if (engine::Tweens::isTweening(ScaleTweenId())) return;
    const engine::Vector3 to = front->transform().localScale();
    transform().setLocalScale(stack.smoothTime < 1.0f
                                  ? engine::Vector3::smoothDamp(transform().localScale(), to, _scaleVelocity, stack.smoothTime,
                                                                engine::Time::deltaTime(), stack.maxSpeed)
                                  : to);
}

}  // namespace hexring

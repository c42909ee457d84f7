/*
 * Runs a float from 1 down to 0 on each enabling and hands every value to SetDissolve, which
 * writes it to the renderer through the property block that awake prepares.
 */
#include "game/run/effects/reveal_animation.h"

#include "engine/scene/component_types.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

namespace hexring {
namespace {

const engine::ComponentType<RevealAnimation> componentType("RevealAnimation");

}  // namespace

void RevealAnimation::awake() {
    _rend = engine::Ref<engine::Renderer>(getComponent<engine::Renderer>());
    _propertyBlock = engine::MaterialPropertyBlock();
}

void RevealAnimation::onEnable() {
    // The tween may outlast this component, so its callback holds a reference it can test at each
    // step instead of a bare `this`.
    const engine::Ref<RevealAnimation> self(*this);
    engine::Tweens::value<float>(1.0f, 0.0f, duration, [self](float value) {
        if (RevealAnimation* reveal = self.get()) reveal->SetDissolve(value);
    }).setTarget(gameObject());
}

void RevealAnimation::SetDissolve(float value) {
    _propertyBlock.setFloat(DissolveProperty, value);
    // With no renderer found, the value stays in the block and goes no further.
    if (engine::Renderer* renderer = _rend.get()) renderer->setPropertyBlock(_propertyBlock);
}

}  // namespace hexring
